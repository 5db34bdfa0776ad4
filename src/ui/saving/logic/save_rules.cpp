/*
 * Stateless helpers for the saving area: which kind of content is on screen, and the message texts
 * and grid file names built from a path or a grid mode.
 */
#include "ui/saving/logic/save_rules.h"

#include "datastore/slide.h"
#include "toolkit/error_text.h"
#include "ui/shell/logic/modes.h"

namespace {
// Only the file name without its folder goes in, quoted between the word and the ending.
std::string Quoted(const std::string& word, const std::string& path, const std::string& end) {
  return word + " \"" + FileNameOnly(path) + "\" " + end;
}
}  // namespace

std::int32_t KindOnScreen(std::int32_t Mode, bool SlideMaking, std::int32_t newSlideKind,
                          std::int32_t slideKind) {
  // The board mode wins over both slide kinds, whatever SlideMaking is.
  if (Mode == mPaint) return tiImage;
  return SlideMaking ? newSlideKind : slideKind;
}

std::string SavedFileMessage(const std::string& path) {
  return Quoted("Файл", path, "сохранен.");
}

std::string PackageSavedMessage(const std::string& path) {
  return Quoted("Пакет", path, "сохранен.");
}

std::string PackageLoadedMessage(const std::string& path) {
  return Quoted("Пакет", path, "загружен.");
}

std::string GridTitle(std::int32_t StatMode) {
  // Any StatMode other than smResults, smNone included, gets the statistics title.
  return StatMode == smResults ? "Результаты викторин" : "Статистика по результатам викторин";
}

std::string GridFileName(std::int32_t StatMode, const std::string& TeacherName) {
  // The teacher's name is joined after an underscore exactly as stored.
  return GridTitle(StatMode) + "_" + TeacherName;
}
