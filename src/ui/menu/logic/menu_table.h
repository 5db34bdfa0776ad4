#pragma once
// The main menu's rows for each kind of user: a plain function, so it can be
// checked without a window.
#include <cstdint>
#include <string>
#include <vector>

// The built-in administrator's name; his menu lacks most teacher items.
inline constexpr const char* AdminName = "admin";

struct TMenuRow {
  std::string Text;
  std::string Action;  // empty for a plain mode switch
  int ImageIndex = 0;
  std::int32_t Mode = 0;
  std::int32_t UserType = 0;
};

// The rows shown to a user of kind userType (teacherName matters for
// teachers only); items that keep the mode carry currentMode.
std::vector<TMenuRow> MenuRows(std::int32_t userType, const std::string& teacherName,
                               std::int32_t currentMode);
