/*
 * Builds and runs the about screen on host: a logo, an info label, a QR picture, a read-only
 * agreement memo with a separate scroll bar, and a credits label. CreateControls must run before
 * anything else, since every other method dereferences the controls. EnterMode fills and shows
 * them; Place and SetAboutControlsPosition lay them out through AboutLayout. The memo and its bar
 * are kept in step through shownPosition_ and the window's FUpdatingScrollBar flag. While the
 * window's shadow is visible, the memo is dimmed and its mouse input does not scroll it.
 */
#include "ui/about/about_area.h"

#include <algorithm>

#include "controls/gscrollbar.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "toolkit/resources.h"
#include "ui/about/logic/about_layout.h"
#include "ui/about/logic/about_texts.h"
#include "ui/about/qr_picture.h"
#include "ui/common/logic/scrolling.h"
#include "ui/common/scroll_bars.h"
#include "ui/palette.h"
#include "ui/shell/window.h"

namespace {
constexpr int kLogoWidth = 146;
constexpr int kBandHeight = 120;
constexpr int kQRSide = 120;
constexpr int kBarWidth = 15;

// White bold Segoe UI 12 on the window colour, painted opaque, hidden until the screen is entered.
std::unique_ptr<TLabel> BoldLabel(TWinControl& host) {
  auto l = std::make_unique<TLabel>();
  l->SetParent(&host);
  l->Font().Name = "Segoe UI";
  l->Font().Size = 12;
  l->Font().Style = fsBold;
  l->Font().Color = clWhite;
  l->Transparent = false;
  l->SetColor(kWindowColor);
  l->Hide();
  return l;
}
}  // namespace

TAboutArea::TAboutArea(TMainWindow& w, TWinControl& host, TAboutLinks links)
    : w_(w), host_(host), links_(std::move(links)) {}

TAboutArea::~TAboutArea() = default;

// Every control starts hidden. The handlers capture this, and the controls are members, so they go
// with the area.
void TAboutArea::CreateControls() {
  AboutLogoI = std::make_unique<TImage>();
  AboutLogoI->SetParent(&host_);
  AboutLogoI->SetBounds(0, 0, kLogoWidth, kBandHeight);
  AboutLogoI->Stretch = true;
  AboutLogoI->Proportional = true;
  AboutLogoI->Center = true;
  AboutLogoI->Hide();

  AboutInfoL = BoldLabel(host_);
  AboutInfoL->Layout = tlCenter;
  AboutInfoL->SetBounds(0, 0, 400, kBandHeight);

  AboutQRI = std::make_unique<TImage>();
  AboutQRI->SetParent(&host_);
  AboutQRI->SetBounds(0, 0, kQRSide, kQRSide);
  AboutQRI->Hide();

  AgreementM = std::make_unique<TMemo>();
  AgreementM->SetParent(&host_);
  AgreementM->SetColor(kPressedColor);
  TFont font;
  font.Name = "Segoe UI";
  font.Size = 12;
  font.Color = kGridFontColor;
  AgreementM->SetFont(font);
  AgreementM->SetReadOnly(true);
  AgreementM->WantReturns = false;
  AgreementM->SetWordWrap(true);
  // The memo shows no bars of its own; AgreementGSB stands in for them.
  AgreementM->SetScrollBars(ssNone);
  AgreementM->Hide();
  AgreementM->OnResize = [this](TObject*) { AgreementMResize(); };
  AgreementM->OnKeyDown = [this](TObject*, unsigned& key, TShiftState) { AgreementMKeyDown(key); };
  AgreementM->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
    AgreementMMouseDown();
  };
  AgreementM->OnMouseMove = [this](TObject*, TShiftState shift, int, int) {
    AgreementMMouseMove(shift);
  };
  AgreementM->OnMouseWheel = [this](TObject*, TShiftState, int delta, TPoint, bool& handled) {
    AgreementMMouseWheel(delta, handled);
  };

  AgreementGSB = std::make_unique<TGScrollBar>();
  AgreementGSB->SetParent(&host_);
  AgreementGSB->SetOrientation(sboVertical);
  AgreementGSB->SetBounds(0, 0, kBarWidth, 100);
  AgreementGSB->Hide();
  AgreementGSB->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
    AgreementGSBMouseDown();
  };
  AgreementGSB->OnMouseMove = [this](TObject*, TShiftState shift, int, int) {
    AgreementGSBMouseMove(shift);
  };

  AboutCreditsL = BoldLabel(host_);
  AboutCreditsL->SetWordWrap(true);
  AboutCreditsL->SetAutoSize(true);
}

// Decoded and drawn when the screen is first shown, not at start-up.
void TAboutArea::LoadPictures() {
  // Set before loading, so a missing logo is not looked for again on each entry.
  if (picturesLoaded_) return;
  picturesLoaded_ = true;
  if (auto png = FindResource("logo", "PNG"))
    AboutLogoI->Picture().LoadFromPngData(png->data(), png->size());
  AboutQRI->Picture() = MakeQRPicture(AboutQRText(), kQRSide);
}

void TAboutArea::ShowAbout() {
  LoadPictures();
  std::vector<std::string> lines;
  // Without the resource, lines stays empty and the memo is cleared.
  if (auto text = FindResource("AgreementText", "TXT")) lines = AgreementLines(std::string(*text));
  AboutInfoL->SetCaption(AboutInfoText());
  AgreementM->SetLines(lines);
  // After SetLines, so the bar's range fits the new text.
  UpdateAgreementBar();
  AboutCreditsL->SetCaption(AboutCreditsText());
}

