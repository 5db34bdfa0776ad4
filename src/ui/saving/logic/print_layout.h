#pragma once
// Arithmetic of printed pages, in the printer's device pixels; every
// rounded value goes to the nearest whole number, a half to the even one.
#include "toolkit/types.h"

// Where a captured slide of BW x BH lands on a page of PW x PH: at the
// page's top-left corner, as large as the page allows with the slide's
// proportions, filling the page's width or its height.
TRect SlideTarget(int PW, int PH, int BW, int BH);

// Printed grids and the agreement start their text at 5 % of the page width.
int PrintLeft(int PW);

// A grid column's printed width: its on-screen share of the grid's width.
int PrintColumnWidth(int columnWidth, int gridWidth, int PW);

// The title band at the top of the first page and where the rows start.
inline constexpr int kPrintTitleHeight = 100;
inline constexpr int kPrintFirstRowTop = 150;
inline constexpr int kPrintPageTop = 50;
inline constexpr int kPrintRowGap = 30;
inline constexpr int kPrintColumnGap = 30;
inline constexpr int kPrintBottomReserve = 200;
inline constexpr int kPrintCellHeight = 1000;

// After a row (or a line) of height h printed at Y: whether a new page
// begins and where the next row goes. A new page begins only when another
// row follows and this one ended within the reserve at the page's bottom,
// so a job never ends with an empty page.
struct TNextRow {
  bool NewPage;
  int Y;
};
TNextRow NextRow(int Y, int h, int PH, bool anotherFollows);
