// The data store's failures as the user reads them: in Russian, the file
// named without its folder; the full path and the English detail go to the
// log (standard error).
#include "ui/main/logic/error_messages.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "datastore/errors.h"
#include "datastore/file_copy.h"
#include "datastore/line_file.h"
#include "datastore/package.h"
#include "datastore/package_records.h"
#include "datastore/slide.h"
#include "datastore/tema.h"
#include "datastore/test_files.h"
#include "support/relaunch.h"
#include "toolkit/guard.h"

namespace fs = std::filesystem;
using zelmora::test::DataRoot;
using zelmora::test::Length;
using zelmora::test::PutBytes;
using zelmora::test::Record;

namespace {

// Each test starts from a cleared data root with an empty work folder, sends every message the
// reporter shows into shown_ instead of the screen, and turns on StoreErrorText as the translator;
// TearDown puts back whatever reporter and translator were set before.
class StoreErrorMessages : public testing::Test {
 protected:
  void SetUp() override {
    zelmora::test::ClearDataRoot();
    dir_ = DataRoot() + "/work";
    fs::create_directories(dir_);
    // The lambda holds this, so the old reporter must be restored before the fixture is destroyed,
    // or a later report would write into a vector that is gone.
    oldReporter_ = SetErrorReporter([this](const std::string& m) { shown_.push_back(m); });
    oldTranslator_ = SetErrorTranslator(StoreErrorText);
  }
  // Restoring both hooks keeps tests that run after this fixture from reporting through it or
  // seeing its Russian translation.
  void TearDown() override {
    SetErrorReporter(oldReporter_);
    SetErrorTranslator(oldTranslator_);
  }

