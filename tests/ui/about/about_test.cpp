// The program information screen in the real main window: its layout at a
// client area of 1280 x 700, its texts and pictures, and the agreement
// field's handlers.
#include "ui/about/about_area.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>

#include "controls/gbutton.h"
#include "controls/gscrollbar.h"
#include "support/relaunch.h"
#include "support/screen.h"
#include "toolkit/dim_layer.h"
#include "toolkit/guard.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "toolkit/panel.h"
#include "toolkit/resources.h"
#include "toolkit/shape.h"
#include "ui/about/logic/about_texts.h"
#include "ui/common/logic/scrolling.h"
#include "ui/common/scroll_bars.h"
#include "ui/layout/layout_area.h"
#include "ui/main/main_form.h"
#include "ui/menu/menu_area.h"
#include "ui/shown_main_window.h"

using zelmora::test::Pump;

namespace {

// The agreement as resources/agreement.txt holds it, one paragraph a line.
std::vector<std::string> AgreementFileLines() {
  std::ifstream in(ZELMORA_RESOURCES_DIR "/agreement.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class AboutScreen : public zelmora::test::ShownMainWindow {
 protected:
  void SetUp() override {
    ShownMainWindow::SetUp();
    Enter(mAbout, "admin");
  }
  TAboutArea& A() { return *main_->About; }
};

TEST_F(AboutScreen, LayoutAtAClientAreaOf1280By700) {
  ASSERT_EQ(main_->ClientWidth(), 1280);
  ASSERT_EQ(main_->ClientHeight(), 700);
  EXPECT_EQ(A().AboutLogoI->BoundsRect(), Bounds(60, 70, 146, 120));
  EXPECT_EQ(A().AboutQRI->BoundsRect(), Bounds(1150, 70, 120, 120));
  EXPECT_EQ(A().AboutInfoL->BoundsRect(), Bounds(216, 70, 924, 120));
  const TRect memo = A().AgreementM->BoundsRect();
  EXPECT_EQ(memo.Left, 60);
  EXPECT_EQ(memo.Top, 200);
  EXPECT_EQ(memo.Width(), 1185);
  EXPECT_EQ(A().AgreementGSB->BoundsRect(), Bounds(1255, 200, 15, memo.Height()));
  // The notice ends 10 above the bottom, the agreement 10 above the notice.
  const TRect notice = A().AboutCreditsL->BoundsRect();
  EXPECT_EQ(notice.Left, 60);
  EXPECT_EQ(notice.Bottom, 690);
  EXPECT_EQ(notice.Width(), 1210);
  EXPECT_EQ(memo.Bottom, notice.Top - 10);
  // The save and print buttons, one above the other in the tool column.
  EXPECT_TRUE(main_->ToolsP->Visible());
  EXPECT_TRUE(main_->Layout->ToolSaveGB->Visible());
  EXPECT_EQ(main_->Layout->ToolSaveGB->Top(), 70);
  EXPECT_TRUE(main_->Layout->ToolPrintGB->Visible());
  EXPECT_EQ(main_->Layout->ToolPrintGB->Top(), 103);
  EXPECT_FALSE(main_->Layout->ToolPaintNewGB->Visible());
}

TEST_F(AboutScreen, TextsPicturesAndLeavingTheMode) {
  EXPECT_EQ(main_->MenuTextL->Caption(), "ИНФОРМАЦИЯ О ПРОГРАММЕ");
  EXPECT_EQ(A().AboutInfoL->Caption(), AboutInfoText());
  EXPECT_EQ(A().AboutCreditsL->Caption(), AboutCreditsText());
  EXPECT_EQ(A().AgreementM->Lines(), AgreementFileLines());
  EXPECT_FALSE(A().AgreementM->Lines().empty());
  EXPECT_EQ(A().AboutQRI->Picture().Width(), 120);
  // The logo is a picture, not an empty frame.
  const TBitmap& logo = A().AboutLogoI->Picture();
  ASSERT_FALSE(logo.Empty());
  EXPECT_EQ(logo.Pixel(logo.Width() / 2, 10), 0x808000);
  // A long agreement scrolls: the bar has a range and starts at the top.
  EXPECT_GT(A().AgreementGSB->Max(), 0);
  EXPECT_EQ(A().AgreementGSB->Position(), 0);
  for (TControl* c : std::initializer_list<TControl*>{A().AboutLogoI.get(), A().AboutInfoL.get(),
                                                      A().AboutQRI.get(), A().AboutCreditsL.get(),
                                                      A().AgreementM.get(), A().AgreementGSB.get()})
    EXPECT_TRUE(c->Visible());

  main_->State.Mode = mPaint;
  main_->ShowMode();
  for (TControl* c : std::initializer_list<TControl*>{A().AboutLogoI.get(), A().AboutInfoL.get(),
                                                      A().AboutQRI.get(), A().AboutCreditsL.get(),
                                                      A().AgreementM.get(), A().AgreementGSB.get()})
    EXPECT_FALSE(c->Visible());
}

// Whether a line starts with a paragraph number such as "3." or "3.2.";
// gives the number without its last dot.
std::optional<std::string> ParagraphNumber(const std::string& line) {
  static const std::regex number(R"(^(\d+(\.\d+)*)\. )");
  std::smatch m;
  if (!std::regex_search(line, m, number)) return std::nullopt;
  return m[1].str();
}

// The compiled-in agreement holds one paragraph a line, so that the memo
// wraps each paragraph to its own width and never shows a half line, and the
// saved and printed agreement carry no breaks of another width either.
TEST_F(AboutScreen, TheAgreementHoldsOneParagraphALine) {
  const auto resource = FindResource("AgreementText", "TXT");
  ASSERT_TRUE(resource);
  const std::string text(*resource);
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  EXPECT_EQ(lines, AgreementFileLines());
  EXPECT_EQ(lines.size(), 46u);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), ""), 2);

  // From the first numbered paragraph to the last every line starts with its
  // number, and the numbers run on ("3.", "3.1.", "3.2.", "4.", ...): a
  // paragraph broken in two leaves a line without one.
  std::vector<std::size_t> numbered;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (ParagraphNumber(lines[i])) numbered.push_back(i);
  ASSERT_FALSE(numbered.empty());
  int section = 0, clause = 0;
  for (std::size_t i = numbered.front(); i <= numbered.back(); ++i) {
    const auto number = ParagraphNumber(lines[i]);
    ASSERT_TRUE(number) << "a broken paragraph: \"" << lines[i] << "\"";
    const std::string next = number->find('.') == std::string::npos
                                 ? std::to_string(section + 1)
                                 : std::to_string(section) + "." + std::to_string(clause + 1);
    EXPECT_EQ(*number, next) << lines[i];
    if (number->find('.') == std::string::npos) {
      ++section;
      clause = 0;
    } else {
      ++clause;
    }
  }

  // The memo holds the paragraphs as its lines and wraps each to its width:
  // a narrower memo shows more display lines.
  TMemo& m = *A().AgreementM;
  EXPECT_EQ(m.Lines(), lines);
  const std::int32_t wide = GetTotalLinesCount(&m);
  EXPECT_GE(wide, static_cast<std::int32_t>(lines.size()));
  m.SetBounds(m.Left(), m.Top(), 500, m.Height());
  EXPECT_GT(GetTotalLinesCount(&m), wide);
}

