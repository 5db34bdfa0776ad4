#include "datastore/package.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "datastore/errors.h"
#include "datastore/file_descriptor.h"
#include "datastore/line_file.h"
#include "datastore/staged_import.h"
#include "datastore/stale_temporaries.h"
#include "datastore/tema.h"

namespace {

constexpr std::size_t kChunk = std::size_t{1} << 20;
// No path the system could write is longer; a longer name is damage.
constexpr std::uint64_t kMaxNameBytes = 4096;

// The package at path holds what no package may; why says what, in English.
EFileError DamagedPackage(const std::string& path, const std::string& why) {
  return EFileError({TFileAction::PackageDamaged, path},
                    "Cannot read package \"" + path + "\": " + why);
}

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
      : target_(std::move(target)), fd_(CreateHiddenFileBeside(target_, ".part", temp_)) {}
  // Written at a place of the caller's choosing instead; errors name target.
  TPendingFile(std::string target, std::string temp)
      : target_(std::move(target)),
        temp_(std::move(temp)),
        fd_(::open(temp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)) {
    if (fd_ < 0) throw EFileError({TFileAction::Create, target_, errno});
  }
  TPendingFile(const TPendingFile&) = delete;
  TPendingFile& operator=(const TPendingFile&) = delete;
  ~TPendingFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!kept_) ::unlink(temp_.c_str());
  }

  void Write(std::string_view bytes) {
    if (buffer_.size() + bytes.size() > kChunk) {
      Flush();
      if (bytes.size() >= kChunk) return WriteOut(bytes);
    }
    if (buffer_.capacity() < kChunk) buffer_.reserve(kChunk);
    buffer_.append(bytes);
  }
  void WriteLength(std::uint64_t n) {
    char le[8];
    for (int i = 0; i < 8; ++i) le[i] = static_cast<char>((n >> (8 * i)) & 0xFF);
    Write(std::string_view(le, 8));
  }

  // Copies n bytes from the current offset of an open file, in the kernel
  // where it can. False when nothing could be copied that way, so the caller
  // copies through memory instead.
  bool CopyFrom(int in, std::uint64_t n, const std::string& source) {
    Flush();
    bool first = true;
    while (n > 0) {
      const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(n, kChunk * 64));
      const ssize_t got = ::copy_file_range(in, nullptr, fd_, nullptr, want, 0);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0 && first) return false;
      if (got < 0) throw EFileError({TFileAction::Write, target_, errno});
      if (got == 0) throw EFileError({TFileAction::Read, source, 0, TFileFault::BecameShorter});
      n -= static_cast<std::uint64_t>(got);
      first = false;
    }
    return true;
  }

  // Everything written so far is under the hidden name; with sync, also on
  // disk, so that a crash after the rename cannot leave the target short.
  void Close(bool sync) {
    Flush();
    const int fd = fd_;
    fd_ = -1;
    int err = !sync || ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) throw EFileError({TFileAction::Write, target_, err});
  }
  // Synced, then moved over the target.
  void Commit() {
    Close(true);
    if (::rename(temp_.c_str(), target_.c_str()) != 0)
      throw EFileError({TFileAction::Write, target_, errno});
    kept_ = true;
    SyncFolder(ParentFolder(target_));
  }
  // Closed and left where it was written for the caller to move.
  void Keep() {
    Close(false);
    kept_ = true;
  }

 private:
  void Flush() {
    WriteOut(buffer_);
    buffer_.clear();
  }
  void WriteOut(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) throw EFileError({TFileAction::Write, target_, errno});
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }

  std::string target_;
  std::string temp_;
  int fd_ = -1;
  bool kept_ = false;
  std::string buffer_;
};

// Turns a line file's bytes, as they arrive, into the bytes the line-file
// writer gives for the lines the reader finds in them: a leading byte-order
// mark dropped, every CR LF, CR and LF made one LF, and a last line ended.
class TLineNormaliser {
 public:
  // package: the package the bytes come from, named when they are refused.
  TLineNormaliser(TPendingFile& out, const std::string& package) : out_(out), package_(package) {}

