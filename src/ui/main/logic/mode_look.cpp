/*
 * Maps a mode to its heading and a second text that only the student quiz, teacher quiz and
 * lecture modes have. An unknown mode gives two nulls, which ModeTitle turns into an empty string.
 */
#include "ui/main/logic/mode_look.h"

#include "ui/shell/logic/modes.h"

TModeLook ModeLook(std::int32_t mode) {
  switch (mode) {
    case mNone:
      return {"ВЫБЕРИТЕ  РЕЖИМ  ЧЕРЕЗ  МЕНЮ", nullptr};
    case mPaint:
      return {"ДОСКА  ДЛЯ  СВОБОДНОГО  РИСОВАНИЯ", nullptr};
    case mStudentVictorina:
      return {"УЧАСТИЕ В ВИКТОРИНЕ", "Каталог викторин"};
    case mTeacherVictorina:
      return {"УПРАВЛЕНИЕ  ВИКТОРИНАМИ", "Каталог викторин"};
    case mTeacherDemonstration:
      return {"УПРАВЛЕНИЕ ЛЕКЦИЯМИ", "Каталог лекций"};
    case mTeacherVictorinaStat:
      return {"УПРАВЛЕНИЕ  РЕЗУЛЬТАТАМИ  ВИКТОРИН", nullptr};
    case mAbout:
      return {"ИНФОРМАЦИЯ О ПРОГРАММЕ", nullptr};
    default:
      return {nullptr, nullptr};
  }
}
std::string ModeTitle(std::int32_t mode) {
  const char* t = ModeLook(mode).Title;
  return t ? t : "";
}
