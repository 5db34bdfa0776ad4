#include "ui/music_box/music_box_area.h"

#include <glibmm/main.h>

#include "audio/audio_player.h"
#include "controls/gbutton.h"
#include "controls/gprogressbar.h"
#include "datastore/line_file.h"
#include "datastore/student_victorina.h"
#include "datastore/teachers.h"
#include "datastore/tema.h"
#include "toolkit/guard.h"
#include "toolkit/image_list.h"
#include "toolkit/label.h"
#include "toolkit/timer.h"
#include "ui/common/round_button.h"
#include "ui/common/tool_pictures.h"
#include "ui/layout/logic/layout.h"
#include "ui/music_box/logic/music_box_time.h"
#include "ui/shell/window.h"

namespace {

// The play button's pictures.
constexpr int kPlayImage = 0;
constexpr int kPauseImage = 1;
constexpr int kStopImage = 2;

std::unique_ptr<TGProgressBar> MakeSlider(TWinControl& client, const char* name, int progress) {
  auto g = std::make_unique<TGProgressBar>();
  g->Name = name;
  g->SetParent(&client);
  g->SetBounds(0, 0, 100, 32);
  g->SetProgress(progress);
  g->Hide();
  return g;
}

}  // namespace

TMusicBoxArea::TMusicBoxArea(TMainWindow& w, TWinControl& host, TGButton& ToolMusicGB,
                             TChooseTrack ChooseTrack)
    : w_(w), choose_track_(std::move(ChooseTrack)) {
  TWinControl& client = host;
  GMusicBoxIL = std::make_unique<TImageList>(110, 110);
  AddMusicBoxPictures(*GMusicBoxIL);

  MusicPlayGB = RoundButton(client, kMusicPlaySize, kMusicPlaySize, kMusicPlaySize);
  MusicPlayGB->Name = "MusicPlayGB";
  MusicPlayGB->SetImages(GMusicBoxIL.get());
  MusicPlayGB->SetImageIndex(kPlayImage);
  MusicPlayGB->OnClick = [this](TObject*) { MusicPlayGBClick(); };

  MusicPositionGPB = MakeSlider(client, "MusicPositionGPB", 0);
  MusicPositionGPB->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) {
    MusicPositionGPBMouseDown(b, s, x, y);
  };
  MusicPositionGPB->OnMouseMove = [this](TObject*, TShiftState s, int x, int y) {
    MusicPositionGPBMouseMove(s, x, y);
  };
  MusicVolumeGPB = MakeSlider(client, "MusicVolumeGPB", 80);
  MusicVolumeGPB->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) {
    MusicVolumeGPBMouseDown(b, s, x, y);
  };
  MusicVolumeGPB->OnMouseMove = [this](TObject*, TShiftState s, int x, int y) {
    MusicVolumeGPBMouseMove(s, x, y);
  };

  MusicTimeL = std::make_unique<TLabel>();
  MusicTimeL->Name = "MusicTimeL";
  MusicTimeL->SetParent(&client);
  MusicTimeL->Font().Color = clWhite;
  MusicTimeL->Font().Style = fsBold;
  MusicTimeL->SetCaption("00:00 / 00:00");
  MusicTimeL->SetBounds(0, 0, 150, 15);
  MusicTimeL->Hide();

  MusicTimer = std::make_unique<TTimer>();
  MusicTimer->SetInterval(1000);
  MusicTimer->OnTimer = [this](TObject*) { MusicTimerTimer(); };
  ToolMusicGB.OnClick = [this](TObject*) { ToolMusicGBClick(); };
}

TMusicBoxArea::~TMusicBoxArea() {
  restart_.disconnect();
}

TMainState& TMusicBoxArea::S() const {
  return w_.WorkState();
}

TAudioPlayer* TMusicBoxArea::Player() const {
  return S().AudioPlayer.get();
}

void TMusicBoxArea::SetMusicTimeLabel(std::int32_t ct, std::int32_t dur) {
  MusicTimeL->SetCaption(MusicTimeText(ct, dur));
}

