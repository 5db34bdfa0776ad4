/*
 * Turns the data store's file and conversion errors into Russian messages for the user. A file
 * message starts with a head built from the action and the quoted file name. It then adds the
 * fault's sentence, the system's text for errno, or just a full stop. StoreErrorText picks the
 * builder by exception type and pairs the result with what() for the log.
 */
#include "ui/main/logic/error_messages.h"

#include "toolkit/error_text.h"

namespace {

std::string Quoted(const std::string& path) {
  // Only the file name is quoted, without its folder, as FileNameOnly gives it.
  return "\"" + FileNameOnly(path) + "\"";
}

// The reason as a sentence of its own, without the leading ": ".
std::string FaultReason(TFileFault fault, bool package) {
  switch (fault) {
    case TFileFault::None:
      return "";
    case TFileFault::LineBreak:
      return "значение содержит перевод строки.";
    case TFileFault::ByteOrderMark:
      return "первое значение начинается с символа U+FEFF.";
    case TFileFault::OntoItself:
      return "файл копируется сам в себя.";
    case TFileFault::BecameShorter:
      // A package that got shorter is worded as cut off mid-record, the same as the two cases
      // below.
      return package ? "он обрывается посреди записи." : "файл стал короче во время чтения.";
    case TFileFault::EndsInsideLength:
    case TFileFault::EndsInsideRecord:
      return "он обрывается посреди записи.";
    case TFileFault::NegativeLength:
      return "в нем записана отрицательная длина.";
    case TFileFault::OutsideCatalog:
      return "запись ведет за пределы каталога.";
    case TFileFault::NameLineBreak:
      return "имя записи содержит перевод строки.";
    case TFileFault::NameTooLong:
      return "имя записи слишком длинное.";
    case TFileFault::TemporaryName:
      return "запись названа как временный файл программы.";
    // Left empty because FileErrorMessage answers this fault before it ever gets here.
    case TFileFault::TeacherName:
      return "";
    case TFileFault::NotRegularFile:
      return "это не обычный файл.";
    case TFileFault::OtherCopyBusy:
      return "его сейчас изменяет другая копия программы.";
    case TFileFault::CatalogInUse:
      return "в ней сейчас работает другая копия программы.";
  }
  return "";
}

}  // namespace

std::string FileErrorMessage(const EFileError& e) {
  // The same words as the login and the teachers' dialogs say.
  if (e.Fault() == TFileFault::TeacherName) return "Недопустимое имя учителя";
  std::string head;
  switch (e.Action()) {
    case TFileAction::Unknown:
      // An unknown action gives a generic text with no file name and no reason.
      return "Не удалось выполнить действие с файлом.";
    case TFileAction::Read:
      head = "Не удалось прочитать файл " + Quoted(e.Path());
      break;
    case TFileAction::Write:
    case TFileAction::Create:
      head = "Не удалось сохранить файл " + Quoted(e.Path());
      break;
    case TFileAction::Copy:
      head = "Не удалось скопировать файл " + Quoted(e.Path());
      break;
    case TFileAction::Rename:
      // Names both folders; the second comes from the error's OtherPath.
      head = "Не удалось переименовать папку " + Quoted(e.Path()) + " в " +
             Quoted(e.Facts().OtherPath);
      break;
    case TFileAction::PackageDamaged:
      head = "Пакет " + Quoted(e.Path()) + " поврежден";
      break;
  }
  const bool package = e.Action() == TFileAction::PackageDamaged;
  // The fault is checked before errno. If both are set, the fault's sentence is used; errno alone
  // gives the system's text, and neither ends the head with a full stop.
  if (e.Fault() != TFileFault::None) return head + ": " + FaultReason(e.Fault(), package);
  if (e.Errno() != 0) return head + ": " + SystemErrorText(e.Errno());
  return head + ".";
}

std::string ConvertErrorMessage(const EConvertError& e) {
  const std::string value =
      "\"" + e.Value() + "\" не является " +
      (e.Kind() == TConvertKind::Boolean ? "логическим значением." : "целым числом.");
  // Without a path only the value is named. With a path the file is also called damaged.
  if (e.Path().empty()) return "Значение " + value;
  return "Файл " + Quoted(e.Path()) + " поврежден: значение " + value;
}

std::optional<TErrorText> StoreErrorText(const std::exception& e) {
  // File errors are tried before conversion errors. Any other exception gives nullopt, and the
  // caller handles it.
  if (const auto* file = dynamic_cast<const EFileError*>(&e))
    return TErrorText{FileErrorMessage(*file), file->what()};
  if (const auto* convert = dynamic_cast<const EConvertError*>(&e))
    return TErrorText{ConvertErrorMessage(*convert), convert->what()};
  return std::nullopt;
}
