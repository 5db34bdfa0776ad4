#pragma once
// The two views of the results grid: their captions, headers, column
// percentages, and the cells of one result in the results view.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TVictorinaFile;

using TStatRow = std::vector<std::string>;

constexpr int kStatColumns = 7;

struct TStatView {
  const char* Caption;
  std::array<const char*, kStatColumns> Headers;
  std::array<int, kStatColumns> Percents;  // of the grid's width; 95 in all
};

// The view of a grid mode (smResults or smStatistion); null for any other.
const TStatView* StatView(std::int32_t StatMode);

// Each column's width for a grid gridWidth pixels wide: the column's share,
// rounded to the nearest pixel with a half going to the even neighbour.
// Empty when StatMode is neither view.
std::vector<int> StatColWidths(std::int32_t StatMode, int gridWidth);

// The seven cells of one result in the results view.
TStatRow ResultRow(const TVictorinaFile& r);
