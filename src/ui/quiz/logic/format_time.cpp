/*
 * Turns a count of seconds into minutes and seconds, each part at least two digits.
 */
#include "ui/quiz/logic/format_time.h"

#include <cstdio>

std::string FormatTime(int Seconds) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2d:%.2d", Seconds / 60, Seconds % 60);
  return buf;
}
