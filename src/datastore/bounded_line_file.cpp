#include "datastore/bounded_line_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "datastore/errors.h"
#include "datastore/line_file.h"

namespace {

// The first CR or LF from pos on; npos when there is none.
std::size_t FindBreak(std::string_view bytes, std::size_t pos) {
  for (; pos < bytes.size(); ++pos)
    if (bytes[pos] == '\n' || bytes[pos] == '\r') return pos;
  return std::string_view::npos;
}

// Splits the bytes at LF, CR and CRLF as they arrive, piece by piece.
class TLineSplitter {
 public:
  TLineSplitter(std::size_t maxLines, std::size_t maxLength)
      : maxLines_(maxLines), maxLength_(maxLength) {}

  void Add(std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size();) {
      if (afterCR_ && bytes[pos] == '\n') {
        afterCR_ = false;
        ++pos;
        continue;
      }
      afterCR_ = false;
      const std::size_t end = FindBreak(bytes, pos);
      Append(bytes.substr(pos, end == std::string_view::npos ? end : end - pos));
      if (end == std::string_view::npos) return;
      EndLine();
      afterCR_ = bytes[end] == '\r';
      pos = end + 1;
    }
  }
  // A break at the very end starts no further line.
  TBoundedLines Finish() {
    if (started_) EndLine();
    return std::move(out_);
  }

 private:
  void Append(std::string_view part) {
    started_ = true;
    length_ += part.size();
    if (length_ > maxLength_) out_.TooLong = true;
    if (out_.Lines.size() < maxLines_ && line_.size() <= maxLength_)
      line_.append(part.substr(0, maxLength_ + 1 - line_.size()));
  }
  void EndLine() {
    if (out_.Lines.size() < maxLines_) out_.Lines.push_back(std::move(line_));
    ++out_.Count;
    line_.clear();
    length_ = 0;
    started_ = false;
  }

  const std::size_t maxLines_, maxLength_;
  TBoundedLines out_;
  std::string line_;
  std::size_t length_ = 0;
  bool started_ = false;
  bool afterCR_ = false;
};

}  // namespace

TBoundedLines ReadBoundedLineFile(const std::string& path, std::size_t maxLines,
                                  std::size_t maxLength) {
  const int fd = OpenFileToRead(path);
  TLineSplitter splitter(maxLines, maxLength);
  std::string head;  // the first bytes, until a byte-order mark can be told
  bool headDone = false;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      ::close(fd);
      throw EFileError({TFileAction::Read, path, err});
    }
    std::string_view bytes(buf, static_cast<std::size_t>(n));
    if (!headDone) {
      head.append(bytes);
      if (n > 0 && head.size() < kByteOrderMark.size()) continue;
      headDone = true;
      bytes = head;
      if (StartsWithByteOrderMark(bytes)) bytes.remove_prefix(kByteOrderMark.size());
    }
    splitter.Add(bytes);
    if (n == 0) break;
  }
  ::close(fd);
  return splitter.Finish();
}
