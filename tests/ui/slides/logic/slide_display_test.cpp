/*
 * Checks the slide display's text, colour, button and message helpers on plain values, with no
 * window. Each helper gets a slide or a few numbers and a TSlideView, and gives back what the form
 * would show.
 */
#include "ui/slides/logic/slide_display.h"

#include <gtest/gtest.h>

#include "ui/shell/logic/modes.h"

namespace {

// Any value outside 1 to 5, whether negative or zero, gives an empty prefix.
TEST(IndexToChar, LatinLettersWithStopAndBlankOnlyForOneToFive) {
  EXPECT_EQ(IndexToChar(1), "A. ");
  EXPECT_EQ(IndexToChar(3), "C. ");
  EXPECT_EQ(IndexToChar(5), "E. ");
  EXPECT_EQ(IndexToChar(0), "");
  EXPECT_EQ(IndexToChar(6), "");
  EXPECT_EQ(IndexToChar(-1), "");
}

// Only the type and the path are set, so the captions depend on nothing else in the slide.
TSlide Slide(std::int32_t type, const std::string& tema, const std::string& podtema,
             const std::string& name) {
  TSlide s;
  s.SlideType = type;
  s.Tema = tema;
  s.Podtema = podtema;
  s.Name = name;
  return s;
}

// Teacher rows count from one, so row 2 of 7 reads 3 / 7. A student reads the last two view values
// instead, so 1 of 5 reads 2 / 5.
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

// With slot 2 empty, the letters are shown to follow the slot number.
TSlide Question(const std::string& text) {
  TSlide s = Slide(stVictorina, "T", "", "Q");
  s.Text = text;
  s.Variants[1] = "one";
  s.Variants[3] = "three";
  s.GoodAnswer[3] = true;
  return s;
}

// The "> " mark appears only for a teacher in quiz mode.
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
  // The line feed after the text stays even when no variant line follows it.
  EXPECT_EQ(SlideTextAndVariantsText(bare, {mStudentVictorina}), "\n");
  EXPECT_EQ(SlideTextAndVariantsText(Question(""), {mStudentVictorina}), "\nA. one\nC. three");
}

// When the first flag is false, the colour does not depend on the second flag.
TEST(VictorinaBar, OpenTealRightGreenOtherwiseRed) {
  EXPECT_EQ(VictorinaBarColor(false, false), 0x808000u);
  EXPECT_EQ(VictorinaBarColor(false, true), 0x808000u);
  EXPECT_EQ(VictorinaBarColor(true, true), 0x008000u);
  EXPECT_EQ(VictorinaBarColor(true, false), 0x0000C6u);
}

// A row of -1 in an empty list shows neither button.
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

// The minutes, the right answers and the question count fill three lines, joined by line feeds.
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
