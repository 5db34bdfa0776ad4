#pragma once
// The window's colours, shared by every area of the main window and its
// dialogs ($00BBGGRR).
#include "toolkit/color.h"

constexpr TColor kWindowColor = 0x585800;    // the window's background
constexpr TColor kPanelColor = 0x646400;     // panels, trees, fields; hovered controls
constexpr TColor kSelectColor = 0xA4A400;    // controls at rest; selected rows
constexpr TColor kPressedColor = 0x3E3E00;   // pressed controls; grid cells
constexpr TColor kLightText = 0xFFFDBF;      // the top title, panel headings, the user's kind
constexpr TColor kGridFontColor = clWhite;   // the results grid's text, the agreement text
constexpr TColor kGridHeaderColor = clTeal;  // the results grid's fixed row and column
