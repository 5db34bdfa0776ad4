#pragma once
// What the top bar shows in each mode.
#include <cstdint>
#include <string>

struct TModeLook {
  const char* Title;        // null for an unknown mode
  const char* CatalogHint;  // null: the catalog button stays hidden
};

TModeLook ModeLook(std::int32_t mode);

// The title of the top bar in a mode; empty for an unknown mode.
std::string ModeTitle(std::int32_t mode);
