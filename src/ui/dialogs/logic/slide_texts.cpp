/*
 * Copies the editable texts between a slide and TSlideTexts and holds the checks the text dialog
 * runs on OK. Variants and marks are indexed 1 to 5, and a mark counts only beside a non-empty
 * variant.
 */
#include "ui/dialogs/logic/slide_texts.h"

TSlideTexts SlideTextsOf(const TSlide& slide) {
  return {slide.SlideType, slide.Text, slide.Variants, slide.GoodAnswer};
}

// SlideType is read by SlideTextsOf but not written back here.
void ApplySlideTexts(const TSlideTexts& texts, TSlide& slide) {
  slide.Text = texts.Text;
  slide.Variants = texts.Variants;
  slide.GoodAnswer = texts.GoodAnswer;
}

// Example: lines "a\r" and "b" give "a b"; an empty middle line still adds its blank, so "a", "",
// "b" give "a  b".
std::string JoinMemoLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += ' ';
    std::string line = lines[i];
    // A pasted CR LF leaves its CR at the line's end; a lone CR is a break too.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    for (char& c : line)
      if (c == '\r') c = ' ';
    text += line;
  }
  return text;
}

int GetVariantsCount(const TFive<std::string>& variants) {
  int n = 0;
  for (const std::string& v : variants)
    if (!v.empty()) ++n;
  return n;
}

int GetGoodAnswersCount(const TFive<std::string>& variants, const TFive<bool>& marks) {
  int n = 0;
  for (int i = 1; i <= 5; ++i)
    if (!variants[i].empty() && marks[i]) ++n;
  return n;
}

std::string VariantsRefusal(const TFive<std::string>& variants, const TFive<bool>& marks) {
  // The variant count is checked first, so with fewer than two variants only that message shows.
  if (GetVariantsCount(variants) < 2) return "Должно быть не менее 2 вариантов ответа";
  if (GetGoodAnswersCount(variants, marks) < 1)
    return "Должно быть не менее 1 корректного правильного ответа";
  return "";
}

TFive<bool> StoredMarks(const TFive<std::string>& variants, const TFive<bool>& marks) {
  TFive<bool> stored;
  for (int i = 1; i <= 5; ++i) stored[i] = !variants[i].empty() && marks[i];
  return stored;
}
