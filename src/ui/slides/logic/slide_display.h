#pragma once
// The texts and colours a shown slide is built from, as pure functions of the
// slide and the working state, so the window code only applies them.
#include <cstdint>
#include <string>

#include "datastore/slide.h"
#include "datastore/student_victorina.h"
#include "toolkit/color.h"

// The quiz bar: a question open, answered exactly right, answered otherwise.
constexpr TColor kVictorinaOpenColor = 0x808000;
constexpr TColor kVictorinaGoodColor = 0x008000;
constexpr TColor kVictorinaBadColor = 0x0000C6;

// "A. " .. "E. " for 1 .. 5, "" for anything else.
std::string IndexToChar(std::int32_t ind);

// What the title and text depend on besides the slide itself.
struct TSlideView {
  std::int32_t Mode = 0;
  bool SlideMaking = false;
  bool SlideEditing = false;
  // The selected row of the slide list (-1 for none) and its row count.
  int ListIndex = -1;
  int ListCount = 0;
  // The running attempt's current question (from 0) and question count.
  int QuizIndex = 0;
  int QuizCount = 0;
};

// The title: the slide's path, prefixed and followed by its position as the
// mode asks.
std::string SlideCaptionText(const TSlide& S, const TSlideView& V);

// The text label's content: the slide text and, for a quiz question, a line
// feed and one answer line per filled variant ("> " marks the correct ones in
// quiz editing only).
std::string SlideTextAndVariantsText(const TSlide& S, const TSlideView& V);

// The answer to the attempt's current question; null when there is none.
TAnswer* CurrentAnswer(TStudentVictorina* v);

// The quiz bar's colour for the current answer.
TColor VictorinaBarColor(bool Finished, bool GoodAnswer);

// Which side buttons browsing shows at row k of n rows.
struct TBrowseButtons {
  bool Prev = false;
  bool Next = false;
};
TBrowseButtons BrowseButtons(int k, int n);

// The message after the last question of a quiz.
std::string VictorinaDoneMessage(std::int32_t Minutes, std::int32_t Good, std::int32_t Count);
// The message when the time allowed for a quiz is over.
extern const char* const kVictorinaTimeOutMessage;
