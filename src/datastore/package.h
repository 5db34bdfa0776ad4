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
  // catalog, whose lengths overrun the package, or whose file could not be
  // put in place, ends the import with EFileError before anything of it is
  // written; the records before it are still written. The files land
  // together (see TStagedImport): cut off at any instant, the import leaves
  // every slide as it was or as the package has it, once the next start or
  // the next import into the catalog has finished what it decided.
  static void ImportPac(const std::string& TeacherName, const std::string& PackFileName);
};