  void Write(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
      if (!headDone_) {
        head_ += c;
        if (kByteOrderMark.substr(0, head_.size()) != head_) FlushHead(text);
        if (head_ == kByteOrderMark) {
          // The reader skips one; a second would be a first value starting
          // with U+FEFF, which no line file holds.
          if (++marks_ > 1)
            throw DamagedPackage(package_, "a line file's first value starts with U+FEFF");
          head_.clear();
        }
        continue;
      }
      Put(c, text);
    }
    out_.Write(text);
  }

  void Finish() {
    std::string text;
    FlushHead(text);
    if (written_ && last_ != '\n') text += '\n';
    out_.Write(text);
  }

 private:
  void FlushHead(std::string& text) {
    headDone_ = true;
    const std::string head = std::move(head_);
    head_.clear();
    for (const char c : head) Put(c, text);
  }
  void Put(char c, std::string& text) {
    const bool afterCr = cr_;
    cr_ = c == '\r';
    if (afterCr && c == '\n') return;
    last_ = cr_ ? '\n' : c;
    written_ = true;
    text += last_;
  }

  TPendingFile& out_;
  const std::string& package_;
  std::string head_;
  bool headDone_ = false;
  int marks_ = 0;
  bool cr_ = false;
  bool written_ = false;
  char last_ = '\0';
};

// Reads exactly n bytes of an open file into out, in chunks.
void CopyBytes(int fd, std::uint64_t n, TPendingFile& out, const std::string& source) {
  std::string chunk(static_cast<std::size_t>(std::min<std::uint64_t>(n, kChunk)), '\0');
  while (n > 0) {
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(n, chunk.size()));
    const ssize_t got = ::read(fd, chunk.data(), want);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw EFileError({TFileAction::Read, source, errno});
    if (got == 0) throw EFileError({TFileAction::Read, source, 0, TFileFault::BecameShorter});
    out.Write(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
    n -= static_cast<std::uint64_t>(got);
  }
}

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
  std::uint64_t size = 0;
  const int fd = [&] {
    try {
      return OpenFileToRead(path, &size);
    } catch (const EFileError& e) {
      if (e.Errno() != ENOENT) throw;
      return -1;
    }
  }();
  if (fd < 0) {
    out.WriteLength(0);
    return;
  }
  TFd in(fd);
  out.WriteLength(size);
  if (!out.CopyFrom(in.get(), size, path)) CopyBytes(in.get(), size, out, path);
}

// The package being imported, read through a buffer. Every length is checked
// against the bytes that really remain before anything is allocated for it.
class TPackageReader {
 public:
  explicit TPackageReader(std::string path)
      : path_(std::move(path)), in_(OpenFileToRead(path_, &left_)) {}

  bool AtEnd() const { return left_ == 0; }
  const std::string& Path() const { return path_; }

  // A length field: never negative and never more than what follows it.
  std::uint64_t ReadLength() {
    if (left_ < 8) throw Damaged(TFileFault::EndsInsideLength);
    unsigned char le[8];
    Read(reinterpret_cast<char*>(le), 8);
    std::uint64_t n = 0;
    for (int i = 7; i >= 0; --i) n = (n << 8) | le[i];
    if (static_cast<std::int64_t>(n) < 0) throw Damaged(TFileFault::NegativeLength);
    if (n > left_) throw Damaged(TFileFault::EndsInsideRecord);
    return n;
  }

  // A record's name, its claimed length checked against kMaxNameBytes before
  // anything is read or allocated for it.
  std::string ReadName() {
    const std::uint64_t n = ReadLength();
    if (n > kMaxNameBytes) throw Damaged(TFileFault::NameTooLong);
    std::string text(static_cast<std::size_t>(n), '\0');
    Read(text.data(), text.size());
    return text;
  }

