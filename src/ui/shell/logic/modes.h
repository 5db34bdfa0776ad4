#pragma once
// The window's modes, the kinds of user and what the results grid shows.
#include <cstdint>

// Window modes.
constexpr std::int32_t mNone = 0;
constexpr std::int32_t mPaint = 1;
constexpr std::int32_t mStudentVictorina = 2;
constexpr std::int32_t mTeacherVictorina = 3;
constexpr std::int32_t mTeacherDemonstration = 4;
constexpr std::int32_t mTeacherVictorinaStat = 5;
constexpr std::int32_t mAbout = 6;

// Kinds of user.
constexpr std::int32_t utNone = 0;
constexpr std::int32_t utTeacher = 1;
constexpr std::int32_t utStudent = 2;

// What the results grid shows.
constexpr std::int32_t smNone = 0;
constexpr std::int32_t smResults = 1;
constexpr std::int32_t smStatistion = 2;

// A teacher manages his lectures or his quiz questions: the modes in which
// he browses, makes and edits the slides of his catalog.
constexpr bool TeacherBrowsesSlides(std::int32_t Mode) {
  return Mode == mTeacherVictorina || Mode == mTeacherDemonstration;
}

// The modes in which the drawing board is drawn on, cleared, loaded and
// given placed pictures and text: the free board and the teacher's slides.
constexpr bool BoardEditableMode(std::int32_t Mode) {
  return Mode == mPaint || TeacherBrowsesSlides(Mode);
}
