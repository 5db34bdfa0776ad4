// An import or export killed at any instant leaves every file it touches
// either as it was or whole, and nothing visible besides; after the next
// start, an import's slides are all as they were or all the package's.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "datastore/package.h"
#include "datastore/staged_import.h"
#include "datastore/stale_temporaries.h"
#include "kill_child.h"
#include "support/relaunch.h"
#include "test_files.h"

namespace fs = std::filesystem;
using zelmora::test::DataRoot;
using zelmora::test::PutBytes;
using zelmora::test::ReadBytes;

namespace {

// A path with a part named as this program names its temporaries: the part
// itself, or anything in a folder so named.
bool IsTemporary(const fs::path& p) {
  for (const auto& part : p)
    if (part.string().rfind(".zelmora-", 0) == 0) return true;
  return false;
}

// The catalog's files by their path inside it, temporaries left out.
std::map<std::string, std::string> Files(const std::string& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    const fs::path name = fs::relative(e.path(), folder);
    if (e.is_regular_file() && !IsTemporary(name))
      out[name.string()] = ReadBytes(e.path().string());
  }
  return out;
}

int Temporaries(const std::string& folder) {
  int n = 0;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    n += IsTemporary(fs::relative(e.path(), folder));
  return n;
}

// What a new start of the program does before anything else.
void StartAgain() {
  FinishInterruptedImports();
  RemoveStaleTemporaries();
}

class PackageCrash : public ::testing::Test {
 protected:
  void SetUp() override {
    zelmora::test::ClearDataRoot();
    fs::remove_all(out_);
    fs::create_directories(out_);
    for (int s = 0; s < 24; ++s) {
      const std::string slide =
          "Тема " + std::to_string(s % 3) + (s % 2 ? "/Подтема/" : "/") + std::to_string(s) + ".v";
      new_[slide] = "2\n0\nвопрос " + std::to_string(s) + "\n\n\n\n\n\n-1\n0\n0\n0\n0\n";
      new_[slide + ".jpg"] = std::string(150000 + s, static_cast<char>('a' + s));
      old_[slide] = "1\n0\nстарый\n\n\n\n\n\n0\n0\n0\n0\n0\n";
      old_[slide + ".jpg"] = std::string(7000, 'o');
    }
    for (const auto& [name, bytes] : new_) PutBytes(Catalog("A") + "/" + name, bytes);
    TPackage::ExportPac("A", Package());
    package_ = ReadBytes(Package());
  }

  static std::string Catalog(const std::string& t) { return DataRoot() + "/teacher/" + t; }
  std::string Package() const { return out_ + "/catalog.pac"; }

  // Runs work over and over in a child and kills it after a random pause of
  // up to three runs.
  void KillAtRandom(const std::function<void()>& work, std::chrono::microseconds run) {
    std::uniform_int_distribution<long> pause(0, 3 * run.count() + 100);
    ASSERT_TRUE(zelmora::test::KillWhileRepeating(work, std::chrono::microseconds(pause(random_))))
        << "the child stopped on its own";
  }

  static std::chrono::microseconds Time(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 start);
  }

  const std::string out_ = zelmora::test::PrivateFolder() + "/out";
  std::map<std::string, std::string> new_, old_;
  std::string package_;
  const unsigned seed_ = std::random_device{}();
  std::mt19937 random_{seed_};
};

// Whenever the kill comes, every file is old or whole; and once the program
// has started again, every slide is: the whole catalog is as it was or as the
// package has it, with nothing hidden left over.
TEST_F(PackageCrash, AKilledImportLeavesEachFileOldOrWholeAndTheNextStartEverySlide) {
  SCOPED_TRACE("seed " + std::to_string(seed_));
  const auto run =
      Time([] { TPackage::ImportPac("C", zelmora::test::PrivateFolder() + "/out/catalog.pac"); });
  int renewed = 0;
  for (int round = 0; round < 30; ++round) {
    fs::remove_all(Catalog("B"));
    for (const auto& [name, bytes] : old_) PutBytes(Catalog("B") + "/" + name, bytes);
    KillAtRandom([&] { TPackage::ImportPac("B", Package()); }, run);

    const auto files = Files(Catalog("B"));
    ASSERT_EQ(files.size(), new_.size()) << "round " << round;
    for (const auto& [name, bytes] : files) {
      ASSERT_TRUE(bytes == old_.at(name) || bytes == new_.at(name))
          << "round " << round << ": " << name << " is cut (" << bytes.size() << " bytes)";
    }
    StartAgain();
    const auto after = Files(Catalog("B"));
    int renewedFiles = 0;
    for (const auto& [name, bytes] : after) renewedFiles += bytes == new_.at(name);
    ASSERT_TRUE(after == old_ || after == new_)
        << "round " << round << ": " << renewedFiles << " of " << new_.size()
        << " files are the package's after the next start";
    ASSERT_EQ(Temporaries(DataRoot()), 0) << "round " << round;
    renewed += after == new_;
  }
  EXPECT_GT(renewed, 0);
}

TEST_F(PackageCrash, AKilledExportLeavesThePackageAbsentOrWholeAndNothingVisibleBeside) {
  SCOPED_TRACE("seed " + std::to_string(seed_));
  const std::string target = out_ + "/again.pac";
  const auto run = Time([&] { TPackage::ExportPac("A", target); });
  int whole = 0;
  for (int round = 0; round < 30; ++round) {
    fs::remove(target);
    KillAtRandom([&] { TPackage::ExportPac("A", target); }, run);
    if (fs::exists(target)) {
      ASSERT_TRUE(ReadBytes(target) == package_) << "round " << round << ": the package is cut";
      ++whole;
    }
    for (const auto& e : fs::directory_iterator(out_)) {
      const std::string name = e.path().filename().string();
      if (name != "catalog.pac" && name != "again.pac") {
        ASSERT_TRUE(IsTemporary(e.path())) << name;
      }
    }
  }
  EXPECT_GT(whole, 0);
}

}  // namespace
