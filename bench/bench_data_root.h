#pragma once
// The data root of a benchmark: the folder "source" beside the benchmark
// program. A benchmark that would resolve another one (the system's) stops
// before it touches anything.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "datastore/global_path.h"

inline const std::string& BenchDataRoot() {
  static const std::string root = [] {
    const std::string expected =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/source";
    if (GetGlobalPath() != expected) {
      std::fprintf(stderr,
                   "the data root is %s, not the one beside the benchmark; not touching it\n",
                   GetGlobalPath().c_str());
      std::exit(2);
    }
    return expected;
  }();
  return root;
}
