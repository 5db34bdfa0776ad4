#include "datastore/staged_import.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "datastore/file_descriptor.h"
#include "datastore/global_path.h"
#include "datastore/line_file.h"
#include "datastore/stale_temporaries.h"
#include "datastore/tema.h"

namespace {

constexpr std::string_view kStagingSuffix = ".import";
constexpr std::string_view kJournalSuffix = ".journal";
constexpr std::string_view kStandInSuffix = ".catalog";

std::string Staging(const std::string& stem) {
  return stem + std::string(kStagingSuffix);
}
std::string Journal(const std::string& stem) {
  return stem + std::string(kJournalSuffix);
}

// Makes everything written to the file system of folder durable at once:
// one sync however many files an import holds.
int SyncFileSystem(int folder) {
  return ::syncfs(folder) == 0 ? 0 : errno;
}
void SyncFileSystem(const std::string& folder) {
  const TFd dir = OpenFolder(folder);
  const int err = dir.get() < 0 ? errno : SyncFileSystem(dir.get());
  if (err != 0) throw EFileError({TFileAction::Write, folder, err});
}

// Makes a new hidden folder named as a temporary of this process in parent;
// returns the name without the suffix.
std::string MakeHiddenFolder(const std::string& parent, std::string_view suffix,
                             const std::string& reported) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string stem = std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-" +
                             std::to_string(counter++);
    if (MakeFolder(parent + "/" + stem + std::string(suffix))) return stem;
    if (errno != EEXIST) throw EFileError({TFileAction::Write, reported, errno});
  }
  throw EFileError({TFileAction::Write, reported, EEXIST});
}

// The highest folder of path that is missing, path itself included; "" when
// path exists.
std::string HighestMissing(const std::string& path) {
  if (DirectoryExists(path)) return "";
  std::string top = path;
  while (!DirectoryExists(ParentFolder(top))) top = ParentFolder(top);
  return top;
}

// The part of the last path component from its last "." on, or "".
std::string_view ExtensionOf(std::string_view path) {
  const auto dot = path.rfind('.');
  const auto slash = path.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return path.substr(dot);
}
bool IsSlideFile(std::string_view path) {
  const std::string_view ext = ExtensionOf(path);
  return ext == ".d" || ext == ".v";
}

// The slide a catalog file belongs to: a slide file's own path, the slide
// file that an attachment is named after, or the file itself for any other.
std::string_view SlideOf(std::string_view path) {
  const std::string_view ext = ExtensionOf(path);
  if (ext != ".jpg" && ext != ".g" && ext != ".mp3") return path;
  const std::string_view slide = path.substr(0, path.size() - ext.size());
  return IsSlideFile(slide) ? slide : path;
}

// Calls use with each folder above the file `name` (a path inside a catalog),
// the highest first.
template <class Use>
void ForEachFolderAbove(std::string_view name, Use use) {
  for (auto slash = name.find('/'); slash != std::string_view::npos;
       slash = name.find('/', slash + 1))
    use(name.substr(0, slash));
}

struct TEntry {
  std::string staged, target;
};

