#include "datastore/global_path.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "datastore/line_file.h"
#include "support/relaunch.h"

namespace {

TEST(GlobalPathTest, InTestsTheDataRootIsSourceBesideTheProgram) {
  if (DirectoryExists("/var/lib/zelmora/source")) GTEST_SKIP() << "system data root present";
  EXPECT_EQ(GetGlobalPath(), zelmora::test::DataRoot());
  EXPECT_NE(GetGlobalPath().back(), '/');
}

TEST(GlobalPathTest, ChoosesTheFixedFolderOnlyWhileItExists) {
  const std::string base = zelmora::test::PrivateFolder();
  const std::string fixed = base + "/fixed/source";
  // The fallback is returned whether that folder exists or not.
  EXPECT_EQ(GlobalPathFrom(fixed, "/opt/app/run"), "/opt/app/source");

  ForceDirectories(fixed);
  EXPECT_EQ(GlobalPathFrom(fixed, "/opt/app/run"), fixed);
  DeleteTree(base + "/fixed");
  EXPECT_EQ(GlobalPathFrom(fixed, "/opt/app/run"), "/opt/app/source");

  // A link to a folder counts; a plain file does not.
  ForceDirectories(base + "/real");
  ForceDirectories(base + "/fixed");
  ASSERT_EQ(symlink((base + "/real").c_str(), fixed.c_str()), 0);
  EXPECT_EQ(GlobalPathFrom(fixed, "/opt/app/run"), fixed);
  DeleteTree(fixed);
  WriteFileAtomically(fixed, "not a folder");
  EXPECT_EQ(GlobalPathFrom(fixed, "/opt/app/run"), "/opt/app/source");
  DeleteTree(base + "/fixed");
  DeleteTree(base + "/real");
}

}  // namespace
