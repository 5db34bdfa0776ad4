#pragma once
// Runs a test body under a Russian locale for collation and numbers, as the
// program runs once GTK has read the user's locale, and restores the one
// before.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace zelmora::test {

class RussianLocale {
 public:
  RussianLocale() {
    const char* now = std::setlocale(LC_ALL, nullptr);
    before_ = now ? now : "C";
    available_ = std::setlocale(LC_ALL, "ru_RU.UTF-8") != nullptr;
  }
  ~RussianLocale() { std::setlocale(LC_ALL, before_.c_str()); }
  bool Available() const { return available_; }

 private:
  std::string before_;
  bool available_ = false;
};

}  // namespace zelmora::test