// The journal's files, or nothing when it is no journal this program wrote.
std::optional<std::vector<TEntry>> ReadJournal(const std::string& path) {
  TLines lines;
  try {
    lines = ReadLineFile(path);
  } catch (const EFileError&) {
    return std::nullopt;
  }
  if (lines.empty() || lines[0] != IntToStr(static_cast<std::int64_t>(lines.size() / 2)) ||
      lines.size() % 2 != 1)
    return std::nullopt;
  std::vector<TEntry> entries;
  for (std::size_t i = 1; i < lines.size(); i += 2) {
    const std::string& staged = lines[i];
    if (staged.empty() || staged.size() > 20 ||
        !std::all_of(staged.begin(), staged.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return std::nullopt;
    if (CatalogNameFault(lines[i + 1]) != TFileFault::None) return std::nullopt;
    entries.push_back({staged, lines[i + 1]});
  }
  return entries;
}

// Makes the missing folders of the file `target`, relative to dir, adding
// each one made to made; returns 0, or the error that stopped it.
int MakeFoldersFor(int dir, const std::string& target, std::vector<std::string>& made) {
  int err = 0;
  ForEachFolderAbove(target, [&](std::string_view folder) {
    if (err != 0) return;
    const std::string path(folder);
    if (MakeFolderAt(dir, path)) return made.push_back(path);
    struct stat st;
    if (errno != EEXIST)
      err = errno;
    else if (::fstatat(dir, path.c_str(), &st, 0) != 0 || !S_ISDIR(st.st_mode))
      err = ENOTDIR;
  });
  return err;
}

// Moves one slide's staged files into place, relative to the catalog folder
// dir. What an earlier try placed has no staged copy left. When a file
// cannot be placed, the slide's files after it are dropped, and the folders
// made for it go again where they stayed empty.
void PlaceSlide(int dir, const std::string& staging, const TEntry* first, const TEntry* last,
                const std::function<void(const std::string&, int)>& fail) {
  std::vector<std::string> waiting, targets;
  for (const TEntry* e = first; e != last; ++e) {
    std::string staged = staging + "/" + e->staged;
    if (::faccessat(dir, staged.c_str(), F_OK, AT_SYMLINK_NOFOLLOW) != 0) continue;
    waiting.push_back(std::move(staged));
    targets.push_back(e->target);
  }
  std::vector<std::string> made;
  bool failed = false;
  for (const auto& target : targets)
    if (const int err = MakeFoldersFor(dir, target, made); err != 0) {
      fail(target, err);
      failed = true;
      break;
    }
  std::size_t next = 0;  // the first file not placed
  for (; !failed && next < waiting.size(); ++next) {
    if (::renameat(dir, waiting[next].c_str(), dir, targets[next].c_str()) == 0) continue;
    const int err = errno;
    // Gone meanwhile: placed by another copy finishing the same import.
    if (err == ENOENT && ::faccessat(dir, waiting[next].c_str(), F_OK, AT_SYMLINK_NOFOLLOW) != 0)
      continue;
    fail(targets[next], err);
    failed = true;
    break;
  }
  if (!failed) return;
  for (std::size_t i = next; i < waiting.size(); ++i) ::unlinkat(dir, waiting[i].c_str(), 0);
  for (auto folder = made.rbegin(); folder != made.rend(); ++folder)
    ::unlinkat(dir, folder->c_str(), AT_REMOVEDIR);
}

// Removes a folder of plain files, relative to dir.
void RemoveFlatFolder(int dir, const std::string& name) {
  const int fd = ::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) {
    if (DIR* list = ::fdopendir(fd)) {
      while (const dirent* entry = ::readdir(list)) ::unlinkat(fd, entry->d_name, 0);
      ::closedir(list);
    } else {
      ::close(fd);
    }
  }
  ::unlinkat(dir, name.c_str(), AT_REMOVEDIR);
}

// Moves the files that the journal stem + ".journal" in catalog lists into
// place, slide by slide, makes that durable, then removes the journal and
// the staging folder. Works on the folder as it was opened, wherever it is
// moved meanwhile. Returns the first failure.
std::optional<EFileError> PlaceJournaledFiles(const std::string& catalog, const std::string& stem) {
  const TFd dir = OpenFolder(catalog);
  if (dir.get() < 0) return EFileError({TFileAction::Write, catalog, errno});
  std::optional<EFileError> failure;
  const auto fail = [&](const std::string& target, int err) {
    if (!failure) failure = EFileError({TFileAction::Write, catalog + "/" + target, err});
  };
  const std::string staging = Staging(stem);
  const std::vector<TEntry> entries =
      ReadJournal(catalog + "/" + Journal(stem)).value_or(std::vector<TEntry>{});
  for (auto first = entries.begin(); first != entries.end();) {
    const std::string_view slide = SlideOf(first->target);
    auto last = first + 1;
    while (last != entries.end() && SlideOf(last->target) == slide) ++last;
    PlaceSlide(dir.get(), staging, &*first, &*first + (last - first), fail);
    first = last;
  }
  if (const int err = SyncFileSystem(dir.get()); err != 0) {
    // The journal stays for the next start, which then finds nothing left
    // to move and removes it.
    fail(Journal(stem), err);
    return failure;
  }
  ::unlinkat(dir.get(), Journal(stem).c_str(), 0);
  RemoveFlatFolder(dir.get(), staging);
  return failure;
}

bool HasSuffix(std::string_view name, std::string_view suffix) {
  return name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
}

// Whether the writer of a temporary's name has ended; at start-up, this
// process's own id names an earlier process.
bool WriterEnded(std::string_view name, bool atStartUp) {
  const pid_t writer = TemporaryWriter(name);
  if (writer == 0) return false;
  if (writer == ::getpid()) return atStartUp;
  return !ProcessRuns(writer);
}

void FinishImportsIn(const std::string& catalog, bool atStartUp) {
  for (const auto& name : FolderEntries(catalog))
    if (IsImportJournalName(name) && WriterEnded(name, atStartUp) &&
        IsRegularFile(catalog + "/" + name))
      PlaceJournaledFiles(catalog, name.substr(0, name.size() - kJournalSuffix.size()));
  // Staging folders without a journal: their imports were cut off before
  // anything of them was decided.
  for (const auto& name : FolderEntries(catalog)) {
    if (!HasSuffix(name, kStagingSuffix) || !WriterEnded(name, atStartUp)) continue;
    const std::string stem = name.substr(0, name.size() - kStagingSuffix.size());
    if (!FileExists(catalog + "/" + Journal(stem))) DeleteTree(catalog + "/" + name);
  }
}

// Removes the hidden stand-ins of catalog folders in folder whose imports
// were cut off before they were decided.
void RemoveStandInsIn(const std::string& folder, bool atStartUp) {
  for (const auto& name : FolderEntries(folder))
    if (HasSuffix(name, kStandInSuffix) && WriterEnded(name, atStartUp))
      DeleteTree(folder + "/" + name);
}

}  // namespace

