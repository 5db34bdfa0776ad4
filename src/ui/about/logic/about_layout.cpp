/*
 * Computes every rectangle of the information screen from one set of sizes, with a 10-pixel gap
 * throughout. The logo, information text and QR picture share a band under the top bar, the
 * credits sit at the bottom, and the agreement text with its bar fills the space between.
 */
#include "ui/about/logic/about_layout.h"

namespace {
constexpr int kGap = 10;
}

TAboutLayout AboutLayout(const TAboutSizes& s) {
  TAboutLayout l;
  const int top = s.MenuHeight + kGap;
  l.LogoI = Bounds(s.ToolsWidth, top, s.Logo.cx, s.Logo.cy);
  l.QRI = Bounds(s.ClientWidth - s.QR.cx - kGap, top, s.QR.cx, s.QR.cy);
  const int infoLeft = l.LogoI.Right + kGap;
  // The information text spans from the logo to the QR picture. For example, with ToolsWidth 60, a
  // logo 100 wide, ClientWidth 800 and a QR 100 wide, the QR's left edge is 690, infoLeft is 170
  // and the width is 510.
  l.InfoL = Bounds(infoLeft, top, l.QRI.Left - infoLeft - kGap, s.InfoHeight);
  const int creditsTop = s.ClientHeight - s.CreditsHeight - kGap;
  l.CreditsL =
      Bounds(l.LogoI.Left, creditsTop, s.ClientWidth - l.LogoI.Left - kGap, s.CreditsHeight);
  const int memoTop = l.LogoI.Bottom + kGap;
  const int memoWidth = s.ClientWidth - l.LogoI.Left - s.BarWidth - 2 * kGap;
  l.AgreementM = Bounds(l.LogoI.Left, memoTop, memoWidth, creditsTop - memoTop - kGap);
  l.AgreementGSB = Bounds(l.AgreementM.Right + kGap, memoTop, s.BarWidth, l.AgreementM.Height());
  return l;
}