// Touches all six controls, so CreateControls must have run.
void TAboutArea::SetAboutControlsVisible(bool b) {
  for (TControl* c :
       std::initializer_list<TControl*>{AboutLogoI.get(), AboutInfoL.get(), AboutQRI.get(),
                                        AboutCreditsL.get(), AgreementM.get(), AgreementGSB.get()})
    c->SetVisible(b);
}

void TAboutArea::SetAboutControlsPosition() {
  TAboutSizes s;
  s.ClientWidth = host_.Width();
  s.ClientHeight = host_.Height();
  s.ToolsWidth = links_.ToolsWidth();
  s.MenuHeight = links_.MenuHeight();
  s.Logo = {AboutLogoI->Width(), AboutLogoI->Height()};
  s.QR = {AboutQRI->Width(), AboutQRI->Height()};
  s.InfoHeight = AboutInfoL->Height();
  s.BarWidth = AgreementGSB->Width();
  // The notice wraps within its width and takes the height of its text.
  const int creditsWidth = s.ClientWidth - s.ToolsWidth - 10;
  s.CreditsHeight = AboutCreditsL->TextSize(creditsWidth).cy;
  const TAboutLayout l = AboutLayout(s);
  AboutLogoI->SetBoundsRect(l.LogoI);
  AboutQRI->SetBoundsRect(l.QRI);
  AboutInfoL->SetBoundsRect(l.InfoL);
  AboutCreditsL->SetBoundsRect(l.CreditsL);
  AgreementM->SetBoundsRect(l.AgreementM);
  AgreementGSB->SetBoundsRect(l.AgreementGSB);
}

void TAboutArea::FollowBar() {
  // Nothing is followed while FUpdatingScrollBar is set; the same flag is handed to the scrolling
  // helpers.
  if (w_.WorkState().FUpdatingScrollBar) return;
  // Read before the reset: with the text at 3 and the bar dragged to 7, the bar goes back to 3 and
  // the memo then scrolls from 3 to 7.
  const int requested = AgreementGSB->Position();
  // Back to where the text stands, so the move keeps its direction.
  AgreementGSB->SetPosition(shownPosition_);
  ScrollAgreementTo(requested);
}

void TAboutArea::UpdateAgreementBar() {
  UpdateMemoScrollBar(AgreementM.get(), AgreementGSB.get(), w_.WorkState().FUpdatingScrollBar);
  // Remembered so that FollowBar can put the bar back where the text stands.
  shownPosition_ = AgreementGSB->Position();
}

void TAboutArea::ScrollAgreementTo(int position) {
  SetMemoScrollPosition(AgreementM.get(), AgreementGSB.get(), position,
                        w_.WorkState().FUpdatingScrollBar);
  shownPosition_ = AgreementGSB->Position();
}

void TAboutArea::AgreementGSBMouseDown() {
  FollowBar();
}

void TAboutArea::AgreementGSBMouseMove(TShiftState Shift) {
  if (Shift & ssLeft) FollowBar();
}

void TAboutArea::AgreementMResize() {
  UpdateAgreementBar();
}

void TAboutArea::ShadowChanged(bool Shadow) {
  TMemo& m = *AgreementM;
  // A hidden memo is left with the colours it has.
  if (!m.Visible()) return;
  // Dimmed colours while Shadow is set, otherwise the plain ones; the font is copied, changed and
  // set back whole.
  m.SetColor(Shadow ? links_.Dimmed(kPressedColor) : kPressedColor);
  TFont f = m.Font();
  f.Color = Shadow ? links_.Dimmed(kGridFontColor) : kGridFontColor;
  m.SetFont(f);
  m.Invalidate();
}

void TAboutArea::AgreementMKeyDown(unsigned& Key) {
  // Every key is zeroed, so the keyboard does nothing in the agreement.
  Key = 0;
}

void TAboutArea::AgreementMMouseDown() {
  // A press on the memo while the shadow shows hides the menu.
  if (w_.ShadowVisible()) w_.MenuHide(false);
}

void TAboutArea::AgreementMMouseMove(TShiftState Shift) {
  AgreementM->SetCursor(w_.ShadowVisible() ? crArrow : crDefault);
  // A drag with the left button keeps the selection empty and skips the memo's own handling.
  if (Shift & ssLeft) {
    AgreementM->SetSelLength(0);
    AgreementM->SkipDefaultHandling();
  }
}

void TAboutArea::AgreementMMouseWheel(int WheelDelta, bool& Handled) {
  // Ignored while the shadow shows, with Handled left false.
  if (w_.ShadowVisible()) return;
  // The new position comes from the bar's position, the wheel delta and kMemoWheelDivisor.
  ScrollAgreementTo(WheelScrollPosition(AgreementGSB->Position(), WheelDelta, kMemoWheelDivisor));
  Handled = true;
}

void TAboutArea::HideForMode() {
  SetAboutControlsVisible(false);
}

void TAboutArea::EnterMode(std::int32_t Mode) {
  if (Mode != mAbout) return;
  ShowAbout();
  links_.ToolAboutButtonsShow();
  SetAboutControlsVisible(true);
  SetAboutControlsPosition();
  // Updated again once the memo is visible and has its final bounds.
  UpdateAgreementBar();
}

void TAboutArea::Place() {
  // Only repositions while the about mode is current.
  if (w_.WorkState().Mode == mAbout) SetAboutControlsPosition();
}