  // Copies the next n bytes: what the buffer holds, then the rest straight
  // from the file where the kernel can.
  void CopyTo(TPendingFile& out, std::uint64_t n) {
    const auto buffered = static_cast<std::size_t>(std::min<std::uint64_t>(n, end_ - pos_));
    out.Write(std::string_view(buffer_.data() + pos_, buffered));
    pos_ += buffered, n -= buffered, left_ -= buffered;
    if (n > 0 && out.CopyFrom(in_.get(), n, path_)) {
      left_ -= n;
      return;
    }
    ForEachPiece(n, [&](std::string_view piece) { out.Write(piece); });
  }

  // Hands the next n bytes to use, piece by piece, through the buffer.
  template <class Use>
  void ForEachPiece(std::uint64_t n, Use use) {
    while (n > 0) {
      Fill();
      const std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(n, end_ - pos_));
      use(std::string_view(buffer_.data() + pos_, take));
      pos_ += take, n -= take, left_ -= take;
    }
  }

  EFileError Damaged(TFileFault why) const {
    return EFileError({TFileAction::PackageDamaged, path_, 0, why});
  }

 private:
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
      if (got < 0) throw EFileError({TFileAction::Read, path_, errno});
      if (got == 0) throw Damaged(TFileFault::BecameShorter);
      pos_ = 0, end_ = static_cast<std::size_t>(got);
      return;
    }
  }

  std::string path_;
  std::uint64_t left_ = 0;  // set by opening in_, so declared before it
  TFd in_;
  std::string buffer_;
  std::size_t pos_ = 0, end_ = 0;
};

}  // namespace

void TPackage::ExportPac(const std::string& TeacherName, const std::string& PackFileName) {
  const std::string root = TeacherFolderPath(TeacherName);
  if (!DirectoryExists(root)) return;
  const std::vector<std::string> files = CatalogFiles(root);
  // The package may go anywhere, where no start-up looks: the leftovers of
  // killed exports there go before this one adds its own.
  RemoveStaleTemporariesIn(ParentFolder(PackFileName));
  TPendingFile out(PackFileName);
  for (const auto& path : files)
    if (IsPacked(ExtensionOf(path))) PackFile(out, path, path.substr(root.size() + 1));
  out.Commit();
}

namespace {

// Reads one record and stages its file for the import. Nothing of a record
// that is refused or fails stays behind.
void ImportRecord(TPackageReader& in, TStagedImport& staged, const std::string& root) {
  std::string name = in.ReadName();
  std::replace(name.begin(), name.end(), '\\', '/');
  if (const TFileFault fault = CatalogNameFault(name); fault != TFileFault::None)
    throw in.Damaged(fault);
  const std::uint64_t size = in.ReadLength();

  staged.RequirePlaceFor(name);
  const std::string path = root + "/" + name;
  TPendingFile out(path, staged.NextStagedPath());
  if (IsLineFile(ExtensionOf(path))) {
    TLineNormaliser lines(out, in.Path());
    in.ForEachPiece(size, [&](std::string_view piece) { lines.Write(piece); });
    lines.Finish();
  } else {
    in.CopyTo(out, size);
  }
  out.Keep();
  staged.Add(name);
}

}  // namespace

void TPackage::ImportPac(const std::string& TeacherName, const std::string& PackFileName) {
  const std::string root = TeacherFolderPath(TeacherName);
  // No package there: nothing to import. A folder (or pipe) named so is not
  // a package, and the reader refuses it.
  struct stat st;
  if (::stat(PackFileName.c_str(), &st) != 0) return;
  TPackageReader in(PackFileName);
  // An import cut off here before goes first, so that this one's files land
  // over its files and not the other way round.
  FinishInterruptedImportsIn(root);
  TStagedImport staged(root);
  try {
    while (!in.AtEnd()) ImportRecord(in, staged, root);
  } catch (...) {
    // The records before the bad one stay written.
    staged.Commit();
    throw;
  }
  staged.Commit();
}
