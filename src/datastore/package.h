#pragma once
#include <string>

// A teacher's whole catalog as one package file: a run of records, each the
// file's path inside the catalog and its content, both preceded by their
// length as a signed 64-bit little-endian integer. Never instantiated.
class TPackage {
 public:
  TPackage() = delete;

  // Packs the slide files (".d", ".v") and their attachments (".g", ".jpg",
  // ".mp3") of the teacher's topics and subtopics into PackFileName, which
  // is replaced whole or not at all. Does nothing when the teacher has no
  // catalog folder. Throws EFileError.
  static void ExportPac(const std::string& TeacherName, const std::string& PackFileName);

  // Writes every record of PackFileName into the catalog of TeacherName,
  // creating folders and replacing files of the same name. Does nothing when
  // the package does not exist. A record whose name would lead outside the
  // catalog, or whose lengths overrun the package, ends the import with
  // EFileError before anything of it is written; earlier records stay.
  static void ImportPac(const std::string& TeacherName, const std::string& PackFileName);
};
