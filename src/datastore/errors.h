#pragma once
#include <stdexcept>
#include <string>

// What the text of an EConvertError should have held.
enum class TConvertKind { Integer, Boolean };

// Text that should hold an integer, a Boolean or a colour but does not.
// Besides its English text it keeps the value and, once a reader has added
// it, the file the value came from, so that the window can say both.
class EConvertError : public std::runtime_error {
 public:
  // "<value>" is not a valid integer (or boolean) value.
  EConvertError(TConvertKind kind, std::string value);
  // The same error, naming the file that held the value.
  EConvertError(const EConvertError& e, const std::string& path);

  TConvertKind Kind() const { return kind_; }
  const std::string& Value() const { return value_; }
  // The file the value was read from; empty when not known.
  const std::string& Path() const { return path_; }

 private:
  EConvertError(const std::string& text, TConvertKind kind, std::string value, std::string path);

  TConvertKind kind_;
  std::string value_;
  std::string path_;
};

// What was being done with the file when it failed.
enum class TFileAction {
  Unknown,  // an error known only by its text
  Read,
  Write,
  Create,
  Copy,
  Rename,          // a folder, to OtherPath
  PackageDamaged,  // the package read holds what no package may
};

// Why it failed when the system's error number does not say it.
enum class TFileFault {
  None,              // the error number says why (nothing is known when it is 0)
  LineBreak,         // a value to be written holds a line break
  ByteOrderMark,     // the first value to be written starts with U+FEFF
  OntoItself,        // a copy whose target is its source
  BecameShorter,     // the file got shorter while it was read
  EndsInsideLength,  // the package ends inside a length field
  EndsInsideRecord,  // the package ends inside a record
  NegativeLength,    // a package length is negative
  OutsideCatalog,    // a package record would be written outside the catalog
  NameLineBreak,     // a package record's name holds a line break
  NameTooLong,       // a package record's name is longer than any path may be
  TemporaryName,     // a package record is named as this program's temporary file
  TeacherName,       // a teacher's name that is no plain folder name (Path holds the name)
  NotRegularFile,    // a pipe, socket or device where a file was expected
  OtherCopyBusy,     // another copy of the program is changing the list
  CatalogInUse,      // another copy of the program works in the teacher's catalog
};

// The facts of a file error, from which both its English text and the
// user's text are made.
struct TFileFacts {
  TFileFacts() = default;
  TFileFacts(TFileAction action, std::string path, int err = 0, TFileFault fault = TFileFault::None,
             std::string otherPath = "")
      : Action(action),
        Path(std::move(path)),
        Errno(err),
        Fault(fault),
        OtherPath(std::move(otherPath)) {}

  TFileAction Action = TFileAction::Unknown;
  std::string Path;
  int Errno = 0;
  TFileFault Fault = TFileFault::None;
  std::string OtherPath;
};

// A file that cannot be created, written or read; what() is the English
// detail with the full path, for the log.
class EFileError : public std::runtime_error {
 public:
  // An error known only by its English text.
  explicit EFileError(const std::string& text) : std::runtime_error(text) {}
  // The text is made from the facts: "Cannot write file "<path>": <reason>".
  explicit EFileError(TFileFacts facts);
  // Facts with an English text of the caller's own.
  EFileError(TFileFacts facts, const std::string& text);

  const TFileFacts& Facts() const { return facts_; }
  TFileAction Action() const { return facts_.Action; }
  const std::string& Path() const { return facts_.Path; }
  int Errno() const { return facts_.Errno; }
  TFileFault Fault() const { return facts_.Fault; }

 private:
  TFileFacts facts_;
};
