// The slide text dialog's rules without the dialog: the memo's lines made one
// line, and which variants and marks a quiz question may keep.
#include "ui/dialogs/logic/slide_texts.h"

#include <gtest/gtest.h>

namespace {

TFive<std::string> Variants(std::initializer_list<const char*> texts) {
  TFive<std::string> v;
  int i = 1;
  for (const char* t : texts) v[i++] = t;
  return v;
}

TFive<bool> Marks(std::initializer_list<int> marked) {
  TFive<bool> m;
  for (int i : marked) m[i] = true;
  return m;
}

TEST(SlideTexts, MemoLinesBecomeOneLineJoinedByBlanks) {
  EXPECT_EQ(JoinMemoLines({"one", "two", "three"}), "one two three");
  EXPECT_EQ(JoinMemoLines({"one"}), "one");
  EXPECT_EQ(JoinMemoLines({}), "");
  EXPECT_EQ(JoinMemoLines({"a", ""}), "a ");
  // A pasted CR LF or lone CR never reaches the one-line slide file.
  EXPECT_EQ(JoinMemoLines({"a\r", "b\rc"}), "a b c");
}

TEST(SlideTexts, VariantsAreRefusedOrKeptByTheirFillingAndMarks) {
  const std::string fewVariants = "Должно быть не менее 2 вариантов ответа";
  const std::string noMark = "Должно быть не менее 1 корректного правильного ответа";
  struct Case {
    TFive<std::string> variants;
    TFive<bool> marks;
    std::string refusal;
    TFive<bool> stored;
  };
  const Case cases[] = {
      // A and C filled, C marked: gaps between variants are fine.
      {Variants({"a", "", "c"}), Marks({3}), "", Marks({3})},
      // Only A filled fails whatever is marked.
      {Variants({"a"}), Marks({1}), fewVariants, Marks({1})},
      {Variants({"a"}), Marks({}), fewVariants, Marks({})},
      // Two filled, none marked.
      {Variants({"a", "b"}), Marks({}), noMark, Marks({})},
      // The only mark stands beside an empty field.
      {Variants({"a", "b", ""}), Marks({3}), noMark, Marks({})},
      // A mark beside an empty field is dropped when another filled one is marked.
      {Variants({"a", "", "c"}), Marks({1, 2}), "", Marks({1})},
      // A variant of blanks only counts as filled.
      {Variants({"a", "  "}), Marks({2}), "", Marks({2})},
      {Variants({"a", "b", "c", "d", "e"}), Marks({1, 2, 3, 4, 5}), "", Marks({1, 2, 3, 4, 5})},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VariantsRefusal(c.variants, c.marks), c.refusal);
    EXPECT_EQ(StoredMarks(c.variants, c.marks), c.stored);
  }
  EXPECT_EQ(GetVariantsCount(Variants({"", " ", "", "x"})), 2);
  EXPECT_EQ(GetGoodAnswersCount(Variants({"a", "", "c"}), Marks({1, 2, 3})), 2);
}

TEST(SlideTexts, TextsGoToAndComeFromASlide) {
  TSlide s;
  s.SlideType = stVictorina;
  s.Name = "q";
  s.Text = "t";
  s.Variants[2] = "b";
  s.GoodAnswer[2] = true;
  TSlideTexts texts = SlideTextsOf(s);
  EXPECT_EQ(texts.SlideType, stVictorina);
  EXPECT_EQ(texts.Variants[2], "b");
  texts.Text = "new";
  texts.GoodAnswer[2] = false;
  ApplySlideTexts(texts, s);
  EXPECT_EQ(s.Text, "new");
  EXPECT_FALSE(s.GoodAnswer[2]);
  EXPECT_EQ(s.Name, "q");
}

}  // namespace
