#pragma once
// Placement of the program information screen: the logo, the information
// text and the QR picture in a band under the top bar, the agreement text
// with its bar below them and the credits notice at the bottom.
#include "toolkit/types.h"

struct TAboutSizes {
  int ClientWidth = 0;
  int ClientHeight = 0;
  int ToolsWidth = 0;  // the tool column at the left
  int MenuHeight = 0;  // the top bar
  TSize Logo;
  TSize QR;
  int InfoHeight = 0;
  int CreditsHeight = 0;  // the notice's height at its width
  int BarWidth = 0;       // the agreement's scroll bar
};

struct TAboutLayout {
  TRect LogoI, QRI, InfoL, AgreementM, AgreementGSB;
  // The notice's width here is its minimum; it grows to a longer text.
  TRect CreditsL;
};

TAboutLayout AboutLayout(const TAboutSizes& s);
