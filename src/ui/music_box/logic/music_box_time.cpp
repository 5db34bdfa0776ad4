/*
 * Turns counted seconds into the time label and slider percentages, widening to 64 bits before
 * multiplying.
 */
#include "ui/music_box/logic/music_box_time.h"

#include "toolkit/types.h"
#include "ui/quiz/logic/format_time.h"

std::string MusicTimeText(std::int32_t ct, std::int32_t dur) {
  return FormatTime(ct) + " / " + FormatTime(dur);
}

std::int32_t SeekSeconds(std::int32_t progress, std::int32_t dur) {
  return Round(static_cast<std::int64_t>(progress) * dur / 100.0);
}

std::int32_t PlayedPercent(std::int32_t ct, std::int32_t dur) {
  if (dur <= 0) return 0;
  // 30 s of 215 s: 3000 / 215 ≈ 13.95, shown as 14.
  return Round(static_cast<std::int64_t>(ct) * 100 / static_cast<double>(dur));
}