TFileFault CatalogNameFault(const std::string& name) {
  std::size_t start = 0;
  for (;;) {
    const auto slash = name.find('/', start);
    const std::string part(name, start, (slash == std::string::npos ? name.size() : slash) - start);
    if (!TTema::IsFolderName(part)) return TFileFault::OutsideCatalog;
    // A folder named with a line break could never hold a quiz whose result
    // is stored, and no line file may name it.
    if (HoldsLineBreak(part)) return TFileFault::NameLineBreak;
    // The next start-up would take it for a leftover and delete it.
    if (IsTemporaryName(part)) return TFileFault::TemporaryName;
    if (slash == std::string::npos) return TFileFault::None;
    start = slash + 1;
  }
}

bool IsImportJournalName(std::string_view name) {
  return HasSuffix(name, kJournalSuffix) && IsTemporaryName(name);
}

TStagedImport::TStagedImport(std::string catalog) : catalog_(std::move(catalog)) {}

TStagedImport::~TStagedImport() {
  if (committed_ || stem_.empty()) return;
  if (!stand_in_.empty())
    DeleteTree(stand_in_);
  else
    DeleteTree(folder_ + "/" + Staging(stem_));
}

void TStagedImport::RequirePlaceFor(const std::string& name) const {
  const std::string path = catalog_ + "/" + name;
  if (folders_.count(name) != 0) throw EFileError({TFileAction::Write, path, EISDIR});
  bool onDisk = DirectoryExists(catalog_);
  ForEachFolderAbove(name, [&](std::string_view folder) {
    if (targets_.count(folder) != 0) throw EFileError({TFileAction::Write, path, ENOTDIR});
    if (!onDisk) return;
    struct stat st;
    onDisk = ::stat((catalog_ + "/" + std::string(folder)).c_str(), &st) == 0;
    if (onDisk && !S_ISDIR(st.st_mode)) throw EFileError({TFileAction::Write, path, ENOTDIR});
  });
  if (onDisk && DirectoryExists(path)) throw EFileError({TFileAction::Write, path, EISDIR});
}

std::string TStagedImport::NextStagedPath() {
  if (stem_.empty()) MakeStagingFolder();
  return folder_ + "/" + Staging(stem_) + "/" + std::to_string(names_.size());
}

void TStagedImport::Add(const std::string& name) {
  names_.push_back(name);
  targets_.insert(name);
  ForEachFolderAbove(name, [&](std::string_view folder) { folders_.emplace(folder); });
}

void TStagedImport::MakeStagingFolder() {
  // Every writer makes the data root when it is missing.
  ForceDirectories(GetGlobalPath());
  top_ = HighestMissing(catalog_);
  if (top_.empty()) {
    folder_ = catalog_;
    stem_ = MakeHiddenFolder(folder_, kStagingSuffix, catalog_);
    return;
  }
  // No folder of the import may be seen before it is decided: the missing
  // ones are made under a hidden name, to be moved into place in one step.
  const std::string parent = ParentFolder(top_);
  stem_ = MakeHiddenFolder(parent, kStandInSuffix, catalog_);
  stand_in_ = parent + "/" + stem_ + std::string(kStandInSuffix);
  folder_ = stand_in_ + catalog_.substr(top_.size());
  ForceDirectories(folder_);
  if (!MakeFolder(folder_ + "/" + Staging(stem_)))
    throw EFileError({TFileAction::Write, catalog_, errno});
}