  std::string dir_;
  // Holds every message the reporter received, in order; the table test clears it before each
  // case.
  std::vector<std::string> shown_;
  TErrorReporter oldReporter_;
  TErrorTranslator oldTranslator_;
};

// Table-driven: each case makes one failure inside Guarded. It must end with false, exactly one
// shown message equal to the expected Russian text, no data-root folder in that text, and the full
// path somewhere in standard error.
TEST_F(StoreErrorMessages, EveryFailureIsShownInRussianWithTheFileNameAndLoggedWithItsPath) {
  const std::string pac = dir_ + "/Уроки.pac";
  // Writes a package whose first record, "Т/first.d", is well formed and then appends the faulty
  // bytes, so the fault is met after a good record. The import goes to teacher "B".
  auto import = [&](const std::string& bytes) {
    PutBytes(pac, Record("Т/first.d", "1\n") + bytes);
    TPackage::ImportPac("B", pac);
  };
  const struct {
    const char* what;
    std::function<void()> fail;
    std::string shown;
    std::string logged;  // the full path the log names
  } cases[] = {
      {"a slide file where a folder is",
       [&] {
         fs::create_directories(dir_ + "/Итоги.d");
         // The target path already exists as a folder, so saving the line file fails with the
         // system's "is a directory" text.
         WriteLineFile(dir_ + "/Итоги.d", {"1"});
       },
       "Не удалось сохранить файл \"Итоги.d\": Это каталог", dir_ + "/Итоги.d"},
      {"a line file in a folder that is a file",
       [&] {
         PutBytes(dir_ + "/plain", "x");
         // The parent of the target is a regular file, which gives "not a directory".
         WriteLineFile(dir_ + "/plain/teachers", {"1"});
       },
       "Не удалось сохранить файл \"teachers\": Это не каталог", dir_ + "/plain/teachers"},
      {"a value with a line break", [&] { WriteLineFile(dir_ + "/students", {"a\nb"}); },
       "Не удалось сохранить файл \"students\": значение содержит перевод строки.",
       dir_ + "/students"},
      {"a file that cannot be read", [&] { ReadLineFile(dir_); },
       "Не удалось прочитать файл \"work\": Это каталог", dir_},
      {"a missing file", [&] { ReadLineFile(dir_ + "/нет.d"); },
       "Не удалось прочитать файл \"нет.d\": Нет такого файла или каталога", dir_ + "/нет.d"},
      {"a bad number in a slide",
       [&] {
         // The second line holds "x" where the slide is expected to hold an integer; the empty
         // lines after it pad out the rest of the file.
         PutBytes(DataRoot() + "/teacher/A/Т/Итоги.d", "1\nx\n" + std::string(11, '\n'));
         TSlide s;
         s.LoadFromFile("A", "Т", "", "Итоги", ".d");
       },
       "Файл \"Итоги.d\" поврежден: значение \"x\" не является целым числом.",
       DataRoot() + "/teacher/A/Т/Итоги.d"},
      {"a slide with megabytes where a number belongs",
       [&] {
         // A two-million-character value: the expected message keeps only the first 40 characters
         // followed by an ellipsis, so the box never carries the whole value.
         PutBytes(DataRoot() + "/teacher/A/Т/Итоги.d",
                  std::string(2000000, 'x') + "\n" + std::string(12, '\n'));
         TSlide s;
         s.LoadFromFile("A", "Т", "", "Итоги", ".d");
       },
       "Файл \"Итоги.d\" поврежден: значение \"" + std::string(40, 'x') +
           "…\" не является целым числом.",
       DataRoot() + "/teacher/A/Т/Итоги.d"},
      {"a pipe given as the package",
       [&] {
         ::mkfifo((dir_ + "/pipe.pac").c_str(), 0600);
         // A named pipe sits where the package should be; the import is expected to refuse it as
         // not a regular file.
         TPackage::ImportPac("B", dir_ + "/pipe.pac");
       },
       "Не удалось прочитать файл \"pipe.pac\": это не обычный файл.", dir_ + "/pipe.pac"},
      {"a track copy from a missing track",
       [&] { CopyFileWhole(dir_ + "/песня.mp3", dir_ + "/copy.mp3"); },
       "Не удалось прочитать файл \"песня.mp3\": Нет такого файла или каталога",
       dir_ + "/песня.mp3"},
      {"a track copy into a folder that is a file",
       [&] {
         PutBytes(dir_ + "/a.mp3", "ID3");
         PutBytes(dir_ + "/file", "x");
         // The destination's parent is a regular file, so the copy fails on the write side and
         // names the destination.
         CopyFileWhole(dir_ + "/a.mp3", dir_ + "/file/b.mp3");
       },
       "Не удалось сохранить файл \"b.mp3\": Это не каталог", dir_ + "/file/b.mp3"},
      {"a track copied onto itself",
       [&] {
         PutBytes(dir_ + "/a.mp3", "ID3");
         // "/./a.mp3" is the same file spelled another way. The copy is still caught as one onto
         // itself, and the log names the source path.
         CopyFileWhole(dir_ + "/a.mp3", dir_ + "/./a.mp3");
       },
       "Не удалось скопировать файл \"a.mp3\": файл копируется сам в себя.", dir_ + "/a.mp3"},
      {"a package cut inside a record", [&] { import(Length(9) + "Т/x"); },
       "Пакет \"Уроки.pac\" поврежден: он обрывается посреди записи.", pac},
      {"a package cut inside a length", [&] { import(Length(5).substr(0, 3)); },
       "Пакет \"Уроки.pac\" поврежден: он обрывается посреди записи.", pac},
      {"a package with a negative length", [&] { import(Length(-5) + "Т/a.d" + Length(1) + "x"); },
       "Пакет \"Уроки.pac\" поврежден: в нем записана отрицательная длина.", pac},
      {"a package record outside the catalog", [&] { import(Record("../Чужой/x.d", "x")); },
       "Пакет \"Уроки.pac\" поврежден: запись ведет за пределы каталога.", pac},
      {"a package record name with a line break", [&] { import(Record("Т\n/a.v", "x")); },
       "Пакет \"Уроки.pac\" поврежден: имя записи содержит перевод строки.", pac},
      {"a teacher named as no folder", [&] { TTema::Exists("..", "Т", ""); },
       "Недопустимое имя учителя", "\"..\""},
      {"a package record with an overlong name",
       [&] { import(Record("Т/" + std::string(4096, 'a') + ".d", "x")); },
       "Пакет \"Уроки.pac\" поврежден: имя записи слишком длинное.", pac},
      {"a package record named as a temporary file",
       [&] { import(Record("Т/.zelmora-99-1.part", "x")); },
       "Пакет \"Уроки.pac\" поврежден: запись названа как временный файл программы.", pac},
      {"a package slide starting with two byte-order marks",
       [&] { import(Record("Т/b.d", "\xEF\xBB\xBF\xEF\xBB\xBFx\n")); },
       "Пакет \"Уроки.pac\" поврежден.", pac},
      {"a package record where a folder is",
       [&] {
         // A folder already sits where the record would be written under teacher B, so the import
         // fails when saving that record, not when parsing it.
         fs::create_directories(DataRoot() + "/teacher/B/Т/a.d");
         import(Record("Т/a.d", "x\n"));
       },
       "Не удалось сохранить файл \"a.d\": Это каталог", DataRoot() + "/teacher/B/Т/a.d"},
      {"a package written into a missing folder",
       [&] {
         PutBytes(DataRoot() + "/teacher/A/Т/a.d", "1\n");
         // Exports teacher A's single slide into a folder that does not exist; the failure names
         // the package file, not the folder.
         TPackage::ExportPac("A", dir_ + "/нет/Уроки.pac");
       },
       "Не удалось сохранить файл \"Уроки.pac\": Нет такого файла или каталога",
       dir_ + "/нет/Уроки.pac"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture lives across the whole loop, so messages from the previous case must be dropped
    // first.
    shown_.clear();
    testing::internal::CaptureStderr();
    // Guarded is expected to catch the failure, report it once and return false.
    const bool ok = Guarded(c.fail);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ok);
    // ASSERT rather than EXPECT, so shown_[0] is never read when nothing was reported.
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0], c.shown);
    // The box names no folder; the log keeps the full path.
    EXPECT_EQ(shown_[0].find(DataRoot()), std::string::npos);
    // The captured log is printed when the check fails, to show what it named instead.
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
  }
}

// Code that catches an error itself to go on reports it the same way.
TEST_F(StoreErrorMessages, ReportedExceptionsAreTranslatedAndOthersKeepTheirText) {
  // A rename error carries both paths; the expected text names only the folders "A" and "B".
  ReportException(EFileError({TFileAction::Rename, dir_ + "/A", 0, TFileFault::None, dir_ + "/B"}));
  // An error made from free English text is shown as the generic file-action message, not its own
  // words.
  ReportException(EFileError("Cannot do it"));
  ReportException(EConvertError(TConvertKind::Boolean, "да"));
  // An exception that is not one of the store's own errors keeps its text as it is.
  ReportException(std::runtime_error("Сбой"));
  // For a user error only the first text is shown; "detail" is not.
  ReportException(EUserError("Текст", "detail"));
  EXPECT_EQ(shown_, (std::vector<std::string>{
                        "Не удалось переименовать папку \"A\" в \"B\".",
                        "Не удалось выполнить действие с файлом.",
                        "Значение \"да\" не является логическим значением.",
                        "Сбой",
                        "Текст",
                    }));
}

}  // namespace
