#include "datastore/line_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>

#include "datastore/errors.h"
#include "datastore/file_descriptor.h"

std::string ParentFolder(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

int CreateHiddenFileBeside(const std::string& path, const std::string& suffix, std::string& temp) {
  static std::atomic<unsigned> counter{0};
  const std::string folder = ParentFolder(path);
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    // The name's length does not grow with the target's, so a target whose
    // name is as long as the file system allows can still be written.
    temp = folder + "/" + std::string(kTemporaryPrefix) + std::to_string(getpid()) + "-" +
           std::to_string(counter++) + suffix;
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) throw EFileError({TFileAction::Create, path, errno});
  return fd;
}

std::string FinalLinkTarget(const std::string& path) {
  std::string target = path;
  // As many links as the system itself follows.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX), '\0');
    const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
    if (n <= 0) break;
    link.resize(static_cast<std::size_t>(n));
    target = link.front() == '/' ? link : ParentFolder(target) + "/" + link;
  }
  return target;
}

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

int OpenFileToRead(const std::string& path, std::uint64_t* size) {
  // Non-blocking, so that opening a pipe returns at once; the kind of file is
  // then checked on what was opened, not on a name that may change meanwhile.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw EFileError({TFileAction::Read, path, errno});
  struct stat st {};
  const int err = ::fstat(fd, &st) == 0 ? 0 : errno;
  if (err != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    if (err != 0) throw EFileError({TFileAction::Read, path, err});
    if (S_ISDIR(st.st_mode)) throw EFileError({TFileAction::Read, path, EISDIR});
    throw EFileError({TFileAction::Read, path, 0, TFileFault::NotRegularFile});
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (size) *size = static_cast<std::uint64_t>(st.st_size);
  return fd;
}

void RequireFileToRead(const std::string& path) {
  ::close(OpenFileToRead(path));
}

void ReadFileInPieces(const std::string& path, const std::function<void(std::string_view)>& take) {
  const int fd = OpenFileToRead(path);
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      throw EFileError({TFileAction::Read, path, err});
    }
    try {
      take(std::string_view(buf, static_cast<size_t>(n)));
    } catch (...) {
      ::close(fd);
      throw;
    }
  }
  ::close(fd);
}

std::string ReadWholeFile(const std::string& path) {
  std::string data;
  ReadFileInPieces(path, [&data](std::string_view piece) { data.append(piece); });
  return data;
}

bool StartsWithByteOrderMark(std::string_view text) {
  return text.substr(0, 3) == kByteOrderMark;
}

std::string WithoutLeadingByteOrderMark(const std::string& text) {
  std::string_view rest = text;
  while (StartsWithByteOrderMark(rest)) rest.remove_prefix(kByteOrderMark.size());
  return std::string(rest);
}

TLines ReadLineFile(const std::string& path) {
  const std::string data = ReadWholeFile(path);

  size_t pos = StartsWithByteOrderMark(data) ? kByteOrderMark.size() : 0;
  TLines lines;
  while (pos < data.size()) {
    size_t end = data.find_first_of("\r\n", pos);
    if (end == std::string::npos) {
      lines.push_back(data.substr(pos));
      break;
    }
    lines.push_back(data.substr(pos, end - pos));
    pos = end + 1;
    if (data[end] == '\r' && pos < data.size() && data[pos] == '\n') ++pos;
  }
  return lines;
}

bool HoldsLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

void RequireOneLine(const std::string& path, std::string_view value) {
  if (HoldsLineBreak(value)) throw EFileError({TFileAction::Write, path, 0, TFileFault::LineBreak});
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

void WriteLineFile(const std::string& path, const TLines& lines) {
  for (const auto& line : lines) RequireOneLine(path, line);
  // The reader skips a byte-order mark at the start, so the first value would
  // not read back as it was written.
  if (!lines.empty() && StartsWithByteOrderMark(lines.front()))
    throw EFileError({TFileAction::Write, path, 0, TFileFault::ByteOrderMark});
  WriteFileAtomically(path, JoinLines(lines));
}

std::string JoinLines(const TLines& lines) {
  std::string text;
  for (const auto& line : lines) (text += line) += '\n';
  return text;
}

namespace {

// Writes the bytes to a new hidden file in target's folder, synced and
// closed, and returns its name; on failure nothing is left and the error
// names path, the file the user knows.
std::string WriteHiddenFile(const std::string& path, const std::string& target,
                            std::string_view bytes) {
  std::string temp;
  const int fd = CreateHiddenFileBeside(target, ".tmp", temp);
  bool ok = WriteAll(fd, bytes);
  int err = ok ? 0 : errno;
  if (ok && ::fsync(fd) != 0) ok = false, err = errno;
  if (::close(fd) != 0 && ok) ok = false, err = errno;
  if (!ok) {
    ::unlink(temp.c_str());
    throw EFileError({TFileAction::Write, path, err});
  }
  return temp;
}

// Replaces target, the final target of the link chain at path (path itself
// when it is no link), whose folder must exist; errors name path.
void WriteOverTarget(const std::string& path, const std::string& target, std::string_view bytes) {
  const std::string temp = WriteHiddenFile(path, target, bytes);
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    throw EFileError({TFileAction::Write, path, err});
  }
  SyncFolder(ParentFolder(target));
}

}  // namespace

