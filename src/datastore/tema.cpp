#include "datastore/tema.h"

#include "datastore/errors.h"
#include "datastore/global_path.h"
#include "datastore/line_file.h"

namespace {

constexpr size_t kMaxNameCharacters = 50;

// Length of the UTF-8 sequence starting at text[pos]; 1 for a byte that does
// not start a complete, valid sequence, so such bytes are kept one by one.
size_t CharacterLength(const std::string& text, size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  size_t length = lead < 0x80           ? 1
                  : (lead >> 5) == 0x6  ? 2
                  : (lead >> 4) == 0xE  ? 3
                  : (lead >> 3) == 0x1E ? 4
                                        : 0;
  if (length <= 1 || pos + length > text.size()) return 1;
  for (size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) return 1;
  return length;
}

// A topic, and a subtopic when one is given, that name folders of their own.
bool AreFolderNames(const std::string& TeacherName, const std::string& tema,
                    const std::string& podtema) {
  return TTema::IsFolderName(TeacherName) && TTema::IsFolderName(tema) &&
         (podtema.empty() || TTema::IsFolderName(podtema));
}

}  // namespace

std::string TeacherFolderPath(const std::string& TeacherName) {
  // "..", "." or "" would name the data root or the teachers' folder itself,
  // and "a/b" another teacher's folder: no such name has a catalog.
  if (!TTema::IsFolderName(TeacherName))
    throw EFileError({TFileAction::Unknown, TeacherName, 0, TFileFault::TeacherName});
  return GetGlobalPath() + "/teacher/" + TeacherName;
}

std::string InTeacherCatalog(const std::string& path, const std::string& TeacherName) {
  const std::string teachers = GetGlobalPath() + "/teacher/";
  if (!path.starts_with(teachers)) return path;
  const auto slash = path.find('/', teachers.size());
  if (slash == std::string::npos) return path;
  return TeacherFolderPath(TeacherName) + path.substr(slash);
}

std::string TTema::TrimFileName(const std::string& fn) {
  std::string result;
  size_t characters = 0;
  for (size_t pos = 0; pos < fn.size() && characters < kMaxNameCharacters;) {
    const size_t length = CharacterLength(fn, pos);
    if (!(length == 1 && StopSymbols.find(fn[pos]) != std::string_view::npos)) {
      result.append(fn, pos, length);
      ++characters;
    }
    pos += length;
  }
  return result;
}

bool TTema::IsFolderName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
}

std::string TTema::GetPath(const std::string& TeacherName, const std::string& tema,
                           const std::string& podtema) {
  std::string path = TeacherFolderPath(TeacherName) + "/" + tema;
  if (!podtema.empty()) path += "/" + podtema;
  return path;
}

bool TTema::Exists(const std::string& TeacherName, const std::string& tema,
                   const std::string& podtema) {
  return DirectoryExists(GetPath(TeacherName, tema, podtema));
}

void TTema::Add(const std::string& TeacherName, const std::string& tema,
                const std::string& podtema) {
  if (!AreFolderNames(TeacherName, tema, podtema)) return;
  ForceDirectories(GetPath(TeacherName, tema, podtema));
}

void TTema::Delete(const std::string& TeacherName, const std::string& tema,
                   const std::string& podtema) {
  // A name such as "" or ".." would widen the delete to the whole catalog or
  // beyond it.
  if (!AreFolderNames(TeacherName, tema, podtema)) return;
  const std::string path = GetPath(TeacherName, tema, podtema);
  if (DirectoryExists(path)) DeleteTree(path);
}

void TTema::Rename(const std::string& TeacherName, const std::string& oldtema,
                   const std::string& oldpodtema, const std::string& ntema,
                   const std::string& npodtema) {
  if (!AreFolderNames(TeacherName, oldtema, oldpodtema) ||
      !AreFolderNames(TeacherName, ntema, npodtema))
    return;
  RenameNoReplace(GetPath(TeacherName, oldtema, oldpodtema), GetPath(TeacherName, ntema, npodtema));
}
