#pragma once
// The music box's arithmetic: its time label and the seek slider's
// percentages, as whole seconds of the track. Pure, no display needed.
#include <cstdint>
#include <string>

// "mm:ss / mm:ss": the counted position and the track's duration.
std::string MusicTimeText(std::int32_t ct, std::int32_t dur);

// The second a seek slider at `progress` percent points at, rounded half to
// even (50 % of 215 s is 108). 0 for a track of no length.
std::int32_t SeekSeconds(std::int32_t progress, std::int32_t dur);

// How far the count has come, in percent of the duration, rounded half to
// even. Only asked while the count is below a positive duration.
std::int32_t PlayedPercent(std::int32_t ct, std::int32_t dur);
