#include "datastore/global_path.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "datastore/line_file.h"
#include "support/relaunch.h"

namespace {

TEST(GlobalPathTest, InTestsTheSystemFolderIsPrivateAndTheDataRootIsBesideTheProgram) {
  const std::string system = SystemDataRoot();
  EXPECT_NE(system, "/var/lib/zelmora/source");
  EXPECT_EQ(system.rfind(zelmora::test::PrivateFolder() + "/", 0), 0u) << system;
  ASSERT_FALSE(DirectoryExists(system));
  EXPECT_EQ(GetGlobalPath(), zelmora::test::DataRoot());
  EXPECT_NE(GetGlobalPath().back(), '/');
}

TEST(GlobalPathTest, TheSystemFolderTakesOverAtTheVeryNextCallWhileItExists) {
  const std::string system = SystemDataRoot();
  // This case makes and deletes the system folder: only ever a private one.
  ASSERT_EQ(system.rfind(zelmora::test::PrivateFolder() + "/", 0), 0u) << system;
  ForceDirectories(system);
  EXPECT_EQ(GetGlobalPath(), system);
  DeleteTree(system);
  EXPECT_EQ(GetGlobalPath(), zelmora::test::DataRoot());

  // A link to a folder counts as well.
  const std::string real = zelmora::test::PrivateFolder() + "/real-root";
  ForceDirectories(real);
  ForceDirectories(ParentFolder(system));
  ASSERT_EQ(symlink(real.c_str(), system.c_str()), 0);
  EXPECT_EQ(GetGlobalPath(), system);
  DeleteTree(system);
  DeleteTree(real);
  EXPECT_EQ(GetGlobalPath(), zelmora::test::DataRoot());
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
