#include "datastore/package.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "datastore/errors.h"
#include "datastore/line_file.h"
#include "datastore/tema.h"

namespace {

constexpr std::size_t kChunk = std::size_t{1} << 20;

// The part of the last path component from its last "." on, or "".
std::string ExtensionOf(const std::string& path) {
  const auto dot = path.rfind('.');
  const auto slash = path.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return path.substr(dot);
}

// Slide and graph files travel as lines; pictures and tracks as bytes.
bool IsLineFile(const std::string& ext) {
  return ext == ".d" || ext == ".v" || ext == ".g";
}
bool IsPacked(const std::string& ext) {
  return IsLineFile(ext) || ext == ".jpg" || ext == ".mp3";
}

// The files of a catalog: those of each topic and of each subtopic, two
// folder levels deep and no deeper.
std::vector<std::string> CatalogFiles(const std::string& root) {
  std::vector<std::string> files;
  for (const auto& tema : FolderEntries(root)) {
    const std::string temaPath = root + "/" + tema;
    if (!DirectoryExists(temaPath)) continue;
    for (const auto& entry : FolderEntries(temaPath)) {
      const std::string path = temaPath + "/" + entry;
      if (!DirectoryExists(path)) {
        files.push_back(path);
        continue;
      }
      for (const auto& file : FolderEntries(path))
        if (!DirectoryExists(path + "/" + file)) files.push_back(path + "/" + file);
    }
  }
  return files;
}

// A file written under a hidden name beside its target, buffered, and moved
// over the target only once it is complete; dropped when never committed.
class TPendingFile {
 public:
  explicit TPendingFile(std::string target)
      : target_(std::move(target)), fd_(CreateHiddenFileBeside(target_, ".part", temp_)) {
    buffer_.reserve(kChunk);
  }
  TPendingFile(const TPendingFile&) = delete;
  TPendingFile& operator=(const TPendingFile&) = delete;
  ~TPendingFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(temp_.c_str());
  }

  void Write(std::string_view bytes) {
    if (buffer_.size() + bytes.size() > kChunk) {
      Flush();
      if (bytes.size() >= kChunk) return WriteOut(bytes);
    }
    buffer_.append(bytes);
  }
  void WriteLength(std::uint64_t n) {
    char le[8];
    for (int i = 0; i < 8; ++i) le[i] = static_cast<char>((n >> (8 * i)) & 0xFF);
    Write(std::string_view(le, 8));
  }

  // Everything written so far is on disk under the hidden name, synced, so
  // that a crash after the rename cannot leave the target empty or short.
  void Close() {
    Flush();
    const int fd = fd_;
    fd_ = -1;
    int err = ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) throw EFileError(FileErrorText("write", target_, err));
  }
  void Commit() {
    Close();
    if (::rename(temp_.c_str(), target_.c_str()) != 0)
      throw EFileError(FileErrorText("write", target_, errno));
    committed_ = true;
  }
  const std::string& TempPath() const { return temp_; }

 private:
  void Flush() {
    WriteOut(buffer_);
    buffer_.clear();
  }
  void WriteOut(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) throw EFileError(FileErrorText("write", target_, errno));
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }

  std::string target_;
  std::string temp_;
  int fd_ = -1;
  bool committed_ = false;
  std::string buffer_;
};

// Reads exactly n bytes of an open file into out, in chunks.
void CopyBytes(int fd, std::uint64_t n, TPendingFile& out, const std::string& source) {
  std::string chunk(static_cast<std::size_t>(std::min<std::uint64_t>(n, kChunk)), '\0');
  while (n > 0) {
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(n, chunk.size()));
    const ssize_t got = ::read(fd, chunk.data(), want);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw EFileError(FileErrorText("read", source, errno));
    if (got == 0) throw EFileError(FileErrorText("read", source, 0) + ": it became shorter");
    out.Write(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
    n -= static_cast<std::uint64_t>(got);
  }
}

class TFd {
 public:
  explicit TFd(int fd) : fd_(fd) {}
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  ~TFd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// One packed file: its name, then its content as lines or as bytes. A file
// that vanished since it was listed is packed empty.
void PackFile(TPendingFile& out, const std::string& path, const std::string& name) {
  out.WriteLength(name.size());
  out.Write(name);
  if (IsLineFile(ExtensionOf(path))) {
    const std::string text = FileExists(path) ? JoinLines(ReadLineFile(path)) : "";
    out.WriteLength(text.size());
    out.Write(text);
    return;
  }
  TFd in(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.get() < 0) {
    if (errno != ENOENT) throw EFileError(FileErrorText("read", path, errno));
    out.WriteLength(0);
    return;
  }
  struct stat st;
  if (::fstat(in.get(), &st) != 0) throw EFileError(FileErrorText("read", path, errno));
  const auto size = static_cast<std::uint64_t>(st.st_size);
  out.WriteLength(size);
  CopyBytes(in.get(), size, out, path);
}

// The package being imported, read through a buffer. Every length is checked
// against the bytes that really remain before anything is allocated for it.
class TPackageReader {
 public:
  explicit TPackageReader(std::string path) : path_(std::move(path)), in_(Open(path_)) {
    struct stat st;
    if (::fstat(in_.get(), &st) != 0) throw EFileError(FileErrorText("read", path_, errno));
    left_ = static_cast<std::uint64_t>(st.st_size);
  }

