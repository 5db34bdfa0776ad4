#pragma once
#include <string>

namespace zelmora::test {

// Runs this test program again from a private temporary folder, so that the
// data root beside the program file ("<folder>/source") belongs to this
// process alone. Returns only in the relaunched process (or when relaunching
// is impossible, which aborts the test run).
void RelaunchInPrivateFolder(int argc, char** argv);

// The private folder the process runs from, and its data root.
std::string PrivateFolder();
std::string DataRoot();
// The folder that stands for the system data root in test programs; it does
// not exist unless a test makes it.
std::string SystemDataRootForTests();

// Removes the data root with everything in it, so a test starts empty.
void ClearDataRoot();

}  // namespace zelmora::test
