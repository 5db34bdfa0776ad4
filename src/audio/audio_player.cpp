#include "audio/audio_player.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "toolkit/process.h"

namespace {

// What a track counts as when its length cannot be measured.
constexpr std::int32_t kUnknownDuration = 120;

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

// Reads a number of seconds with "." as the decimal separator whatever the
// locale and rounds it half to even. Anything that is not a finite number
// fitting the result counts as no duration (0).
std::int32_t ParseSeconds(std::string_view text) {
  text = TrimBlanks(text);
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return 0;
  double whole = std::floor(value);
  const double fraction = value - whole;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
  if (whole < std::numeric_limits<std::int32_t>::min() ||
      whole > std::numeric_limits<std::int32_t>::max())
    return 0;
  return static_cast<std::int32_t>(whole);
}

}  // namespace

TAudioPlayer::TAudioPlayer()
    : FProcess(std::make_unique<TProcess>()), FHasFfplay(!FindExecutableOnPath("ffplay").empty()) {}

TAudioPlayer::~TAudioPlayer() {
  Stop();
}

std::int32_t TAudioPlayer::GetAudioDuration(const std::string& AFileName) {
  if (!FHasFfplay) return 0;
  std::int32_t result = 0;
  {
    // A process of its own, so a measurement never disturbs the player's
    // ffplay; its destructor reaps ffprobe on every way out.
    TProcess probe;
    probe.Executable = "ffprobe";
    probe.Parameters = {"-i", AFileName, "-show_entries", "format=duration",
                        "-v", "quiet",   "-of",           "csv=p=0"};
    probe.PipeOutput = true;
    probe.Execute();
    const std::string output = probe.ReadOutput();
    probe.WaitOnExit();
    if (!output.empty())
      result = ParseSeconds(std::string_view(output).substr(0, output.find('\n')));
  }
  if (result < 1) result = kUnknownDuration;
  return result;
}

void TAudioPlayer::Play(const std::string& AFileName) {
  Stop();
  FFileName = AFileName;
  FDuration = GetAudioDuration(AFileName);
  if (!FHasFfplay) return;
  FProcess->Executable = "ffplay";
  FProcess->Parameters = {"-nodisp", "-autoexit", "-volume", std::to_string(FVolume), "-vn"};
  if (FPosition > 0) {
    FProcess->Parameters.push_back("-ss");
    FProcess->Parameters.push_back(std::to_string(FPosition));
  }
  FProcess->Parameters.push_back(FFileName);
  FProcess->PipeOutput = false;
  FProcess->Execute();
  FIsPlaying = true;
}

void TAudioPlayer::Pause() {
  Stop();
}

void TAudioPlayer::Stop() {
  // Also releases a child that has already ended by itself.
  FProcess->Terminate();
  FIsPlaying = false;
}

void TAudioPlayer::RestartPlayback() {
  if (!FIsPlaying || FFileName.empty()) return;
  Play(FFileName);  // stops the running track first
}

void TAudioPlayer::SetVolume(std::int32_t AVolume) {
  FVolume = AVolume;
  RestartPlayback();
}

void TAudioPlayer::SetPosition(std::int32_t APosition) {
  FPosition = APosition;
  RestartPlayback();
}
