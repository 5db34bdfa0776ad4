#pragma once
#include <string>
#include <string_view>

// The data root's folder of one teacher's catalog. Throws EFileError for a
// name that is no single folder name (see TTema::IsFolderName).
std::string TeacherFolderPath(const std::string& TeacherName);
// A path inside some teacher's catalog folder, as it lies inside the catalog
// folder of TeacherName; any other path as it is. Throws as TeacherFolderPath.
std::string InTeacherCatalog(const std::string& path, const std::string& TeacherName);

// Topic and subtopic folders of a teacher's catalog, and the rule for every
// name that becomes a file or folder name. Never instantiated.
class TTema {
 public:
  TTema() = delete;

  // The characters that no file or folder name may hold.
  static constexpr std::string_view StopSymbols = "<>?*/\\:\"|";

  // Drops every stop symbol, then keeps the first 50 characters (UTF-8 code
  // points; a byte that starts no valid sequence counts as one character).
  static std::string TrimFileName(const std::string& fn);

  // The topic folder, or the subtopic folder when podtema is not empty.
  // Throws EFileError as TeacherFolderPath does.
  static std::string GetPath(const std::string& TeacherName, const std::string& tema,
                             const std::string& podtema);

  static bool Exists(const std::string& TeacherName, const std::string& tema,
                     const std::string& podtema);
  // Creates the folder with every missing folder above it; failure is ignored.
  static void Add(const std::string& TeacherName, const std::string& tema,
                  const std::string& podtema);
  // Deletes the folder with everything in it; failure is ignored.
  static void Delete(const std::string& TeacherName, const std::string& tema,
                     const std::string& podtema);
  // Renames the folder in one step; a missing source or an existing target
  // leaves everything as it was, silently.
  static void Rename(const std::string& TeacherName, const std::string& oldtema,
                     const std::string& oldpodtema, const std::string& ntema,
                     const std::string& npodtema);

  // True for a name that can stand for exactly one folder inside its parent:
  // not empty, not "." or "..", no "/" and no NUL byte.
  static bool IsFolderName(const std::string& name);
};
