#pragma once
// What the save and print buttons act on, and the messages and file names
// of saving and packages.
#include <cstdint>
#include <string>

// The kind of thing on screen: on the free drawing board the board, which
// counts as a picture whatever slide was shown before; otherwise the shown
// slide's attachment (the new slide's while one is being made).
std::int32_t KindOnScreen(std::int32_t Mode, bool SlideMaking, std::int32_t newSlideKind,
                          std::int32_t slideKind);

// "Файл "<name>" сохранен."
std::string SavedFileMessage(const std::string& path);
// "Пакет "<name>" сохранен." and "Пакет "<name>" загружен."
std::string PackageSavedMessage(const std::string& path);
std::string PackageLoadedMessage(const std::string& path);

inline constexpr const char* kNoTrackMessage = "У слайда отсутствует аудиодорожка";
inline constexpr const char* kSameFileMessage = "Выбран один и тот же файл";
inline constexpr const char* kEmptyCatalogMessage = "Каталог лекций пуст: пакет не создан.";

// The grid's print title and the start of its file name, by grid mode.
std::string GridTitle(std::int32_t StatMode);
std::string GridFileName(std::int32_t StatMode, const std::string& TeacherName);
