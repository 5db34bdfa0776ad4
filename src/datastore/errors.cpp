/*
 * Builds the English text of the data store's two exceptions. Both public EConvertError
 * constructors end in the private one, so kind, shortened value and path are set in one place.
 * EFileError's facts constructor composes its text from action, path, fault and error number
 * through FileText.
 */
#include "datastore/errors.h"

#include <cstring>

namespace {

std::string ConvertText(TConvertKind kind, const std::string& value) {
  return "\"" + value + "\" is not a valid " +
         (kind == TConvertKind::Boolean ? "boolean" : "integer") + " value";
}

// A damaged file may hold a line of megabytes where a number belongs: the
// error keeps only its start, which is all a message can show.
std::string CutValue(const std::string& value) {
  constexpr std::size_t kShown = 40;  // characters
  std::size_t chars = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if ((static_cast<unsigned char>(value[i]) & 0xC0) == 0x80) continue;
    // Only lead bytes are counted, so the cut falls on a character boundary: text of 41 or more
    // characters stops after the 40th and gets an ellipsis, while exactly 40 are kept whole.
    if (chars++ == kShown) return value.substr(0, i) + "…";
  }
  return value;
}

std::string Quoted(const std::string& path) {
  return "\"" + path + "\"";
}

// The English words for a fault ("" for None).
std::string FileFaultText(TFileFault fault) {
  // Every enumerator has a case, so the trailing return is reached only for a value outside the
  // enumeration.
  switch (fault) {
    case TFileFault::None:
      return "";
    case TFileFault::LineBreak:
      return "a value holds a line break";
    case TFileFault::ByteOrderMark:
      return "its first value starts with U+FEFF";
    case TFileFault::OntoItself:
      return "it would be copied onto itself";
    case TFileFault::BecameShorter:
      return "it became shorter while it was read";
    case TFileFault::EndsInsideLength:
      return "it ends inside a length";
    case TFileFault::EndsInsideRecord:
      return "it ends inside a record";
    case TFileFault::NegativeLength:
      return "a length is negative";
    case TFileFault::OutsideCatalog:
      return "a record would be written outside the catalog";
    case TFileFault::NameLineBreak:
      return "a record's name holds a line break";
    case TFileFault::NameTooLong:
      return "a record's name is longer than 4096 bytes";
    case TFileFault::TemporaryName:
      return "a record is named as a temporary file";
    case TFileFault::TeacherName:
      return "it is not one plain folder name";
    case TFileFault::NotRegularFile:
      return "it is not a regular file";
    case TFileFault::OtherCopyBusy:
      return "another copy of the program is changing it";
    case TFileFault::CatalogInUse:
      return "another copy of the program is working in it";
  }
  return "";
}

std::string FileText(const TFileFacts& f) {
  // A teacher-name fault has its own sentence, since Path then holds a name rather than a file and
  // Action plays no part.
  if (f.Fault == TFileFault::TeacherName)
    return "Cannot use " + Quoted(f.Path) +
           " as a teacher's catalog folder: " + FileFaultText(f.Fault);
  std::string text;
  switch (f.Action) {
    case TFileAction::PackageDamaged:
      text = "Cannot read package " + Quoted(f.Path);
      break;
    case TFileAction::Rename:
      text = "Cannot rename folder " + Quoted(f.Path) + " to " + Quoted(f.OtherPath);
      break;
    // Read, Create and Copy have their own verbs; every other action, Unknown included, reads
    // "write".
    default: {
      const char* verb = f.Action == TFileAction::Read     ? "read"
                         : f.Action == TFileAction::Create ? "create"
                         : f.Action == TFileAction::Copy   ? "copy"
                                                           : "write";
      text = std::string("Cannot ") + verb + " file " + Quoted(f.Path);
    }
  }
  // A fault wins over the error number, so a fault with a nonzero Errno shows only the fault's
  // words; with neither, the text ends after the path.
  if (f.Fault != TFileFault::None) return text + ": " + FileFaultText(f.Fault);
  if (f.Errno != 0) return text + ": " + std::strerror(f.Errno);
  return text;
}

}  // namespace

EConvertError::EConvertError(TConvertKind kind, std::string value)
    : EConvertError(ConvertText(kind, CutValue(value)), kind, CutValue(value), "") {}

EConvertError::EConvertError(const EConvertError& e, const std::string& path)
    : EConvertError(std::string(e.what()) + " in file " + Quoted(path), e.kind_, e.value_, path) {}

EConvertError::EConvertError(const std::string& text, TConvertKind kind, std::string value,
                             std::string path)
    : std::runtime_error(text), kind_(kind), value_(std::move(value)), path_(std::move(path)) {}

EFileError::EFileError(TFileFacts facts) : EFileError(facts, FileText(facts)) {}

EFileError::EFileError(TFileFacts facts, const std::string& text)
    : std::runtime_error(text), facts_(std::move(facts)) {}
