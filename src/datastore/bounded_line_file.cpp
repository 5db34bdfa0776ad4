#include "datastore/bounded_line_file.h"

#include <string_view>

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
  TLineSplitter splitter(maxLines, maxLength);
  std::string head;  // the first bytes, until a byte-order mark can be told
  bool headDone = false;
  ReadFileInPieces(path, [&](std::string_view bytes) {
    if (!headDone) {
      head.append(bytes);
      if (head.size() < kByteOrderMark.size()) return;
      headDone = true;
      bytes = head;
      if (StartsWithByteOrderMark(bytes)) bytes.remove_prefix(kByteOrderMark.size());
    }
    splitter.Add(bytes);
  });
  // A file shorter than a byte-order mark holds none.
  if (!headDone) splitter.Add(head);
  return splitter.Finish();
}
