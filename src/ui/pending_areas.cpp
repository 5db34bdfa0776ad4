// Fallbacks for main-window methods whose areas are not written yet. Each is
// a weak definition: the area's own file defines the method for real and its
// definition replaces the one here at link time. Until then the window starts
// and switches modes without that area's part.
#include "audio/audio_player.h"
#include "ui/main_form.h"

#define ZELMORA_PENDING __attribute__((weak))

ZELMORA_PENDING void TMainF::SetGraphBoxVisible(bool) {}
ZELMORA_PENDING void TMainF::LoadTreeView() {}
ZELMORA_PENDING void TMainF::LoadVictorinaTreeView() {}
ZELMORA_PENDING void TMainF::HideInsertObjects() {}
ZELMORA_PENDING void TMainF::ShowAbout() {}
ZELMORA_PENDING void TMainF::ToolAboutButtonsShow() {}
ZELMORA_PENDING void TMainF::SetAboutControlsVisible(bool) {}
ZELMORA_PENDING void TMainF::SetAboutControlsPosition() {}
ZELMORA_PENDING void TMainF::UpdateMemoScrollBar() {}
ZELMORA_PENDING void TMainF::ShowResults() {}
ZELMORA_PENDING void TMainF::SetStatColWidth() {}
ZELMORA_PENDING void TMainF::ApplyStatGridLook(bool) {}
ZELMORA_PENDING void TMainF::ApplyChartLook(bool) {}
ZELMORA_PENDING void TMainF::MusicStop() {
  if (State.AudioPlayer) State.AudioPlayer->Stop();
}
// The music box's play button pauses a playing track.
ZELMORA_PENDING void TMainF::MusicPlayGBClick() {
  if (State.AudioPlayer && State.AudioPlayer->IsPlaying()) State.AudioPlayer->Pause();
}
ZELMORA_PENDING void TMainF::ShowImportPackageDlg() {}
ZELMORA_PENDING void TMainF::ShowExportPackageDlg() {}
