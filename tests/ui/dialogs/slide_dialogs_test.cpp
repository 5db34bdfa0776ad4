// The slide kind dialog and the slide text dialog through their real modal
// loops: rows, pictures, the double-click, sizes and centring, the variant
// toggles, the memo's lines and the two refusals.
#include <gtest/gtest.h>
#include <gtkmm/dialog.h>

#include "controls/gbutton.h"
#include "support/app_windows_suite.h"
#include "toolkit/dim_layer.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "toolkit/message_box.h"
#include "toolkit/panel.h"
#include "toolkit/tree_view.h"
#include "ui/dialogs/dimmed.h"
#include "ui/dialogs/slide_select_type.h"
#include "ui/dialogs/slide_text_and_variants.h"
#include "ui/main/main_form.h"
#include "ui/main_window_fixture.h"
#include "ui/menu/menu_area.h"
#include "ui/palette.h"

using namespace zelmora::test;

namespace {

// Fixture for running the slide dialogs through their own modal loops. Each WhenReady is set up
// before the blocking call, so its action runs from inside that dialog's loop once the condition
// holds.
class SlideDialogsTest : public AppWindowsSuite {
 protected:
  // Waits for the main form's client to become viewable, so the dimming and the pixel reads act on
  // a shown window. The assertion fails the test if it never appears.
  void SetUp() override {
    f_ = MainF;
    ASSERT_TRUE(WaitFor([&] { return Viewable(f_->Client()); }));
  }
  // Runs the dialog over the dimmed window, as the window shows it.
  template <typename F>
  auto Dimmed(F show) {
    // The dimming lives only for the call to show(). Once the dialog's loop returns, the tests can
    // check that the shadow layer is hidden again.
    TDimmed dim(*f_, true);
    return show();
  }
  // A dialog counts as open only when it is visible and its client is viewable. This keeps the
  // actions from touching a dialog that is not yet on screen.
  static bool Open(TForm& d) { return d.Visible() && Viewable(d.Client()); }
  // A click in the middle of a graphic control, on the window of its parent
  // (the toggles lie in the variants' panel).
  static void Click(TControl& c) { zelmora::test::ClickMiddle(c); }

