/*
 * Checks the slide display in two layers. The first tests feed a slide and a TSlideView to the
 * text, colour, button and message helpers. SlideDisplayTest then drives a real form through
 * ShowMode, the topic tree and ShowSlide, and reads back captions, visibility, bounds and screen
 * pixels. On the form, the mode must be set and applied with ShowMode before ShowSlide, and Pump
 * must run after each step so queued work is done before a check.
 */
#include "ui/slide_display.h"

#include <gtest/gtest.h>

#include "quiz_fixture.h"
#include "toolkit/image.h"
#include "toolkit/jpeg.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/shape.h"
#include "ui/format_time.h"
#include "ui/state.h"

namespace {

// Minutes are the total seconds divided by 60, with no wrap at an hour: 1859 is 30 * 60 + 59,
// giving 30:59, and 6000 gives 100:00. The seconds always stay padded to two digits.
TEST(FormatTime, MinutesAndSecondsPaddedToTwoDigitsAndMinutesUncapped) {
  const struct {
    int seconds;
    const char* text;
  } cases[] = {{0, "00:00"},     {59, "00:59"},   {60, "01:00"},   {61, "01:01"},
               {1859, "30:59"},  {1860, "31:00"}, {3599, "59:59"}, {3600, "60:00"},
               {6000, "100:00"}, {6059, "100:59"}};
  for (const auto& c : cases) EXPECT_EQ(FormatTime(c.seconds), c.text) << c.seconds;
}

// Only 1 to 5 get a letter, one for each answer slot. Zero and out-of-range values give an empty
// prefix.
TEST(IndexToChar, LatinLettersWithStopAndBlankOnlyForOneToFive) {
  EXPECT_EQ(IndexToChar(1), "A. ");
  EXPECT_EQ(IndexToChar(3), "C. ");
  EXPECT_EQ(IndexToChar(5), "E. ");
  EXPECT_EQ(IndexToChar(0), "");
  EXPECT_EQ(IndexToChar(6), "");
  EXPECT_EQ(IndexToChar(-1), "");
}

// Sets only the type and the three path parts, so every other field keeps TSlide's default and
// cannot affect the caption.
TSlide Slide(std::int32_t type, const std::string& tema, const std::string& podtema,
             const std::string& name) {
  TSlide s;
  s.SlideType = type;
  s.Tema = tema;
  s.Podtema = podtema;
  s.Name = name;
  return s;
}

// The view's values are, in order: the mode, two flags (either one turns the caption into a
// preview), the selected row and the row count, and then a position and count that only the
// student case reads. There 1 of 5 prints as 2 / 5 and row 5 of 9 is ignored. Teacher rows print
// one-based, so row 2 of 7 shows 3 / 7 and row -1 shows 0 / 4. An empty subtopic drops out of the
// path.
TEST(SlideCaption, PathPrefixAndPositionByModeAndWorkState) {
  const TSlide demo = Slide(stDemonstration, "T", "S", "N");
  const TSlide quiz = Slide(stVictorina, "T", "", "Q");
  const struct {
    const TSlide* slide;
    TSlideView view;
    std::string text;
  } cases[] = {
      // Browsing the third of seven lecture slides.
      {&demo,
       {mTeacherDemonstration, false, false, 2, 7, 0, 0},
       "Просмотр слайда демонстрации: T / S / N\n3 / 7"},
      {&quiz,
       {mTeacherVictorina, false, false, 0, 1, 0, 0},
       "Просмотр вопроса викторины: T / Q\n1 / 1"},
      // No row selected: position 0 of n.
      {&quiz,
       {mTeacherVictorina, false, false, -1, 4, 0, 0},
       "Просмотр вопроса викторины: T / Q\n0 / 4"},
      // Making or editing: a preview, without position line.
      {&demo,
       {mTeacherDemonstration, true, false, 2, 7, 0, 0},
       "Предпросмотр слайда демонстрации: T / S / N"},
      {&quiz,
       {mTeacherVictorina, false, true, 2, 7, 0, 0},
       "Предпросмотр вопроса викторины: T / Q"},
      // A student at the second of five questions, question directly in topic T.
      {&quiz, {mStudentVictorina, false, false, 5, 9, 1, 5}, "T / Q\n2 / 5"},
      // Any other mode: the path alone.
      {&demo, {mPaint, false, false, 2, 7, 1, 5}, "T / S / N"},
  };
  for (const auto& c : cases) EXPECT_EQ(SlideCaptionText(*c.slide, c.view), c.text);
}

// Slot 2 is left empty between the filled slots 1 and 3, so the tests can see that the letters
// follow the slot number and not the count of filled lines.
TSlide Question(const std::string& text) {
  TSlide s = Slide(stVictorina, "T", "", "Q");
  s.Text = text;
  s.Variants[1] = "one";
  s.Variants[3] = "three";
  s.GoodAnswer[3] = true;
  return s;
}

// Only a teacher in quiz mode sees the "> " mark before a right variant. The student and lecture
// modes print the same lines without it.
TEST(SlideText, AnswerLinesKeepTheirLettersAndMarksShowOnlyInQuizEditing) {
  const TSlide q = Question("Text");
  EXPECT_EQ(SlideTextAndVariantsText(q, {mTeacherVictorina}), "Text\nA. one\n> C. three");
  EXPECT_EQ(SlideTextAndVariantsText(q, {mStudentVictorina}), "Text\nA. one\nC. three");
  EXPECT_EQ(SlideTextAndVariantsText(q, {mTeacherDemonstration}), "Text\nA. one\nC. three");

  TSlide abd = Slide(stVictorina, "T", "", "Q");
  abd.Text = "x";
  abd.Variants[1] = "a";
  abd.Variants[2] = "b";
  abd.Variants[4] = "d";
  abd.GoodAnswer[5] = true;  // a mark on an empty variant shows nothing
  // Empty slot 3 is skipped, yet slot 4 keeps its letter D instead of moving up to C.
  EXPECT_EQ(SlideTextAndVariantsText(abd, {mTeacherVictorina}), "x\nA. a\nB. b\nD. d");
}

TEST(SlideText, EmptyTexts) {
  TSlide demo = Slide(stDemonstration, "T", "", "N");
  // Browsing: nothing to show; editing: one blank keeps the label.
  EXPECT_EQ(SlideTextAndVariantsText(demo, {mTeacherDemonstration}), "");
  EXPECT_EQ(SlideTextAndVariantsText(demo, {mTeacherDemonstration, false, true}), " ");
  EXPECT_EQ(SlideTextAndVariantsText(demo, {mTeacherDemonstration, true, false}), " ");
  // A quiz question always has its line feed, even without text and variants.
  TSlide bare = Slide(stVictorina, "T", "", "Q");
  // The text always comes first, then a line feed, then the variant lines. So an empty text with
  // no variants leaves just the line feed, and an empty text with variants starts with it.
  EXPECT_EQ(SlideTextAndVariantsText(bare, {mStudentVictorina}), "\n");
  EXPECT_EQ(SlideTextAndVariantsText(Question(""), {mStudentVictorina}), "\nA. one\nC. three");
}

// The second flag matters only when the first is set: the first two calls give one colour for both
// values of the second flag, and the last two calls give two different colours.
TEST(VictorinaBar, OpenTealRightGreenOtherwiseRed) {
  EXPECT_EQ(VictorinaBarColor(false, false), 0x808000u);
  EXPECT_EQ(VictorinaBarColor(false, true), 0x808000u);
  EXPECT_EQ(VictorinaBarColor(true, true), 0x008000u);
  EXPECT_EQ(VictorinaBarColor(true, false), 0x0000C6u);
}

// The cases fit Prev shown on any row after the first and Next on any row before the last one, n -
// 1. With a single row, or with row -1 of 0, neither button shows.
TEST(BrowseButtons, FirstLastAndOnlyRow) {
  const struct {
    int k, n;
    bool prev, next;
  } cases[] = {{0, 5, false, true},
               {2, 5, true, true},
               {4, 5, true, false},
               {0, 1, false, false},
               {-1, 0, false, false}};
  for (const auto& c : cases) {
    const TBrowseButtons b = BrowseButtons(c.k, c.n);
    EXPECT_EQ(b.Prev, c.prev) << c.k << " of " << c.n;
    EXPECT_EQ(b.Next, c.next) << c.k << " of " << c.n;
  }
}

// The arguments are the minutes, the right answers and the question count. The three lines are
// joined by line feeds with none at the end, and zeros print as a plain 0.
TEST(VictorinaMessages, DoneMessageLinesAndTimeOutText) {
  EXPECT_EQ(VictorinaDoneMessage(4, 8, 10),
            "Поздравляем! Вы ответили на все вопросы викторины.\n"
            "Время прохождения викторины: 4 мин\n"
            "Вы ответили верно на 8 из 10");
  EXPECT_EQ(VictorinaDoneMessage(0, 0, 1),
            "Поздравляем! Вы ответили на все вопросы викторины.\n"
            "Время прохождения викторины: 0 мин\n"
            "Вы ответили верно на 0 из 1");
  EXPECT_STREQ(kVictorinaTimeOutMessage, "Отведенное на прохождение викторины время закончилось");
}

}  // namespace

