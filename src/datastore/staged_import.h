#pragma once
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "datastore/errors.h"

// An import into a teacher's catalog that lands whole or not at all, and so
// never leaves a slide with the text of one version and the picture of the
// other. Its files are written into a hidden staging folder inside the
// catalog folder; then a journal beside it lists where each one goes.
// Putting the journal in place decides the import: before, nothing of it is
// visible, not even a folder it needs; after, every file is moved into place,
// by the import itself or, when it was cut off, by the next start of the
// program or the next import into that catalog. Both live inside the catalog
// folder, so a teacher renamed in the meantime takes them along.
//
// Their names are those of temporaries: the writer's process id tells whether
// the import is still going on (".zelmora-<pid>-<n>.import" holds the staged
// files, ".zelmora-<pid>-<n>.journal" lists them). When the catalog folder
// does not exist yet, the highest missing folder is first made under a hidden
// name of the same kind (".zelmora-<pid>-<n>.catalog"), and moving it into
// place is what decides the import.
//
// The journal is a line file: the number of files, then for each file the
// name of its staged copy in the staging folder and its path inside the
// catalog, in the order they are placed: slide by slide, each slide's
// attachments before the slide file.
class TStagedImport {
 public:
  // catalog: the teacher's catalog folder. Nothing is made before the first
  // file is staged.
  explicit TStagedImport(std::string catalog);
  TStagedImport(const TStagedImport&) = delete;
  TStagedImport& operator=(const TStagedImport&) = delete;
  // What was staged and never committed goes, and so does every folder made
  // for it.
  ~TStagedImport();

  // Throws EFileError, naming the file, when the file `name` (a path inside
  // the catalog) could not be moved into place: a file stands where it needs
  // a folder, or a folder where it goes, on disk or among the files staged.
  void RequirePlaceFor(const std::string& name) const;
  // The path to write the next staged file at, for the caller to create.
  // Throws EFileError.
  std::string NextStagedPath();
  // The file just written at NextStagedPath() is complete and goes to `name`.
  void Add(const std::string& name);

  // Makes every staged file durable, puts the journal in place and moves the
  // files into place, then makes that durable too. A file that cannot be
  // moved is dropped with the rest of its slide, the others are still placed,
  // and the first failure is thrown (EFileError) at the end. With nothing
  // staged, nothing happens.
  void Commit();

 private:
  void MakeStagingFolder();
  // The journal written whole under a hidden name, which is returned.
  std::string WriteJournal() const;
  void MoveStandInIntoPlace();

  std::string catalog_;
  std::string top_;                 // the highest missing folder of catalog_, when one was
  std::string stand_in_;            // its hidden stand-in
  std::string folder_;              // where staging and journal are: catalog_ or inside stand_in_
  std::string stem_;                // ".zelmora-<pid>-<n>"
  std::vector<std::string> names_;  // by staged file
  std::set<std::string, std::less<>> targets_, folders_;
  bool committed_ = false;
};

// True for the name of an import's journal.
bool IsImportJournalName(std::string_view name);

// Finishes the imports into the catalog folder that were cut off after their
// journal was put in place, and removes what imports cut off before that
// left there and in the folders above it (the teachers' folder and the data
// root). Imports of running processes, this one included, are left alone.
void FinishInterruptedImportsIn(const std::string& catalog);

// At start-up, before RemoveStaleTemporaries and before this process imports
// anything: the same for every teacher's catalog, taking even the imports
// named by this process's id for an earlier one's; and the hidden stand-ins
// of catalog folders that imports cut off left.
void FinishInterruptedImports();

// Why `name` cannot be a file's path inside a catalog, or None when it can:
// each part must be one plain name, so that the file lands in the folder the
// name says and nowhere else.
TFileFault CatalogNameFault(const std::string& name);