void TMusicBoxArea::EnableMusicButtons(bool en) {
  MusicPlayGB->SetEnabled(en);
  MusicPositionGPB->SetEnabled(en);
  MusicVolumeGPB->SetEnabled(en);
  MusicTimeL->SetEnabled(en);
}

void TMusicBoxArea::LoadMP3(const std::string& filename) {
  auto& s = S();
  // stat follows a symbolic link, so a link counts by its target.
  if (filename.empty() || !FileExists(filename)) {
    s.SlideMP3FileName.clear();
    duration_ = 0;
    EnableMusicButtons(false);
    MusicStop();
    return;
  }
  s.SlideMP3FileName = filename;
  EnableMusicButtons(true);
  Player()->SetVolume(MusicVolumeGPB->Progress());
  MusicTimer->SetEnabled(false);
  AudioPlayerCurrentTime = 0;
  MusicPositionGPB->SetProgress(0);
  duration_ = Player()->GetAudioDuration(s.SlideMP3FileName);
  SetMusicTimeLabel(0, duration_);
  MusicPlayGB->SetImageIndex(kPlayImage);
}

void TMusicBoxArea::LoadSlideTrack(const std::string& SlideTrack, bool Authoring) {
  if (Authoring && track_chosen_) {
    LoadMP3(S().SlideMP3FileName);
    return;
  }
  track_chosen_ = false;
  LoadMP3(SlideTrack);
}

void TMusicBoxArea::MusicStop() {
  if (TAudioPlayer* p = Player()) {
    if (p->IsPlaying()) p->Stop();
    SettleVolume();
  }
  MusicTimer->SetEnabled(false);
  AudioPlayerCurrentTime = 0;
  MusicPositionGPB->SetProgress(0);
  SetMusicTimeLabel(0, 0);
  MusicPlayGB->SetImageIndex(kStopImage);
}

void TMusicBoxArea::ToolMusicGBClick() {
  MusicStop();
  std::string file;
  // On cancel the previous track stays loaded, stopped.
  if (!choose_track_ || !choose_track_(file)) return;
  LoadMP3(file);
  // Kept for the slide being made or edited only: a track tried while
  // browsing is not a new slide's track.
  const auto& s = S();
  track_chosen_ = (s.SlideMaking || s.SlideEditing) && !s.SlideMP3FileName.empty();
}

void TMusicBoxArea::FollowTeacher() {
  // A track lies in its teacher's catalog folder, which another copy of the
  // program may have renamed since the slide was shown: the logged-in
  // teacher's, or the running quiz's teacher's.
  auto& s = S();
  if (s.UserType == utTeacher) w_.FollowLoggedInUser();
  if (s.UserType != utStudent || !s.StudentVictorina->Begining) return;
  s.Teachers->Reload();
  s.SlideMP3FileName = InTeacherCatalog(s.SlideMP3FileName,
                                        s.Teachers->CatalogNameOf(s.StudentVictorina->TeacherID));
}

void TMusicBoxArea::MusicPlayGBClick() {
  auto& s = S();
  if (s.SlideMP3FileName.empty()) {
    MusicStop();
    return;
  }
  TAudioPlayer& p = *Player();
  if (p.IsPlaying()) {
    // Pausing is stopping; the count stays, and play goes on from it.
    p.Pause();
    SettleVolume();
    MusicTimer->SetEnabled(false);
    MusicPlayGB->SetImageIndex(kPlayImage);
    return;
  }
  FollowTeacher();
  p.SetPosition(AudioPlayerCurrentTime);
  p.Play(s.SlideMP3FileName);
  // Also when nothing started (no ffplay): the next tick finds the player's
  // duration of 0 reached and stops the box.
  MusicTimer->SetEnabled(true);
  MusicPlayGB->SetImageIndex(kPauseImage);
}

void TMusicBoxArea::Seek() {
  AudioPlayerCurrentTime = SeekSeconds(MusicPositionGPB->Progress(), duration_);
  if (Player()->IsPlaying())
    RequestRestart();
  else
    Player()->SetPosition(AudioPlayerCurrentTime);
  SetMusicTimeLabel(AudioPlayerCurrentTime, duration_);
}