// ---------------------------------------------------------------- on the window

namespace quiz_test {
namespace {

// Saves three lecture slides A, B and C under T / S before OpenWindow, so they are already on disk
// when the window opens. Each slide's text is "text " plus its name.
class SlideDisplayTest : public QuizWindowTest {
 protected:
  void SetUp() override {
    QuizWindowTest::SetUp();
    for (const char* name : {"A", "B", "C"})
      SaveQuestion("T", "S", {name, std::string("text ") + name, {}, {}}, stDemonstration);
    OpenWindow();
  }

  // Writes the user type, the teacher and the mode straight into the shared state, then lets
  // ShowMode apply them to the form.
  void ShowAsTeacher(std::int32_t mode) {
    S().UserType = utTeacher;
    S().Teacher = {kTeacher, "Физика", "pw"};
    S().Mode = mode;
    Form->ShowMode();
    Pump();
  }

  // Selects the subtopic row of the topic tree and waits for its slide list.
  void OpenSubtopic(const std::string& tema, const std::string& podtema) {
    // A failing ASSERT in this helper ends only the helper and not the calling test, so the test
    // goes on and its later checks fail on their own.
    TTreeNode* t = Row(*Form->TreeViewTV, tema);
    ASSERT_NE(t, nullptr);
    t->SetExpanded(true);
    TTreeNode* sub = nullptr;
    for (int i = 0; i < t->Count(); ++i)
      if (t->Item(i)->Text() == podtema) sub = t->Item(i);
    ASSERT_NE(sub, nullptr);
    Form->TreeViewTV->SetSelected(sub);
    // The test waits for the list to get rows instead of assuming that SetSelected filled it. The
    // extra Pump lets the work that follows the fill run.
    ASSERT_TRUE(PumpUntil([&] { return Form->ListTV->TopLevelCount() > 0; }));
    Pump();
  }

