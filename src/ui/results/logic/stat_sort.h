#pragma once
// The order of the results view's rows: one column's cells compared as text
// by the locale's case-sensitive collation (so "10" comes before "9").
#include <cstdint>

#include "ui/results/logic/stat_views.h"

// True when a's cell of Column collates before b's (up), or after it (not
// up). A strict weak order, for a stable sort that keeps ties as they stand.
bool StatRowBefore(const TStatRow& a, const TStatRow& b, std::int32_t Column, bool up);