void TMusicBoxArea::ChangeVolume() {
  if (Player()->IsPlaying())
    RequestRestart();
  else
    Player()->SetVolume(MusicVolumeGPB->Progress());
}

void TMusicBoxArea::MusicPositionGPBMouseDown(TMouseButton, TShiftState, int, int) {
  Seek();
}

void TMusicBoxArea::MusicPositionGPBMouseMove(TShiftState Shift, int, int) {
  if (Shift & ssLeft) Seek();
}

void TMusicBoxArea::MusicVolumeGPBMouseDown(TMouseButton, TShiftState, int, int) {
  ChangeVolume();
}

void TMusicBoxArea::MusicVolumeGPBMouseMove(TShiftState Shift, int, int) {
  if (Shift & ssLeft) ChangeVolume();
}

void TMusicBoxArea::MusicTimerTimer() {
  TAudioPlayer* p = Player();
  if (!p) {
    // The window is going away.
    MusicTimer->SetEnabled(false);
    return;
  }
  if (AudioPlayerCurrentTime < p->Duration()) {
    ++AudioPlayerCurrentTime;
    MusicPositionGPB->SetProgress(PlayedPercent(AudioPlayerCurrentTime, p->Duration()));
    SetMusicTimeLabel(AudioPlayerCurrentTime, p->Duration());
  } else {
    MusicStop();
  }
}

// A restart measures the track and starts ffplay anew, which blocks the
// window for a while; a drag sends many moves a second. The restart runs
// when no input is waiting, so the moves that came during one restart only
// leave the last slider positions for the next.
void TMusicBoxArea::RequestRestart() {
  if (restart_.connected()) return;
  restart_ = Glib::signal_idle().connect(sigc::mem_fun(*this, &TMusicBoxArea::RestartAtCount),
                                         Glib::PRIORITY_DEFAULT_IDLE);
}

bool TMusicBoxArea::RestartAtCount() {
  restart_.disconnect();
  Guarded([this] {
    TAudioPlayer* p = Player();
    if (!p) return;
    const auto& s = S();
    const int volume = MusicVolumeGPB->Progress();
    if (!p->IsPlaying() || s.SlideMP3FileName.empty()) {
      p->SetVolume(volume);
      return;
    }
    // The track is opened anew: where his catalog lies now.
    FollowTeacher();
    // Stopped first, so that the two settings restart nothing on their own.
    // The track goes on from the counted second the label shows, not from
    // where this playback began.
    p->Stop();
    p->SetVolume(volume);
    p->SetPosition(AudioPlayerCurrentTime);
    p->Play(s.SlideMP3FileName);
  });
  return false;
}

void TMusicBoxArea::SettleVolume() {
  if (!restart_.connected()) return;
  restart_.disconnect();
  Player()->SetVolume(MusicVolumeGPB->Progress());
}

void TMusicBoxArea::PlaceControls(const TRect& Box) {
  const TMusicBoxPlaces p = MusicBoxPlaces(Box, MusicVolumeGPB->Height(),
                                           MusicPositionGPB->Height(), MusicTimeL->Height());
  MusicVolumeGPB->SetBoundsRect(p.MusicVolumeGPB);
  MusicPositionGPB->SetBoundsRect(p.MusicPositionGPB);
  MusicPlayGB->SetBoundsRect(p.MusicPlayGB);
  MusicPlayGB->SetRadius(kMusicPlaySize);
  MusicTimeL->SetLeft(p.MusicTimeL.X);
  MusicTimeL->SetTop(p.MusicTimeL.Y);
}

void TMusicBoxArea::SetControlsVisible(bool v) {
  for (TControl* c :
       {static_cast<TControl*>(MusicVolumeGPB.get()),
        static_cast<TControl*>(MusicPositionGPB.get()), static_cast<TControl*>(MusicPlayGB.get()),
        static_cast<TControl*>(MusicTimeL.get())})
    c->SetVisible(v);
}
