#include "support/relaunch.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "datastore/global_path.h"

namespace fs = std::filesystem;

namespace zelmora::test {
namespace {
constexpr const char* kMarker = "ZELMORA_TEST_PRIVATE_FOLDER";

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "test relaunch: %s\n", what.c_str());
  std::_Exit(2);
}
}  // namespace

void RelaunchInPrivateFolder(int argc, char** argv) {
  if (const char* dir = std::getenv(kMarker);
      dir && fs::path(dir) == fs::read_symlink("/proc/self/exe").parent_path())
    return;

  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) Fail("cannot find the test program: " + ec.message());

  std::string templ = (fs::temp_directory_path() / "zelmora-test-XXXXXX").string();
  if (!mkdtemp(templ.data())) Fail("cannot make a temporary folder");
  fs::path copy = fs::path(templ) / self.filename();
  // A hard link is instant; across file systems fall back to a copy.
  if (link(self.c_str(), copy.c_str()) != 0) {
    fs::copy_file(self, copy, ec);
    if (ec) Fail("cannot copy the test program: " + ec.message());
  }

  setenv(kMarker, templ.c_str(), 1);
  std::vector<char*> args(argv, argv + argc);
  args.push_back(nullptr);
  execv(copy.c_str(), args.data());
  Fail("cannot start the copied test program");
}

std::string PrivateFolder() {
  return fs::read_symlink("/proc/self/exe").parent_path().string();
}

std::string DataRoot() {
  return PrivateFolder() + "/source";
}

std::string SystemDataRootForTests() {
  return PrivateFolder() + "/system/source";
}

void ClearDataRoot() {
  std::error_code ec;
  fs::remove_all(DataRoot(), ec);
}

}  // namespace zelmora::test

// Every test program links this definition in place of the data store's own:
// the system folder of a test run lies inside its private folder and exists
// only while a test makes it, so no test ever resolves an installation's data
// root, even on a machine that has one.
std::string SystemDataRoot() {
  return zelmora::test::SystemDataRootForTests();
}
