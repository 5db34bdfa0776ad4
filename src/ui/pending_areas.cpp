// Main-window methods of areas not written yet (program information, results
// grid, chart, music box, placed objects, packages), so the window starts and
// switches modes without them. An area that is written moves its methods out
// of here; the linker then reports any left twice.
#include "audio/audio_player.h"
#include "ui/main/main_form.h"

void TMainF::HideInsertObjects() {}
void TMainF::ShowAbout() {}
void TMainF::ToolAboutButtonsShow() {}
void TMainF::SetAboutControlsVisible(bool) {}
void TMainF::SetAboutControlsPosition() {}
void TMainF::ShowResults() {}
void TMainF::SetStatColWidth() {}
void TMainF::ApplyStatGridLook(bool) {}
void TMainF::ApplyChartLook(bool) {}
void TMainF::MusicStop() {
  if (State.AudioPlayer) State.AudioPlayer->Stop();
}
// The music box's play button pauses a playing track.
void TMainF::MusicPlayGBClick() {
  if (State.AudioPlayer && State.AudioPlayer->IsPlaying()) State.AudioPlayer->Pause();
}
void TMainF::ShowImportPackageDlg() {}
void TMainF::ShowExportPackageDlg() {}
