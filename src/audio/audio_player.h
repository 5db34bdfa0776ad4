#pragma once
// Plays one audio file at a time through FFmpeg's ffplay and measures
// durations through ffprobe. It knows no elapsed time and does not notice
// the end of a track: its owner counts seconds and stops it.

#include <cstdint>
#include <memory>
#include <string>

class TProcess;

class TAudioPlayer {
 public:
  // Looks for ffplay on PATH once; without it nothing is ever played or
  // measured, silently.
  TAudioPlayer();
  // Stops a playing track.
  virtual ~TAudioPlayer();
  TAudioPlayer(const TAudioPlayer&) = delete;
  TAudioPlayer& operator=(const TAudioPlayer&) = delete;

  // Whole seconds, rounded half to even; 120 when ffprobe gives nothing
  // usable or at most half a second; 0 without ffplay. Throws EProcess when
  // ffprobe cannot be started.
  std::int32_t GetAudioDuration(const std::string& AFileName);

  // Stops, measures the file, then starts ffplay from Position at Volume
  // without waiting for it. Throws what GetAudioDuration throws, before
  // anything plays.
  void Play(const std::string& AFileName);
  // The same as Stop; Position stays, so the owner resumes from its count.
  void Pause();
  // Ends a running ffplay and waits for it; IsPlaying becomes false.
  void Stop();
  // Store the value (no range check) and restart a playing track with it.
  void SetVolume(std::int32_t AVolume);
  void SetPosition(std::int32_t APosition);

  std::int32_t Volume() const { return FVolume; }
  std::int32_t Position() const { return FPosition; }
  std::int32_t Duration() const { return FDuration; }
  // Stays true after ffplay has reached the end by itself, until stopped.
  bool IsPlaying() const { return FIsPlaying; }

 private:
  void RestartPlayback();

  std::unique_ptr<TProcess> FProcess;
  std::int32_t FVolume = 50;
  std::string FFileName;
  std::int32_t FPosition = 0;
  std::int32_t FDuration = 0;
  bool FIsPlaying = false;
  // Found on PATH at construction; without it the player stays silent.
  bool FHasFfplay = false;
};
