#pragma once
// The texts of a slide that the slide text dialog edits, and its rules:
// how the memo's lines become the one-line text, and when a quiz question's
// variants are good enough to keep.
#include <cstdint>
#include <string>
#include <vector>

#include "datastore/slide.h"

struct TSlideTexts {
  std::int32_t SlideType = stNone;
  std::string Text;
  TFive<std::string> Variants;
  TFive<bool> GoodAnswer;
  bool operator==(const TSlideTexts&) const = default;
};

// The texts of a slide, and written back into one.
TSlideTexts SlideTextsOf(const TSlide& slide);
void ApplySlideTexts(const TSlideTexts& texts, TSlide& slide);

// The memo's lines joined by one blank each: a slide file keeps its text on
// one line.
std::string JoinMemoLines(const std::vector<std::string>& lines);

// Variant fields that are not empty (blanks count as filled).
int GetVariantsCount(const TFive<std::string>& variants);
// Filled variants whose toggle is pressed.
int GetGoodAnswersCount(const TFive<std::string>& variants, const TFive<bool>& marks);

// Why a quiz question's variants cannot be kept, or empty when they can.
std::string VariantsRefusal(const TFive<std::string>& variants, const TFive<bool>& marks);

// The marks as stored: a mark beside an empty field is dropped.
TFive<bool> StoredMarks(const TFive<std::string>& variants, const TFive<bool>& marks);
