// The program as the start-up benchmark runs it: never on an installation's
// data, always on the data root beside its own copy.
#include <string>

std::string SystemDataRoot() {
  return "/nonexistent/zelmora-bench";
}
