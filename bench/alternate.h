#pragma once
// Timing ours beside its anchor: `rounds` rounds, each running both, the one
// that goes first alternating from round to round; medians of what they give.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

// A count from the environment (ZELMORA_BENCH_ROUNDS and the like).
inline int EnvCount(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && std::atoi(v) > 0 ? std::atoi(v) : fallback;
}

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

inline void Alternate(int rounds, const std::function<void()>& ours,
                      const std::function<void()>& anchor) {
  for (int r = 0; r < rounds; ++r) {
    if (r % 2 == 0) {
      ours();
      anchor();
    } else {
      anchor();
      ours();
    }
  }
}

// Registration of a benchmark whose one iteration runs all its rounds and
// reports their median as the iteration's time.
inline void OneIterationOfRounds(benchmark::internal::Benchmark* b) {
  b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
}