  bool AtEnd() const { return left_ == 0; }

  // A length field: never negative and never more than what follows it.
  std::uint64_t ReadLength() {
    if (left_ < 8) throw Damaged("it ends inside a length");
    unsigned char le[8];
    Read(reinterpret_cast<char*>(le), 8);
    std::uint64_t n = 0;
    for (int i = 7; i >= 0; --i) n = (n << 8) | le[i];
    if (static_cast<std::int64_t>(n) < 0) throw Damaged("a length is negative");
    if (n > left_) throw Damaged("it ends inside a record");
    return n;
  }

  std::string ReadText(std::uint64_t n) {
    std::string text(static_cast<std::size_t>(n), '\0');
    Read(text.data(), text.size());
    return text;
  }

  void CopyTo(TPendingFile& out, std::uint64_t n) {
    while (n > 0) {
      Fill();
      const std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(n, end_ - pos_));
      out.Write(std::string_view(buffer_.data() + pos_, take));
      pos_ += take, n -= take, left_ -= take;
    }
  }

  EFileError Damaged(const std::string& why) const {
    return EFileError("Cannot read package \"" + path_ + "\": " + why);
  }

 private:
  static int Open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw EFileError(FileErrorText("read", path, errno));
    return fd;
  }

  void Read(char* to, std::size_t n) {
    while (n > 0) {
      Fill();
      const std::size_t take = std::min(n, end_ - pos_);
      std::memcpy(to, buffer_.data() + pos_, take);
      to += take, pos_ += take, n -= take, left_ -= take;
    }
  }

  // Makes at least one unread byte available.
  void Fill() {
    if (pos_ < end_) return;
    if (buffer_.empty()) buffer_.resize(kChunk);
    for (;;) {
      const ssize_t got = ::read(in_.get(), buffer_.data(), buffer_.size());
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) throw EFileError(FileErrorText("read", path_, errno));
      if (got == 0) throw Damaged("it became shorter while it was read");
      pos_ = 0, end_ = static_cast<std::size_t>(got);
      return;
    }
  }

  std::string path_;
  TFd in_;
  std::uint64_t left_ = 0;
  std::string buffer_;
  std::size_t pos_ = 0, end_ = 0;
};

// A record name may only lead to a file inside the catalog.
bool IsInsideName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  if (name.find('\0') != std::string::npos) return false;
  std::size_t start = 0;
  for (;;) {
    const auto slash = name.find('/', start);
    const std::string_view part(name.data() + start,
                                (slash == std::string::npos ? name.size() : slash) - start);
    if (part == "..") return false;
    if (slash == std::string::npos) return true;
    start = slash + 1;
  }
}

}  // namespace

void TPackage::ExportPac(const std::string& TeacherName, const std::string& PackFileName) {
  const std::string root = TeacherFolderPath(TeacherName);
  if (!DirectoryExists(root)) return;
  const std::vector<std::string> files = CatalogFiles(root);
  TPendingFile out(PackFileName);
  for (const auto& path : files)
    if (IsPacked(ExtensionOf(path))) PackFile(out, path, path.substr(root.size() + 1));
  out.Commit();
}

void TPackage::ImportPac(const std::string& TeacherName, const std::string& PackFileName) {
  if (!FileExists(PackFileName)) return;
  const std::string root = TeacherFolderPath(TeacherName);
  TPackageReader in(PackFileName);
  while (!in.AtEnd()) {
    std::string name = in.ReadText(in.ReadLength());
    std::replace(name.begin(), name.end(), '\\', '/');
    if (!IsInsideName(name)) throw in.Damaged("a record would be written outside the catalog");
    // A folder named with a line break could never hold a quiz whose result
    // is stored, and no line file may name it.
    if (HoldsLineBreak(name)) throw in.Damaged("a record's name holds a line break");
    const std::uint64_t size = in.ReadLength();

    const std::string path = root + "/" + name;
    ForceDirectories(ParentFolder(path));
    TPendingFile out(path);
    in.CopyTo(out, size);
    if (IsLineFile(ExtensionOf(path))) {
      out.Close();
      WriteLineFile(path, ReadLineFile(out.TempPath()));
    } else {
      out.Commit();
    }
  }
}