TEST_F(AboutScreen, KeysAreSwallowedAndDraggingSelectsNothing) {
  TMemo& m = *A().AgreementM;
  const std::string text = m.Text();
  unsigned key = 'a';
  m.OnKeyDown(&m, key, 0);
  EXPECT_EQ(key, 0u);
  m.SetSelStart(5);
  m.SetSelLength(10);
  m.OnMouseMove(&m, ssLeft, 40, 10);
  EXPECT_EQ(m.SelLength(), 0);
  EXPECT_EQ(m.Text(), text);
  EXPECT_TRUE(m.ReadOnly());
}

TEST_F(AboutScreen, WheelAndBarMoveTheTextInStep) {
  TMemo& m = *A().AgreementM;
  TGScrollBar& bar = *A().AgreementGSB;
  bool handled = false;
  m.OnMouseWheel(&m, 0, -120, TPoint{10, 10}, handled);
  EXPECT_TRUE(handled);
  EXPECT_EQ(bar.Position(), 1);
  handled = false;
  m.OnMouseWheel(&m, 0, 120, TPoint{10, 10}, handled);
  EXPECT_EQ(bar.Position(), 0);

  // A press on the bar below its gripper moves the text down, and the bar
  // and the text stay in step.
  const TRect grip = bar.GripRect();
  bar.MouseDown(mbLeft, 0, bar.Width() / 2, bar.Height() - 2);
  ASSERT_GT(bar.Position(), 0);
  EXPECT_GT(bar.GripRect().Top, grip.Top);
  const int visible = GetVisibleLinesCount(&m);
  // The caret goes to the line below the view, held to the end of the text.
  const int end = LineStart(m.Lines(), m.LineCount()) - 1;
  EXPECT_EQ(m.SelStart(), std::min(end, LineStart(m.Lines(), bar.Position() + visible)));
  bar.MouseUp(mbLeft, 0, bar.Width() / 2, bar.Height() - 2);
  // The wheel goes on from where the press left the text.
  const int after = bar.Position();
  m.OnMouseWheel(&m, 0, 120, TPoint{10, 10}, handled);
  EXPECT_EQ(bar.Position(), after - 1);
  EXPECT_EQ(m.SelStart(), LineStart(m.Lines(), after - 1));
}

TEST_F(AboutScreen, WhileASidePanelIsOpenTheWheelIsIgnoredAndAClickClosesIt) {
  TMemo& m = *A().AgreementM;
  main_->Menu->MenuGBClick();
  Pump();
  ASSERT_TRUE(main_->Menu->ShadowBGRA->Visible());
  // The layer cannot cover the memo: it takes the dimmed colours itself.
  EXPECT_EQ(m.Color(), main_->Menu->Dimmed(0x3E3E00));
  bool handled = false;
  m.OnMouseWheel(&m, 0, -120, TPoint{10, 10}, handled);
  EXPECT_FALSE(handled);
  EXPECT_EQ(A().AgreementGSB->Position(), 0);
  m.OnMouseMove(&m, 0, 10, 10);
  EXPECT_EQ(m.Cursor(), crArrow);
  m.OnMouseDown(&m, mbLeft, 0, 10, 10);
  Pump();
  EXPECT_FALSE(main_->Menu->ShadowBGRA->Visible());
  EXPECT_EQ(m.Color(), 0x3E3E00);
  m.OnMouseMove(&m, 0, 10, 10);
  EXPECT_EQ(m.Cursor(), crDefault);
}

}  // namespace
