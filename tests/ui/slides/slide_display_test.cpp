// A shown slide on the window: title, text, side buttons and attachment.
#include <gtest/gtest.h>

#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/shape.h"
#include "ui/catalog/catalog_area.h"
#include "ui/chart/chart_area.h"
#include "ui/common/jpeg_file.h"
#include "ui/drawing/drawing_area.h"
#include "ui/layout/layout_area.h"
#include "ui/quiz_fixture.h"
#include "ui/shell/state.h"
#include "ui/slides/logic/slide_display.h"

namespace quiz_test {
namespace {

// Fixture that saves three demonstration slides, A, B and C, under topic T and subtopic S, then
// opens the window, so every test starts with a catalog that holds those rows.
class SlideDisplayTest : public QuizWindowTest {
 protected:
  void SetUp() override {
    QuizWindowTest::SetUp();
    // Each slide's text is "text " plus its name, which gives the caption "text A" that the
    // browsing test expects for the first row.
    for (const char* name : {"A", "B", "C"})
      SaveQuestion("T", "S", {name, std::string("text ") + name, {}, {}}, stDemonstration);
    // The window opens only after the slides are saved, so its catalog can list them.
    OpenWindow();
  }

  // Writes the user type, the teacher record and the mode into the shared state, then calls
  // ShowMode and pumps events. Tests call it first and may call it again with a different mode.
  void ShowAsTeacher(std::int32_t mode) {
    S().UserType = utTeacher;
    S().Teacher = {kTeacher, "Физика", "pw"};
    S().Mode = mode;
    Form->ShowMode();
    Pump();
  }

  // Selects the subtopic row of the topic tree and waits for its slide list.
  void OpenSubtopic(const std::string& tema, const std::string& podtema) {
    TTreeNode* t = Row(*Form->Catalog->TreeViewTV, tema);
    ASSERT_NE(t, nullptr);
    t->SetExpanded(true);
    TTreeNode* sub = nullptr;
    // The loop keeps scanning after a match, so if two child rows share the subtopic text, the
    // last one is selected.
    for (int i = 0; i < t->Count(); ++i)
      if (t->Item(i)->Text() == podtema) sub = t->Item(i);
    ASSERT_NE(sub, nullptr);
    Form->Catalog->TreeViewTV->SetSelected(sub);
    // The slide list fills only after the selection is handled, so the helper waits for a first
    // row. The wait's result is asserted, so a timeout fails the test.
    ASSERT_TRUE(PumpUntil([&] { return Form->Catalog->ListTV->TopLevelCount() > 0; }));
    Pump();
  }

