#include "toolkit/error_text.h"

#include <locale.h>

#include <cstring>
#include <filesystem>

std::string FileNameOnly(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

std::string SystemErrorText(int err) {
  // Made once and kept: strerror_l needs the locale for as long as its text is read.
  static const locale_t russian = newlocale(LC_ALL_MASK, "ru_RU.UTF-8", locale_t(0));
  return russian ? strerror_l(err, russian) : std::strerror(err);
}