std::string WriteHiddenFileBeside(const std::string& path, std::string_view bytes) {
  return WriteHiddenFile(path, path, bytes);
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  // A link stays a link: its target is what gets replaced.
  const std::string target = FinalLinkTarget(path);
  ForceDirectories(ParentFolder(target));
  WriteOverTarget(path, target, bytes);
}

void WriteFileAtomicallyInExistingFolder(const std::string& path, std::string_view bytes) {
  WriteOverTarget(path, FinalLinkTarget(path), bytes);
}

std::int32_t StrToInt(const std::string& text) {
  auto fail = [&]() { return EConvertError(TConvertKind::Integer, text); };
  size_t pos = text.find_first_not_of(" \t");
  if (pos == std::string::npos) throw fail();
  bool negative = false;
  if (text[pos] == '-' || text[pos] == '+') negative = text[pos++] == '-';
  int base = 10;
  if (pos < text.size() && text[pos] == '$') base = 16, ++pos;
  if (pos >= text.size()) throw fail();
  // from_chars takes no sign of its own here, so "--1" and "-+1" fail.
  if (text[pos] == '-' || text[pos] == '+') throw fail();

  std::uint64_t magnitude = 0;
  const char* first = text.data() + pos;
  const char* last = text.data() + text.size();
  auto [end, ec] = std::from_chars(first, last, magnitude, base);
  if (ec != std::errc() || end != last) throw fail();

  if (base == 16) {
    // Hexadecimal covers the full 32 bits, so colours such as $FFFFFFFF read.
    if (magnitude > 0xFFFFFFFFull) throw fail();
    auto bits = static_cast<std::uint32_t>(magnitude);
    if (negative) bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
  }
  if (negative) {
    if (magnitude > 2147483648ull) throw fail();
    return static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
  }
  if (magnitude > 2147483647ull) throw fail();
  return static_cast<std::int32_t>(magnitude);
}

bool StrToBool(const std::string& text) {
  if (SameTextIgnoringCase(text, "true")) return true;
  if (SameTextIgnoringCase(text, "false")) return false;
  try {
    return StrToInt(text) != 0;
  } catch (const EConvertError&) {
    throw EConvertError(TConvertKind::Boolean, text);
  }
}

std::string IntToStr(std::int64_t value) {
  char buf[24];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  (void)ec;
  return std::string(buf, end);
}

std::string BoolToStr(bool value) {
  return value ? "-1" : "0";
}

std::string Trim(const std::string& text) {
  auto blank = [](unsigned char c) { return c <= ' '; };
  size_t first = 0, last = text.size();
  while (first < last && blank(text[first])) ++first;
  while (last > first && blank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool IsRegularFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool MakeFolderAt(int dir, const std::string& path) {
  if (::mkdirat(dir, path.c_str(), 0777) != 0) return false;
  // Made inside a folder that a group shares (one with the set-group-ID bit,
  // as a data root prepared for several system users is, so that the new
  // folder inherits both), it is made writable by the group too: every
  // user's copy of the program must be able to write in it.
  struct stat st;
  if (::fstatat(dir, path.c_str(), &st, 0) == 0 && (st.st_mode & S_ISGID) != 0 &&
      (st.st_mode & S_IRWXG) != S_IRWXG)
    ::fchmodat(dir, path.c_str(), (st.st_mode & 07777) | S_IRWXG, 0);
  return true;
}

bool MakeFolder(const std::string& path) {
  return MakeFolderAt(AT_FDCWD, path);
}

std::string ForceDirectories(const std::string& path) {
  if (path.empty() || DirectoryExists(path)) return {};
  // One copy of the path, cut at each "/" in turn: time and memory grow with
  // the path's length, however many folders it names.
  std::string prefix = path;
  std::string made;
  auto make = [&](std::size_t end) {
    prefix[end] = '\0';
    const bool ok = MakeFolder(prefix.c_str());
    const int err = errno;
    if (end < path.size()) prefix[end] = '/';
    if (ok && made.empty()) made = path.substr(0, end);
    return ok || err == EEXIST;
  };
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    // Below a folder that could not be made, nothing can be.
    if (path[slash - 1] != '/' && !make(slash)) return made;
  }
  make(path.size());
  return made;
}

void RemoveFoldersMade(const std::string& folder, const std::string& top) {
  if (top.empty() || folder.compare(0, top.size(), top) != 0) return;
  if (folder.size() > top.size() && folder[top.size()] != '/') return;
  std::string path = folder;
  while (path.size() > top.size()) {
    ::rmdir(path.c_str());
    path.resize(path.rfind('/'));
  }
  ::rmdir(top.c_str());
}

bool RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the no-replace flag: check first, then rename.
  struct stat st;
  if (::lstat(to.c_str(), &st) == 0) return false;
  return ::rename(from.c_str(), to.c_str()) == 0;
}

void SyncFolder(const std::string& folder) {
  const TFd dir = OpenFolder(folder);
  if (dir.get() >= 0) ::fsync(dir.get());
}

std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return names;
  while (dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(dir);
  return names;
}

std::vector<std::string> FilesMatching(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> names;
  for (auto& name : FolderEntries(folder)) {
    if (::fnmatch(pattern.c_str(), name.c_str(), 0) != 0) continue;
    if (DirectoryExists(folder + "/" + name)) continue;
    names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

void DeleteTree(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return;
  if (S_ISDIR(st.st_mode)) {
    for (const auto& name : FolderEntries(path)) DeleteTree(path + "/" + name);
    ::rmdir(path.c_str());
  } else {
    ::unlink(path.c_str());
  }
}
