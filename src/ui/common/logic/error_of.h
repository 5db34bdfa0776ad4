#pragma once
// A screen puts up all it can before an error of one of its parts is raised:
// the part's error is caught, the rest is done, and only then is the error
// passed on.
#include <exception>
#include <functional>

// Runs work and hands back the error it ended with (null for none).
inline std::exception_ptr ErrorOf(const std::function<void()>& work) {
  try {
    work();
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}