std::string TStagedImport::WriteJournal() const {
  // Slide by slide, in the order each slide first came; a slide's
  // attachments before its slide file, and every file in the order it came.
  std::map<std::string_view, std::size_t> firstOfSlide;
  for (std::size_t i = 0; i < names_.size(); ++i) firstOfSlide.emplace(SlideOf(names_[i]), i);
  std::vector<std::size_t> order(names_.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  const auto key = [&](std::size_t i) {
    const std::string_view slide = SlideOf(names_[i]);
    return std::make_pair(firstOfSlide.at(slide), slide == names_[i] && IsSlideFile(slide));
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
  TLines lines = {IntToStr(static_cast<std::int64_t>(names_.size()))};
  for (const std::size_t i : order) {
    lines.push_back(std::to_string(i));
    lines.push_back(names_[i]);
  }
  const std::string text = JoinLines(lines);

  // Written in the staging folder, so that it goes with it when the import
  // is cut off before the journal is in place.
  std::string temp;
  const int fd =
      CreateHiddenFileBeside(folder_ + "/" + Staging(stem_) + "/" + Journal(stem_), ".tmp", temp);
  std::string_view rest = text;
  int err = 0;
  while (!rest.empty() && err == 0) {
    const ssize_t n = ::write(fd, rest.data(), rest.size());
    if (n < 0 && errno != EINTR) err = errno;
    if (n > 0) rest.remove_prefix(static_cast<std::size_t>(n));
  }
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err != 0) {
    ::unlink(temp.c_str());
    throw EFileError({TFileAction::Write, catalog_, err});
  }
  return temp;
}

void TStagedImport::MoveStandInIntoPlace() {
  // Another copy may have made some of the missing folders meanwhile: then
  // the stand-in's part below them goes into place, or, once the catalog
  // folder itself stands, the staging folder and after it the journal.
  for (int attempt = 0;; ++attempt) {
    const std::string top = HighestMissing(catalog_);
    bool moved = false;
    if (top.empty()) {
      const std::string staging = "/" + Staging(stem_), journal = "/" + Journal(stem_);
      moved = RenameNoReplace(folder_ + staging, catalog_ + staging);
      if (moved && !RenameNoReplace(folder_ + journal, catalog_ + journal)) {
        DeleteTree(catalog_ + staging);
        moved = false;
      }
    } else if (top.compare(0, top_.size(), top_) == 0) {
      moved = RenameNoReplace(stand_in_ + top.substr(top_.size()), top);
    }
    if (moved) {
      committed_ = true;
      SyncFolder(top.empty() ? catalog_ : ParentFolder(top));
      break;
    }
    if (attempt == 8) throw EFileError({TFileAction::Write, catalog_, errno});
  }
  // What is left of the stand-in above the part that went into place.
  DeleteTree(stand_in_);
}

void TStagedImport::Commit() {
  if (names_.empty()) return;
  const std::string temp = WriteJournal();
  const std::string journal = folder_ + "/" + Journal(stem_);
  try {
    // One sync makes every staged file and the journal durable before
    // anything is renamed.
    SyncFileSystem(folder_);
    if (::rename(temp.c_str(), journal.c_str()) != 0)
      throw EFileError({TFileAction::Write, catalog_, errno});
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
  if (stand_in_.empty()) {
    committed_ = true;
    SyncFolder(catalog_);
  } else {
    MoveStandInIntoPlace();
  }
  if (auto failure = PlaceJournaledFiles(catalog_, stem_)) throw *failure;
}

void FinishInterruptedImportsIn(const std::string& catalog) {
  FinishImportsIn(catalog, false);
  const std::string teachers = ParentFolder(catalog);
  RemoveStandInsIn(teachers, false);
  RemoveStandInsIn(ParentFolder(teachers), false);
}

void FinishInterruptedImports() {
  const std::string root = GetGlobalPath();
  const std::string teachers = root + "/teacher";
  RemoveStandInsIn(root, true);
  RemoveStandInsIn(teachers, true);
  for (const auto& name : FolderEntries(teachers))
    if (!IsTemporaryName(name) && DirectoryExists(teachers + "/" + name))
      FinishImportsIn(teachers + "/" + name, true);
}
