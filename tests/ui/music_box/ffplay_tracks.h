#pragma once
// Tracks for the music box tests, made with Debian's ffmpeg, and the ffplay
// children that play them, read from the running processes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/child_pids.h"
#include "support/relaunch.h"
#include "toolkit/process.h"

namespace zelmora::test {

// A mono 440 Hz tone of `seconds` as MP3, made once per name.
inline std::string MakeTone(const std::string& name, int seconds) {
  const std::string path = PrivateFolder() + "/" + name;
  if (std::filesystem::exists(path)) return path;
  TProcess ffmpeg;
  ffmpeg.Executable = "ffmpeg";
  ffmpeg.Parameters = {"-hide_banner",
                       "-y",
                       "-f",
                       "lavfi",
                       "-i",
                       "sine=frequency=440:duration=" + std::to_string(seconds),
                       "-ac",
                       "1",
                       "-ar",
                       "22050",
                       "-b:a",
                       "32k",
                       path};
  ffmpeg.Execute();
  EXPECT_EQ(ffmpeg.WaitOnExit(), 0) << "ffmpeg could not make " << name;
  return path;
}

// The running ffplay children of this process, by their arguments. Polls a
// moment without running the main loop, so no timer tick slips in; a child
// that was just forked shows ffplay's arguments once it has started it.
inline std::vector<std::vector<std::string>> FfplayChildren() {
  std::vector<std::vector<std::string>> found;
  for (pid_t pid : ChildPids()) {
    std::vector<std::string> args = CommandLineOf(pid);
    if (!args.empty() && std::filesystem::path(args[0]).filename() == "ffplay")
      found.push_back(args);
  }
  return found;
}

inline std::optional<std::vector<std::string>> OneFfplay() {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (std::chrono::steady_clock::now() < deadline) {
    auto children = FfplayChildren();
    if (children.size() == 1) return children[0];
    std::this_thread::sleep_for(5ms);
  }
  return std::nullopt;
}

// The value after `flag` in an argument list, empty when it is not there.
inline std::string ArgAfter(const std::vector<std::string>& args, const std::string& flag) {
  auto it = std::find(args.begin(), args.end(), flag);
  return it != args.end() && it + 1 != args.end() ? *(it + 1) : "";
}

}  // namespace zelmora::test