  // Selects row k of the slide list, which loads and shows its slide.
  void SelectRow(int k) {
    // Selecting a row is the only trigger for loading its slide, and the pump lets that handler
    // run before the caller checks anything.
    Form->Catalog->ListTV->SetSelected(Form->Catalog->ListTV->TopLevel(k));
    Pump();
  }
};

// In the free board mode, a null slide still shows the paint box over the whole board panel and
// the tool panel, with no title. In mNone, the same call hides every part of the slide area.
TEST_F(SlideDisplayTest, EmptySlideShowsAClearedBoardOnlyOnTheFreeBoard) {
  ShowAsTeacher(mPaint);
  Form->ShowSlide(nullptr);
  ASSERT_TRUE(Form->PaintBoxP->Visible());
  EXPECT_TRUE(Form->Drawing->PaintBox->Visible());
  EXPECT_EQ(Form->Drawing->PaintBox->BoundsRect(), Form->PaintBoxP->BoundsRect());
  EXPECT_TRUE(Form->ToolsP->Visible());
  EXPECT_FALSE(Form->SlideNameL->Visible());
  const TRect r = Form->Drawing->PaintBox->BoundsRect();
  // The centre pixel of the board must be white, for example x = 10 + 800 / 2 = 410 for a board
  // with left 10 and width 800.
  EXPECT_EQ(PixelAt(*Form, r.Left + r.Width() / 2, r.Top + r.Height() / 2), clWhite);

  // ShowMode runs before ShowSlide, so the panels reflect mNone when the slide is shown.
  S().Mode = mNone;
  Form->ShowMode();
  Form->ShowSlide(nullptr);
  EXPECT_FALSE(Form->PaintBoxP->Visible());
  EXPECT_FALSE(Form->ToolsP->Visible());
  EXPECT_FALSE(Form->SlideNameL->Visible());
  EXPECT_FALSE(Form->SlideTextAndVariantsL->Visible());
}

TEST_F(SlideDisplayTest, BrowsingTitleAndSideButtonsFollowTheSelectedRow) {
  ShowAsTeacher(mTeacherDemonstration);
  OpenSubtopic("T", "S");
  ASSERT_EQ(Form->Catalog->ListTV->TopLevelCount(), 3);
  // The caption is the title prefix, then the topic / subtopic / name path, then a newline with
  // the row position out of three. On the first row there is no Prev button.
  EXPECT_EQ(Form->SlideNameL->Caption(), "Просмотр слайда демонстрации: T / S / A\n1 / 3");
  EXPECT_TRUE(Form->SlideNameL->Visible());
  EXPECT_EQ(Form->SlideTextAndVariantsL->Caption(), "text A");
  EXPECT_FALSE(Form->Layout->SlidePrevGB->Visible());
  EXPECT_TRUE(Form->Layout->SlideNextGB->Visible());

  SelectRow(1);
  EXPECT_EQ(Form->SlideNameL->Caption(), "Просмотр слайда демонстрации: T / S / B\n2 / 3");
  EXPECT_TRUE(Form->Layout->SlidePrevGB->Visible());
  EXPECT_TRUE(Form->Layout->SlideNextGB->Visible());
  // The title stands between the side buttons, under the top bar.
  EXPECT_EQ(Form->SlideNameL->Top(), Form->MenuP->Height() + 5);
  EXPECT_LT(Form->SlideNameL->Left() + Form->SlideNameL->Width(), Form->ClientWidth());

  // On the last row, Next hides and Prev stays shown.
  SelectRow(2);
  EXPECT_TRUE(Form->Layout->SlidePrevGB->Visible());
  EXPECT_FALSE(Form->Layout->SlideNextGB->Visible());
  // Neither button is editing's.
  EXPECT_FALSE(Form->Layout->SlideSaveGB->Visible());
  EXPECT_FALSE(Form->Layout->SlideCancelGB->Visible());
}

TEST_F(SlideDisplayTest, EditingShowsAPreviewTitleSaveAndCancelAndABlankText) {
  ShowAsTeacher(mTeacherDemonstration);
  OpenSubtopic("T", "S");
  // With its text cleared, the loaded slide hides the text label while browsing.
  S().Slide->Text.clear();
  Form->ShowSlide(S().Slide.get());
  EXPECT_FALSE(Form->SlideTextAndVariantsL->Visible());

  // In editing, the same empty text becomes a single-space caption and the label stays visible.
  // The title switches to the preview prefix and drops the position line.
  S().SlideEditing = true;
  Form->ShowSlide(S().Slide.get());
  EXPECT_EQ(Form->SlideNameL->Caption(), "Предпросмотр слайда демонстрации: T / S / A");
  EXPECT_EQ(Form->SlideTextAndVariantsL->Caption(), " ");
  EXPECT_TRUE(Form->SlideTextAndVariantsL->Visible());
  EXPECT_TRUE(Form->Layout->SlideSaveGB->Visible());
  EXPECT_TRUE(Form->Layout->SlideCancelGB->Visible());
  // Save must stand to the left of Cancel.
  EXPECT_LT(Form->Layout->SlideSaveGB->Left(), Form->Layout->SlideCancelGB->Left());
  EXPECT_FALSE(Form->Layout->SlidePrevGB->Visible());
  EXPECT_FALSE(Form->Layout->SlideNextGB->Visible());
  EXPECT_TRUE(Form->Layout->EditSlideNameGB->Visible());
  // Cleared again so the editing flag does not stay set in the shared state.
  S().SlideEditing = false;
}

TEST_F(SlideDisplayTest, QuizEditingMarksRightLinesAndTheToolColumnMatchesTheAttachment) {
  ShowAsTeacher(mTeacherVictorina);
  TSlide q;
  q.ClearAndSetType(stVictorina);
  q.Tema = "T";
  q.Name = "Q";
  q.Text = "Text";
  // Only variants 1 and 3 are filled. The expected caption "Text\nA. one\n> C. three" letters them
  // by index (1 to A, 3 to C), skips the empty one, and prefixes the right answer with "> ".
  q.Variants[1] = "one";
  q.Variants[3] = "three";
  q.GoodAnswer[3] = true;

  // Each attachment kind is paired with one button of the tool column it should bring up. tiNone
  // expects no tool panel at all.
  const struct {
    std::int32_t kind;
    TGButton* shown;  // a button of the column that the kind brings, null for none
  } cases[] = {{tiImage, Form->Layout->ToolPaintBrushGB.get()},
               {tiGraph, Form->Layout->ToolGraphGB.get()},
               {tiMusic, Form->Layout->ToolMusicGB.get()},
               {tiNone, nullptr}};
  for (const auto& c : cases) {
    q.TypeInteraktiv = c.kind;
    Form->ShowSlide(&q);
    EXPECT_EQ(Form->SlideTextAndVariantsL->Caption(), "Text\nA. one\n> C. three");
    EXPECT_EQ(Form->ToolsP->Visible(), c.shown != nullptr) << c.kind;
    if (c.shown) {
      EXPECT_TRUE(c.shown->Visible()) << c.kind;
    }
    // The board shows only for the image kind, and the music box only for the music kind.
    EXPECT_EQ(Form->PaintBoxP->Visible(), c.kind == tiImage);
    EXPECT_EQ(Form->MusicBoxP->Visible(), c.kind == tiMusic);
    // Teachers see no answer buttons and no quiz bar.
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(Form->Quiz->VariantButton(i)->Visible());
    EXPECT_FALSE(Form->Quiz->VictorinaP->Visible());
  }
}

// A text of about `bytes` bytes, of words parted by blanks.
std::string LongText(std::size_t bytes) {
  // Appends a fixed phrase until the size reaches bytes, so the result can overshoot by less than
  // one phrase. A size of 0 gives an empty string. The phrase is Cyrillic UTF-8, so it has more
  // bytes than characters.
  std::string t;
  while (t.size() < bytes) t += "Длинный текст слайда ";
  return t;
}

// The client area from the top edge to just below the slide title, as shown.
std::vector<TColor> AboveTheText(TMainF& f) {
  const TLabel& title = *f.SlideNameL;
  // Pending paints are flushed and rendered before reading pixels, so the capture matches what is
  // on screen. The area spans the full width down to 5 pixels below the title.
  Pump();
  GdkWindow* w = zelmora::test::GdkOf(f.Client());
  gdk_window_process_all_updates();
  gdk_test_render_sync(w);
  return zelmora::test::AreaAsItStands(
      w, Bounds(0, 0, f.ClientWidth(), title.Top() + title.Height() + 5));
}

// Each case first shows a short slide to capture the pixels above the text as a reference. It then
// shows long text or a long variant and checks three things: those pixels are unchanged, the text
// box fills down to its bottom limit, and the caption has been cut.
TEST_F(SlideDisplayTest, LongTextsStayBelowTheTitleAndEndWithAnEllipsis) {
  const struct {
    std::int32_t mode, type;
    std::size_t textBytes, variantBytes;
  } cases[] = {
      {mTeacherDemonstration, stDemonstration, 20'000, 0},
      {mTeacherDemonstration, stDemonstration, 200'000, 0},
      {mTeacherDemonstration, stDemonstration, 2'000'000, 0},
      {mStudentVictorina, stVictorina, 0, 1'000'000},
      {mStudentVictorina, stVictorina, 200'000, 1'000'000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.textBytes) + " " +
                 std::to_string(c.variantBytes));
    // The mode comes from the case, including the student quiz mode, while the helper still sets
    // the user type to teacher.
    ShowAsTeacher(c.mode);
    TSlide q;
    q.ClearAndSetType(c.type);
    q.Tema = "T";
    q.Name = "Q";
    q.Text = "Коротко";
    if (c.type == stVictorina) {
      q.Variants[1] = "да";
      q.Variants[2] = "нет";
    }
    Form->ShowSlide(&q);
    const std::vector<TColor> expected = AboveTheText(*Form);
    ASSERT_FALSE(expected.empty());

    // A size of zero leaves the short value in place, so a case can lengthen only the variant.
    if (c.textBytes) q.Text = LongText(c.textBytes);
    if (c.variantBytes) q.Variants[1] = LongText(c.variantBytes);
    Form->ShowSlide(&q);
    const TLabel& title = *Form->SlideNameL;
    const TLabel& text = *Form->SlideTextAndVariantsL;
    ASSERT_TRUE(text.Visible());
    // The top bar and the title are untouched.
    EXPECT_EQ(AboveTheText(*Form), expected);
    EXPECT_GE(text.Top(), title.Top() + title.Height() + 5);
    const int bottom =
        c.mode == mStudentVictorina ? Form->Quiz->VictorinaP->Top() - 5 : Form->ClientHeight() - 10;
    EXPECT_EQ(text.Top() + text.Height(), bottom);
    // Many whole lines, not one line of glyphs printed over each other.
    const int line = text.TextSizeOf("dp", 0).cy;
    EXPECT_GT(text.Height(), 8 * line);
    const std::string& shown = text.Caption();
    // A caption under 20,000 bytes from inputs of 20,000 bytes or more shows the text was cut.
    EXPECT_LT(shown.size(), 20'000u);
    if (c.type == stVictorina) {
      // Each answer line keeps a share of the lines.
      EXPECT_NE(shown.find("\nA. Длинный"), std::string::npos) << shown;
      // Long variant A must end in an ellipsis right before an intact variant B, so one long
      // answer cannot push the others out.
      EXPECT_NE(shown.find("…\nB. нет"), std::string::npos) << shown;
    } else {
      // Compares as many trailing bytes as the UTF-8 ellipsis takes.
      EXPECT_EQ(shown.substr(shown.size() - std::string("…").size()), "…") << shown;
    }
    // The last line is drawn: white text near the label's bottom.
    int white = 0;
    // Scans a one-pixel row half a line above the label's bottom. Any pixel with all three
    // channels above 200 counts as white text.
    for (TColor p : zelmora::test::AreaAsItStands(
             zelmora::test::GdkOf(Form->Client()),
             Bounds(text.Left(), text.Top() + text.Height() - line / 2, text.Width(), 1)))
      white += Red(p) > 200 && Green(p) > 200 && Blue(p) > 200;
    EXPECT_GT(white, 0);
  }
}

TEST_F(SlideDisplayTest, AGraphSlidePlacesTheChartBehindTheOtherControls) {
  ShowAsTeacher(mTeacherDemonstration);
  // The chart brought above a windowed sibling made after it.
  TControl& chart = *Form->Chart->GraphC;
  // The panel is parented after the chart, and the chart is then brought to the front. After this,
  // a higher index in the client's control list means nearer the front, as the first assertion
  // fixes.
  TPanel sibling;
  sibling.SetParent(&Form->Client());
  chart.SetBounds(1, 1, 5, 5);
  chart.BringToFront();
  auto index = [&](const TControl* c) {
    for (int i = 0; i < Form->Client().ControlCount(); ++i)
      if (Form->Client().Controls(i) == c) return i;
    return -1;
  };
  ASSERT_GT(index(&chart), index(&sibling));

  TSlide g;
  g.ClearAndSetType(stDemonstration);
  g.Tema = "T";
  g.Name = "G";
  g.TypeInteraktiv = tiGraph;
  Form->ShowSlide(&g);
  const TRect shown = chart.BoundsRect();
  EXPECT_TRUE(chart.Visible());
  // After ShowSlide, the chart must sit behind the sibling.
  EXPECT_LT(index(&chart), index(&sibling));
  // Placed where the layout puts the chart, not left where it was.
  chart.SetBounds(1, 1, 5, 5);
  Form->Layout->SetGraphBoxPosition();
  EXPECT_EQ(shown, chart.BoundsRect());
  EXPECT_NE(shown, Rect(1, 1, 6, 6));

  Form->ShowSlide(nullptr);
}

TEST_F(SlideDisplayTest, APictureSlideShowsItsPictureOnTheBoard) {
  ShowAsTeacher(mTeacherDemonstration);
  // The slide is saved with an empty subtopic and the image kind. Its picture goes next to the
  // slide's file path with ".jpg" appended.
  SaveQuestion("T", "", {"Pic", "p", {}, {}, tiImage}, stDemonstration);
  const std::string file = TSlide::GetFilePath(kTeacher, "T", "", "Pic", ".d");
  TBitmap red(400, 300);
  red.Canvas().Brush.Color = clRed;
  red.Canvas().FillRect(0, 0, 400, 300);
  SaveJpegFile(red, file + ".jpg");

  TSlide s;
  s.LoadFromFile(kTeacher, "T", "", "Pic", ".d");
  Form->ShowSlide(&s);
  ASSERT_TRUE(Form->Drawing->PaintBox->Visible());
  const TRect r = Form->Drawing->PaintBox->BoundsRect();
  // As the masks read it, the low byte of TColor is red, the next is green and the third is blue.
  // The margins allow for JPEG loss.
  const TColor c = PixelAt(*Form, r.Left + r.Width() / 2, r.Top + r.Height() / 2);
  // JPEG keeps red close to red.
  EXPECT_GT(c & 0xFF, 0xE0u);
  EXPECT_LT((c >> 8) & 0xFF, 0x20u);
  EXPECT_LT((c >> 16) & 0xFF, 0x20u);

  // Without its picture file the board stays cleared.
  fs::remove(file + ".jpg");
  Form->ShowSlide(&s);
  EXPECT_EQ(PixelAt(*Form, r.Left + r.Width() / 2, r.Top + r.Height() / 2), clWhite);
}

}  // namespace
}  // namespace quiz_test
