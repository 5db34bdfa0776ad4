// Fallbacks for main-window methods whose areas are not written yet, so the
// window starts and switches modes without that area's part. Each is a weak
// definition; a static library may still pick it over the area's own, so the
// area that defines one of these has it removed here in the same change.
#include "audio/audio_player.h"
#include "ui/main_form.h"

#define ZELMORA_PENDING __attribute__((weak))

ZELMORA_PENDING void TMainF::SetGraphBoxVisible(bool) {}
ZELMORA_PENDING void TMainF::HideInsertObjects() {}
ZELMORA_PENDING void TMainF::ShowAbout() {}
ZELMORA_PENDING void TMainF::ToolAboutButtonsShow() {}
ZELMORA_PENDING void TMainF::SetAboutControlsVisible(bool) {}
ZELMORA_PENDING void TMainF::SetAboutControlsPosition() {}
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
