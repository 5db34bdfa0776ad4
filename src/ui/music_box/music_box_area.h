#pragma once
// The music box: the content area of an audio slide. A round play/pause/stop
// button, the time label, a seek slider and a volume slider, all working on
// the window's one audio player. The player knows no elapsed time, so the box
// counts the position itself, one second per tick of MusicTimer, and stops
// the player when the count reaches the track's duration.
#include <sigc++/connection.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "toolkit/types.h"
#include "ui/shell/area.h"

class TGButton;
class TGProgressBar;
class TImageList;
class TLabel;
class TTimer;
class TWinControl;
class TAudioPlayer;
class TMainWindow;
struct TMainState;

class TMusicBoxArea : public TArea {
 public:
  // The open dialog: the chosen file's full path, or false when the user
  // cancels.
  using TChooseTrack = std::function<bool(std::string& FileName)>;

  // The controls go onto host, the window's client area, over its music box
  // shape; ToolMusicGB, the tool column's track button, chooses the track.
  TMusicBoxArea(TMainWindow& w, TWinControl& host, TGButton& ToolMusicGB, TChooseTrack ChooseTrack);
  ~TMusicBoxArea() override;
  TMusicBoxArea(const TMusicBoxArea&) = delete;
  TMusicBoxArea& operator=(const TMusicBoxArea&) = delete;

  // Pictures of the play button: 0 play, 1 pause, 2 stop (110 x 110).
  std::unique_ptr<TImageList> GMusicBoxIL;
  std::unique_ptr<TGButton> MusicPlayGB;
  std::unique_ptr<TLabel> MusicTimeL;
  std::unique_ptr<TGProgressBar> MusicPositionGPB;  // seek, percent of the track
  std::unique_ptr<TGProgressBar> MusicVolumeGPB;    // 0..100, 80 at start
  std::unique_ptr<TTimer> MusicTimer;               // 1000 ms, off at start
  // The count of played seconds, which the player itself does not know.
  std::int32_t AudioPlayerCurrentTime = 0;

  // Loads a track (full path, may be empty): an existing file enables the
  // controls and shows 00:00 and its duration; an empty or missing one
  // leaves the box without a track, its controls disabled. Stops nothing:
  // the callers stop the box first.
  void LoadMP3(const std::string& filename);
  // Stops the player and the count; the loaded track stays, and play then
  // starts it from the beginning. Also ends the start-up sound.
  void MusicStop();
  void SetMusicTimeLabel(std::int32_t ct, std::int32_t dur);
  // Loads the track of the audio slide being shown. While the slide is made
  // or edited, a track chosen for it with the tool button stays loaded
  // instead, so that showing the slide again (after a window resize) keeps
  // the teacher's choice for the save.
  void LoadSlideTrack(const std::string& SlideTrack, bool Authoring);
  // The slide on screen is no longer made or edited: a chosen track is
  // forgotten.
  void ForgetChosenTrack() { track_chosen_ = false; }
  // Places the controls inside the box's frame Box; shows or hides them.
  void PlaceControls(const TRect& Box);
  void SetControlsVisible(bool v);

  void ToolMusicGBClick();
  void MusicPlayGBClick();
  void MusicPositionGPBMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  void MusicPositionGPBMouseMove(TShiftState Shift, int X, int Y);
  void MusicVolumeGPBMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  void MusicVolumeGPBMouseMove(TShiftState Shift, int X, int Y);
  void MusicTimerTimer();

  // The loaded track's duration in whole seconds, as LoadMP3 measured it.
  std::int32_t MusicDuration() const { return duration_; }
  // A seek or volume change during playback waits for its restart.
  bool RestartPending() const { return restart_.connected(); }

  // A change of mode hides the box: a track must not play on where nobody
  // can stop it (the end of a quiz on an audio question, for one).
  void HideForMode() override { MusicStop(); }

 private:
  TAudioPlayer* Player() const;
  // Before a track is opened: the logged-in teacher's entry, or the running
  // quiz's teacher's, is taken again, so that the track is played from his
  // catalog as it is named now. Throws as TMainWindow::FollowLoggedInUser
  // does, or as the list's reading does; nothing plays then.
  void FollowTeacher();
  void EnableMusicButtons(bool en);
  void Seek();
  void ChangeVolume();
  // Playback is restarted once the window has handled the mouse moves that
  // are waiting, so a drag never leaves a train of restarts behind it.
  void RequestRestart();
  bool RestartAtCount();
  // Hands the player a volume still waiting for its restart, once the
  // player has stopped (so nothing restarts then).
  void SettleVolume();

  TMainState& S() const;

  TMainWindow& w_;
  TChooseTrack choose_track_;
  std::int32_t duration_ = 0;
  bool track_chosen_ = false;  // SlideMP3FileName came from the tool button
  sigc::connection restart_;
};