  TMainF* f_ = nullptr;
};

TEST_F(SlideDialogsTest, KindDialogOpensOnItsFirstRowAndADoubleClickChooses) {
  TSlideSelectTypeF& d = *SlideSelectTypeF;
  EXPECT_EQ(d.Width(), 305);
  EXPECT_EQ(d.Height(), 304);
  EXPECT_EQ(d.Caption(), "Выбор интерактивного вложения");
  TTreeView& tv = *d.TypeInteractivTV;
  // The count is asserted first so that TopLevel(2) below is a valid row.
  ASSERT_EQ(tv.TopLevelCount(), 3);
  EXPECT_EQ(tv.TopLevel(0)->Text(), "Изображение");
  EXPECT_EQ(tv.TopLevel(1)->Text(), "График");
  EXPECT_EQ(tv.TopLevel(2)->Text(), "Аудиодорожка");

  // A double click on the third row closes the dialog with it.
  bool dimmed = false;
  // clNone as the start value makes the checks fail if the action never ran to read these pixels.
  TColor firstRow = clNone, frame = clNone;
  WhenReady dbl([&] { return Open(d); },
                [&] {
                  // Read inside the dialog's loop, while the TDimmed in Dimmed() is still alive.
                  dimmed = f_->Menu->ShadowBGRA->Visible();
                  // Lets pending drawing finish before the pixels are read.
                  Pump();
                  // A point in the first row: it must show kSelectColor, because the dialog opens
                  // with that row selected.
                  firstRow = PixelAt(d.Client(), 27 + 200, 48 + 20);
                  frame = PixelAt(d.Client(), 0, 0);
                  GdkWindow* w = GdkOf(tv);
                  const int x = 120, y = 100;
                  // Press, release, press, 2-button press, release is the order GDK delivers for a
                  // real double click. The point must fall on the third row for the result to be
                  // tiMusic with TIIndex 2.
                  PutButton(w, GDK_BUTTON_PRESS, x, y);
                  PutButton(w, GDK_BUTTON_RELEASE, x, y);
                  PutButton(w, GDK_BUTTON_PRESS, x, y);
                  PutButton(w, GDK_2BUTTON_PRESS, x, y);
                  PutButton(w, GDK_BUTTON_RELEASE, x, y);
                });
  EXPECT_EQ(Dimmed([&] { return d.SelectKind(); }), std::optional<std::int32_t>(tiMusic));
  ASSERT_TRUE(dbl.Done());
  EXPECT_EQ(d.TIIndex, 2);
  EXPECT_TRUE(dimmed);
  EXPECT_EQ(firstRow, kSelectColor);
  EXPECT_EQ(frame, clBlack);
  // Once SelectKind returns, the dimming has gone.
  EXPECT_FALSE(f_->Menu->ShadowBGRA->Visible());

  // Opened again, it starts on the first row; OK takes it, Cancel gives nothing.
  int index = -1;
  TTreeNode* selected = nullptr;
  WhenReady ok([&] { return Open(d); },
               [&] {
                 index = d.TIIndex;
                 selected = tv.Selected();
                 Click(*d.OKGB);
               });
  // Reopened after the third row was chosen, OK still gives tiImage, since the dialog resets to
  // the first row.
  EXPECT_EQ(Dimmed([&] { return d.SelectKind(); }), std::optional<std::int32_t>(tiImage));
  EXPECT_EQ(index, 0);
  EXPECT_EQ(selected, tv.TopLevel(0));
  WhenReady cancel([&] { return Open(d); },
                   [&] {
                     // A row selected before Cancel does not count: the result is still nullopt.
                     tv.SetSelected(tv.TopLevel(1));
                     Pump();
                     Click(*d.CancelGB);
                   });
  EXPECT_EQ(Dimmed([&] { return d.SelectKind(); }), std::nullopt);
}

TEST_F(SlideDialogsTest, DemonstrationSlideTextHasNoVariantsAndJoinsTheMemoLines) {
  TSlideTextAndVariantsF& d = *SlideTextAndVariantsF;
  TSlideTexts in;
  in.SlideType = stDemonstration;
  in.Text = "old";
  int height = 0, top = 0, buttonsTop = 0;
  // Starts true so that only a read showing both the panel and the label hidden can pass.
  bool variants = true;
  std::string heading, memo, caption;
  WhenReady answer([&] { return Open(d); },
                   [&] {
                     height = d.ClientHeight();
                     top = d.Top();
                     buttonsTop = d.OKGB->Top();
                     variants = d.VariantsP->Visible() || d.VariantsL->Visible();
                     heading = d.TextL->Caption();
                     caption = d.Caption();
                     memo = d.TextM->Text();
                     // Lines joined with single spaces: "one\ntwo\nthree" comes back as "one two
                     // three".
                     d.TextM->SetText("one\ntwo\nthree");
                     Click(*d.OKGB);
                   });
  const std::optional<TSlideTexts> out = Dimmed([&] { return d.EditTexts(in); });
  ASSERT_TRUE(answer.Done());
  EXPECT_EQ(height, 210);
  // Centred on a 1024-pixel-high screen: (1024 − 210) / 2 = 407.
  EXPECT_EQ(top, (1024 - 210) / 2);
  EXPECT_EQ(buttonsTop, 158);
  EXPECT_FALSE(variants);
  EXPECT_EQ(heading, "Текст слайда");
  EXPECT_EQ(caption, "Редактирование текста слайда");
  EXPECT_EQ(memo, "old");
  ASSERT_TRUE(out);
  EXPECT_EQ(out->Text, "one two three");
}

TEST_F(SlideDialogsTest, QuizQuestionTogglesShowTheirMarkAndBadVariantsAreRefused) {
  TSlideTextAndVariantsF& d = *SlideTextAndVariantsF;
  TSlideTexts in;
  in.SlideType = stVictorina;
  in.Text = "Вопрос";
  // Variants and marks are indexed 1 to 5, as the toggles are. Here only B is marked right.
  in.Variants[1] = "A";
  in.Variants[2] = "B";
  in.GoodAnswer[2] = true;

  int height = 0, top = 0, buttonsTop = 0;
  std::string marks, afterClick, afterSecond, firstRefusal, secondRefusal;
  bool openAfterRefusals = false;
  auto markTexts = [&] {
    std::string s;
    // Each toggle gives one bracket pair, and a marked one shows ">". So "[][>][][][]" means only
    // the second toggle is marked.
    for (int i = 1; i <= 5; ++i) s += "[" + d.VariantToggle(i)->Text() + "]";
    return s;
  };
  WhenReady answer([&] { return Open(d); },
                   [&] {
                     height = d.ClientHeight();
                     top = d.Top();
                     buttonsTop = d.OKGB->Top();
                     marks = markTexts();
                     // The empty D's toggle still turns on, then off again with the second click.
                     Click(*d.VariantToggle(4));
                     afterClick = markTexts();
                     Click(*d.VariantToggle(4));
                     afterSecond = markTexts();
                     // Only A filled: refused, whatever is marked.
                     d.VariantEdit(2)->SetText("");
                     {
                       // Set up before the click, because the refusal box runs its own loop.
                       // WaitFor then makes sure the box was answered before the next step.
                       WhenReady box([] { return OpenMessageBox() != nullptr; },
                                     [&] {
                                       firstRefusal = LastMessageText();
                                       OpenMessageBox()->response(Gtk::RESPONSE_OK);
                                     });
                       Click(*d.OKGB);
                       WaitFor([&] { return box.Done(); });
                     }
                     // A and C filled, the mark beside the empty B: no right answer.
                     d.VariantEdit(3)->SetText("C");
                     {
                       WhenReady box([] { return OpenMessageBox() != nullptr; },
                                     [&] {
                                       secondRefusal = LastMessageText();
                                       OpenMessageBox()->response(Gtk::RESPONSE_OK);
                                     });
                       Click(*d.OKGB);
                       WaitFor([&] { return box.Done(); });
                     }
                     // After both refusals the dialog is still open.
                     openAfterRefusals = d.Visible();
                     // C marked too: kept, and B's mark is dropped.
                     Click(*d.VariantToggle(3));
                     Click(*d.OKGB);
                   });
  const std::optional<TSlideTexts> out = Dimmed([&] { return d.EditTexts(in); });
  ASSERT_TRUE(answer.Done());
  EXPECT_EQ(height, 416);
  // (1024 − 416) / 2 = 304.
  EXPECT_EQ(top, (1024 - 416) / 2);
  EXPECT_EQ(buttonsTop, 364);
  EXPECT_EQ(marks, "[][>][][][]");
  EXPECT_EQ(afterClick, "[][>][][>][]");
  EXPECT_EQ(afterSecond, "[][>][][][]");
  EXPECT_EQ(firstRefusal, "Должно быть не менее 2 вариантов ответа");
  EXPECT_EQ(secondRefusal, "Должно быть не менее 1 корректного правильного ответа");
  EXPECT_TRUE(openAfterRefusals);
  ASSERT_TRUE(out);
  EXPECT_EQ(out->Text, "Вопрос");
  EXPECT_EQ(out->Variants[1], "A");
  EXPECT_EQ(out->Variants[2], "");
  EXPECT_EQ(out->Variants[3], "C");
  // The returned marks must equal what StoredMarks gives for the returned variants and marks.
  EXPECT_EQ(out->GoodAnswer, StoredMarks(out->Variants, out->GoodAnswer));
  // B is empty, so its mark is not kept.
  EXPECT_FALSE(out->GoodAnswer[2]);
  EXPECT_TRUE(out->GoodAnswer[3]);
  EXPECT_FALSE(out->GoodAnswer[1]);
}

}  // namespace