  // Selects row k of the slide list, which loads and shows its slide.
  void SelectRow(int k) {
    Form->ListTV->SetSelected(Form->ListTV->TopLevel(k));
    Pump();
  }
};

// In the free-board mode a null slide still shows the board, cleared to white and exactly covering
// its panel. After a switch to mNone, the same call hides the board, the tools, the title and the
// text.
TEST_F(SlideDisplayTest, EmptySlideShowsAClearedBoardOnlyOnTheFreeBoard) {
  ShowAsTeacher(mPaint);
  Form->ShowSlide(nullptr);
  ASSERT_TRUE(Form->PaintBoxP->Visible());
  EXPECT_TRUE(Form->PaintBox->Visible());
  EXPECT_EQ(Form->PaintBox->BoundsRect(), Form->PaintBoxP->BoundsRect());
  EXPECT_TRUE(Form->ToolsP->Visible());
  EXPECT_FALSE(Form->SlideNameL->Visible());
  const TRect r = Form->PaintBox->BoundsRect();
  EXPECT_EQ(PixelAt(*Form, r.Left + r.Width() / 2, r.Top + r.Height() / 2), clWhite);

  // ShowMode has to run before ShowSlide, so that the slide is shown for the new mode.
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
  ASSERT_EQ(Form->ListTV->TopLevelCount(), 3);
  // Opening the subtopic by itself selects the first row, so slide A shows as 1 / 3 and Prev is
  // hidden.
  EXPECT_EQ(Form->SlideNameL->Caption(), "Просмотр слайда демонстрации: T / S / A\n1 / 3");
  EXPECT_TRUE(Form->SlideNameL->Visible());
  EXPECT_EQ(Form->SlideTextAndVariantsL->Caption(), "text A");
  EXPECT_FALSE(Form->SlidePrevGB->Visible());
  EXPECT_TRUE(Form->SlideNextGB->Visible());

  SelectRow(1);
  EXPECT_EQ(Form->SlideNameL->Caption(), "Просмотр слайда демонстрации: T / S / B\n2 / 3");
  EXPECT_TRUE(Form->SlidePrevGB->Visible());
  EXPECT_TRUE(Form->SlideNextGB->Visible());
  // The title stands between the side buttons, under the top bar.
  EXPECT_EQ(Form->SlideNameL->Top(), Form->MenuP->Height() + 5);
  EXPECT_LT(Form->SlideNameL->Left() + Form->SlideNameL->Width(), Form->ClientWidth());

  SelectRow(2);
  EXPECT_TRUE(Form->SlidePrevGB->Visible());
  EXPECT_FALSE(Form->SlideNextGB->Visible());
  // Neither button is editing's.
  EXPECT_FALSE(Form->SlideSaveGB->Visible());
  EXPECT_FALSE(Form->SlideCancelGB->Visible());
}

TEST_F(SlideDisplayTest, EditingShowsAPreviewTitleSaveAndCancelAndABlankText) {
  ShowAsTeacher(mTeacherDemonstration);
  OpenSubtopic("T", "S");
  S().Slide->Text.clear();
  Form->ShowSlide(S().Slide.get());
  EXPECT_FALSE(Form->SlideTextAndVariantsL->Visible());

  // With editing on, the same empty text becomes a single blank and its label stays visible. The
  // title turns into a preview with no position line, Save stands left of Cancel, and the browse
  // buttons are hidden.
  S().SlideEditing = true;
  Form->ShowSlide(S().Slide.get());
  EXPECT_EQ(Form->SlideNameL->Caption(), "Предпросмотр слайда демонстрации: T / S / A");
  EXPECT_EQ(Form->SlideTextAndVariantsL->Caption(), " ");
  EXPECT_TRUE(Form->SlideTextAndVariantsL->Visible());
  EXPECT_TRUE(Form->SlideSaveGB->Visible());
  EXPECT_TRUE(Form->SlideCancelGB->Visible());
  EXPECT_LT(Form->SlideSaveGB->Left(), Form->SlideCancelGB->Left());
  EXPECT_FALSE(Form->SlidePrevGB->Visible());
  EXPECT_FALSE(Form->SlideNextGB->Visible());
  EXPECT_TRUE(Form->EditSlideNameGB->Visible());
  // Editing is switched off again so the shared state is back to browsing.
  S().SlideEditing = false;
}

TEST_F(SlideDisplayTest, QuizEditingMarksRightLinesAndTheToolColumnMatchesTheAttachment) {
  ShowAsTeacher(mTeacherVictorina);
  TSlide q;
  q.ClearAndSetType(stVictorina);
  q.Tema = "T";
  q.Name = "Q";
  q.Text = "Text";
  q.Variants[1] = "one";
  q.Variants[3] = "three";
  q.GoodAnswer[3] = true;

  const struct {
    std::int32_t kind;
    TGButton* shown;  // a button of the column that the kind brings, null for none
  } cases[] = {{tiImage, Form->ToolPaintBrushGB.get()},
               {tiGraph, Form->ToolGraphGB.get()},
               {tiMusic, Form->ToolMusicGB.get()},
               {tiNone, nullptr}};
  // The question is never saved, so this checks ShowSlide apart from the catalog. Its text must be
  // the same for every attachment kind.
  for (const auto& c : cases) {
    q.TypeInteraktiv = c.kind;
    Form->ShowSlide(&q);
    EXPECT_EQ(Form->SlideTextAndVariantsL->Caption(), "Text\nA. one\n> C. three");
    EXPECT_EQ(Form->ToolsP->Visible(), c.shown != nullptr) << c.kind;
    if (c.shown) {
      EXPECT_TRUE(c.shown->Visible()) << c.kind;
    }
    EXPECT_EQ(Form->PaintBoxP->Visible(), c.kind == tiImage);
    EXPECT_EQ(Form->MusicBoxP->Visible(), c.kind == tiMusic);
    // Teachers see no answer buttons and no quiz bar.
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(Form->VariantButton(i)->Visible());
    EXPECT_FALSE(Form->VictorinaP->Visible());
  }
}

TEST_F(SlideDisplayTest, AGraphSlidePlacesTheChartBehindTheOtherControls) {
  ShowAsTeacher(mTeacherDemonstration);
  // A windowed stand-in for the chart, with a windowed sibling made after it.
  TPanel chart, sibling;
  chart.SetParent(&Form->Client());
  sibling.SetParent(&Form->Client());
  // SetBounds takes the left, top, width and height, so this is Rect(1, 1, 6, 6), the rectangle
  // the later check rules out.
  chart.SetBounds(1, 1, 5, 5);
  chart.BringToFront();
  Form->GraphC = &chart;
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
  // A lower index than the sibling means ShowSlide sent the chart behind it.
  EXPECT_LT(index(&chart), index(&sibling));
  // Placed where the layout puts the chart, not left where it was.
  chart.SetBounds(1, 1, 5, 5);
  Form->SetGraphBoxPosition();
  EXPECT_EQ(shown, chart.BoundsRect());
  EXPECT_NE(shown, Rect(1, 1, 6, 6));

  // The slide is cleared and GraphC reset before the local chart is destroyed, so the form keeps
  // no pointer to it.
  Form->ShowSlide(nullptr);
  Form->GraphC = nullptr;
}

TEST_F(SlideDisplayTest, APictureSlideShowsItsPictureOnTheBoard) {
  ShowAsTeacher(mTeacherDemonstration);
  // Saves the slide record first, then writes the picture at the slide's file path plus ".jpg",
  // and finally loads the slide back from disk.
  SaveQuestion("T", "", {"Pic", "p", {}, {}, tiImage}, stDemonstration);
  const std::string file = TSlide::GetFilePath(kTeacher, "T", "", "Pic", ".d");
  TBitmap red(400, 300);
  red.Canvas().Brush.Color = clRed;
  red.Canvas().FillRect(0, 0, 400, 300);
  JpegSaveToFile(file + ".jpg", red);

  TSlide s;
  s.LoadFromFile(kTeacher, "T", "", "Pic", ".d");
  Form->ShowSlide(&s);
  ASSERT_TRUE(Form->PaintBox->Visible());
  const TRect r = Form->PaintBox->BoundsRect();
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
