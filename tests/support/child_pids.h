#pragma once
// The children of this test process as the kernel sees them, so a test can
// check that nothing it started is left running or unreaped.
#include <sys/types.h>

#include <string>
#include <vector>

namespace zelmora::test {

// Ids of this process's children, zombies included.
std::vector<pid_t> ChildPids();
// The same for any process.
std::vector<pid_t> ChildPidsOf(pid_t parent);

// The arguments a process was started with, its program first; empty once
// it has gone.
std::vector<std::string> CommandLineOf(pid_t pid);

}  // namespace zelmora::test
