#include "toolkit/jpeg.h"

#include <fcntl.h>
#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "toolkit/bitmap.h"
#include "toolkit/error_text.h"
#include "toolkit/jpeg_cmyk.h"

namespace {

// For a file, its name without the folder; for bytes in memory, "JPEG".
std::string UnreadableText(const std::string& what) {
  if (what == "JPEG")
    return "Не удалось прочитать изображение: данные повреждены или не в формате JPEG.";
  return "Не удалось прочитать изображение из файла \"" + FileNameOnly(what) +
         "\": файл поврежден или не в формате JPEG.";
}

std::string SizeText(JDIMENSION width, JDIMENSION height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

// A picture too large to be held: over the loader's size limit, or more
// than the decoder's working memory or the system gives.
EJpegError TooLargeError(const std::string& what, JDIMENSION width, JDIMENSION height,
                         const std::string& reason) {
  const std::string size = SizeText(width, height);
  const std::string text = what == "JPEG" ? "Изображение слишком велико (" + size + ")."
                                          : "Изображение в файле \"" + FileNameOnly(what) +
                                                "\" слишком велико (" + size + ").";
  return EJpegError(text, what + ": picture too large (" + size + "): " + reason);
}

// Cairo RGB24 keeps a pixel as one native 32-bit word 0x00RRGGBB.
constexpr J_COLOR_SPACE kNativeSpace =
    std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// A limit on libjpeg's own working memory: a progressive file whose header
// claims an enormous size fails here instead of allocating it. It is what the
// largest picture the loader accepts needs. A progressive (or multi-scan)
// file keeps every DCT coefficient, 2 bytes each, until its last scan, for up
// to 4 components at full resolution, each padded on the right and at the
// bottom to whole MCUs of up to 4 blocks; as much again covers the few
// buffers libjpeg sets up before (about 50 bytes a column).
constexpr std::int64_t kDecoderComponents = 4;
constexpr std::int64_t kLargestMcuSide = 4 * DCTSIZE;
constexpr std::int64_t kDecoderPadding = 2 * kLargestMcuSide * kJpegMaxSide;
constexpr long kDecoderMemory =
    kDecoderComponents * sizeof(JCOEF) * (kJpegMaxPixels + 2 * kDecoderPadding);

// Everything the C-style helpers touch is plain data, so a longjmp out of
// libjpeg never skips a destructor.
struct ErrorMgr {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

extern "C" void JpegErrorExit(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorMgr*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

// Warnings (a truncated file, say) are counted by libjpeg; nothing is
// printed to stderr.
extern "C" void JpegOutputMessage(j_common_ptr) {}

void InstallErrorMgr(jpeg_common_struct* cinfo, ErrorMgr& err) {
  cinfo->err = jpeg_std_error(&err.pub);
  err.pub.error_exit = JpegErrorExit;
  err.pub.output_message = JpegOutputMessage;
  err.message[0] = '\0';
}

struct Decoder {
  jpeg_decompress_struct cinfo;
  ErrorMgr err;
  bool created;
};

// The most rows libjpeg makes at a time that are read in one go.
constexpr int kMaxRowGroup = 4;

// How many rows are read at a time (known once the output dimensions are
// worked out): decoders that make two rows at a time (merged upsampling) are
// read in whole pairs.
JDIMENSION RowGroup(const Decoder* d) {
  return static_cast<JDIMENSION>(std::clamp(d->cinfo.rec_outbuf_height, 1, kMaxRowGroup));
}

// After a read of count rows of the decoder's output into lines. A CMYK or
// YCCK file is decoded as CMYK and turned into RGB here, inverted when its
// samples follow Adobe's convention.
void ToNativeRows(const Decoder* d, JSAMPROW* lines, JDIMENSION count) {
  if (d->cinfo.out_color_space != JCS_CMYK) return;
  for (JDIMENSION i = 0; i < count; ++i)
    CmykToRgb24(reinterpret_cast<std::uint32_t*>(lines[i]), d->cinfo.output_width,
                d->cinfo.saw_Adobe_marker);
}

using RowFn = void (*)(void* ctx, int y, const std::uint32_t* row);

// Returns 0 on success; on failure err.message holds libjpeg's text.
int DecodeHeader(Decoder* d, std::FILE* file, const unsigned char* data, unsigned long size,
                 bool fastest) {
  InstallErrorMgr(reinterpret_cast<jpeg_common_struct*>(&d->cinfo), d->err);
  if (setjmp(d->err.jump)) return 1;
  jpeg_create_decompress(&d->cinfo);
  d->created = true;
  d->cinfo.mem->max_memory_to_use = kDecoderMemory;
  if (file)
    jpeg_stdio_src(&d->cinfo, file);
  else
    jpeg_mem_src(&d->cinfo, data, size);
  jpeg_read_header(&d->cinfo, TRUE);
  // libjpeg gives CMYK and YCCK files only as CMYK; like every other
  // output, 4 bytes a pixel. A 4-component file without Adobe's marker is
  // CMYK by libjpeg's rule.
  const J_COLOR_SPACE space = d->cinfo.jpeg_color_space;
  d->cinfo.out_color_space = space == JCS_CMYK || space == JCS_YCCK ? JCS_CMYK : kNativeSpace;
  if (fastest) {
    d->cinfo.dct_method = JDCT_IFAST;
    d->cinfo.do_fancy_upsampling = FALSE;
    d->cinfo.do_block_smoothing = FALSE;
  }
  jpeg_calc_output_dimensions(&d->cinfo);
  return 0;
}

// Decodes the listed rows (ascending) and hands each to fn; the rows between
// are skipped. buffer holds room for RowGroup rows, read as a whole so that
// no half-used pair is pending when libjpeg skips on.
int DecodeRows(Decoder* d, const int* rows, std::size_t count, std::uint32_t* buffer, RowFn fn,
               void* ctx) {
  if (setjmp(d->err.jump)) return 1;
  jpeg_start_decompress(&d->cinfo);
  const JDIMENSION group = RowGroup(d);
  const JDIMENSION width = d->cinfo.output_width;
  JSAMPROW lines[kMaxRowGroup];
  for (JDIMENSION i = 0; i < group; ++i)
    lines[i] = reinterpret_cast<JSAMPROW>(buffer + static_cast<std::size_t>(width) * i);
  JDIMENSION first = 0, held = 0;  // buffer holds rows first .. first + held - 1
  for (std::size_t i = 0; i < count; ++i) {
    const JDIMENSION want = static_cast<JDIMENSION>(rows[i]);
    if (want >= d->cinfo.output_height) break;
    if (want < first) continue;
    if (want >= first + held) {
      const JDIMENSION start = want - want % group;
      if (start > d->cinfo.output_scanline)
        jpeg_skip_scanlines(&d->cinfo, start - d->cinfo.output_scanline);
      held = 0;
      while (d->cinfo.output_scanline <= want) {
        first = d->cinfo.output_scanline;
        held = jpeg_read_scanlines(&d->cinfo, lines, group);
        if (held == 0) break;
        ToNativeRows(d, lines, held);
      }
      if (want >= first + held) break;
    }
    fn(ctx, rows[i], buffer + static_cast<std::size_t>(width) * (want - first));
  }
  // The rest of the file is not needed; abort instead of decoding it.
  jpeg_abort_decompress(&d->cinfo);
  return 0;
}

// Decodes every row straight into pixels (rows of stride bytes, one native
// 0x00RRGGBB word a pixel), top to bottom.
int DecodeAll(Decoder* d, unsigned char* pixels, std::size_t stride) {
  if (setjmp(d->err.jump)) return 1;
  jpeg_start_decompress(&d->cinfo);
  const JDIMENSION group = RowGroup(d);
  const JDIMENSION height = d->cinfo.output_height;
  JSAMPROW lines[kMaxRowGroup];
  while (d->cinfo.output_scanline < height) {
    const JDIMENSION first = d->cinfo.output_scanline;
    const JDIMENSION count = std::min(group, height - first);
    for (JDIMENSION i = 0; i < count; ++i) lines[i] = pixels + stride * (first + i);
    const JDIMENSION held = jpeg_read_scanlines(&d->cinfo, lines, count);
    if (held == 0) break;
    ToNativeRows(d, lines, held);
  }
  // What follows the last row is not needed; abort instead of reading it.
  jpeg_abort_decompress(&d->cinfo);
  return 0;
}

struct DecoderHolder {
  Decoder d{};
  std::FILE* file = nullptr;
  ~DecoderHolder() {
    if (d.created) jpeg_destroy_decompress(&d.cinfo);
    if (file) std::fclose(file);
  }
  [[noreturn]] void Fail(const std::string& what) const {
    // libjpeg refuses a picture that needs more than its working memory
    // (it keeps no backing store), or gets none from the system: the
    // picture is too large, not damaged.
    const int code = d.err.pub.msg_code;
    if (code == JERR_NO_BACKING_STORE || code == JERR_OUT_OF_MEMORY)
      throw TooLargeError(what, d.cinfo.image_width, d.cinfo.image_height, d.err.message);
    throw EJpegError(UnreadableText(what), what + ": " + d.err.message);
  }
};

struct SinkContext {
  const TJpegRowSink* sink;
};

void CallSink(void* ctx, int y, const std::uint32_t* row) {
  (*static_cast<SinkContext*>(ctx)->sink)(y, row);
}

void ReadRows(DecoderHolder& h, const std::string& what, const unsigned char* data,
              unsigned long size, const TJpegRowPicker& pick, const TJpegRowSink& sink) {
  if (DecodeHeader(&h.d, h.file, data, size, true) != 0) h.Fail(what);
  const int width = static_cast<int>(h.d.cinfo.output_width);
  const int height = static_cast<int>(h.d.cinfo.output_height);
  std::vector<int> rows = pick(width, height);
  if (rows.empty()) return;
  std::vector<std::uint32_t> buffer(static_cast<std::size_t>(width) * RowGroup(&h.d));
  SinkContext ctx{&sink};
  if (DecodeRows(&h.d, rows.data(), rows.size(), buffer.data(), CallSink, &ctx) != 0) h.Fail(what);
}

std::FILE* OpenOrThrow(const std::string& fileName) {
  auto fail = [&](const std::string& reason, const std::string& detail) {
    return EJpegError("Не удалось открыть файл \"" + FileNameOnly(fileName) + "\": " + reason,
                      fileName + ": " + detail);
  };
  auto failed = [&](int code) { return fail(SystemErrorText(code), std::strerror(code)); };
  // Opened without blocking and checked to be a regular file: a pipe named
  // like a picture would otherwise wait for a writer for ever.
  const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw failed(errno);
  struct stat st {};
  const int code = ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
  if (code != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    if (code != 0) throw failed(code);
    throw fail("это не обычный файл.", "not a regular file");
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    const int code = errno;
    ::close(fd);
    throw failed(code);
  }
  return f;
}

struct Encoder {
  jpeg_compress_struct cinfo;
  ErrorMgr err;
  bool created;
  unsigned char* out;
  unsigned long outSize;
};

int EncodeRows(Encoder* e, const std::uint8_t* pixels, int width, int height, int stride,
               int quality) {
  InstallErrorMgr(reinterpret_cast<jpeg_common_struct*>(&e->cinfo), e->err);
  if (setjmp(e->err.jump)) return 1;
  jpeg_create_compress(&e->cinfo);
  e->created = true;
  jpeg_mem_dest(&e->cinfo, &e->out, &e->outSize);
  e->cinfo.image_width = static_cast<JDIMENSION>(width);
  e->cinfo.image_height = static_cast<JDIMENSION>(height);
  e->cinfo.input_components = 4;
  e->cinfo.in_color_space = kNativeSpace;
  jpeg_set_defaults(&e->cinfo);
  jpeg_set_quality(&e->cinfo, quality, TRUE);
  jpeg_start_compress(&e->cinfo, TRUE);
  while (e->cinfo.next_scanline < e->cinfo.image_height) {
    JSAMPROW line =
        const_cast<JSAMPROW>(pixels + static_cast<std::size_t>(stride) * e->cinfo.next_scanline);
    jpeg_write_scanlines(&e->cinfo, &line, 1);
  }
  jpeg_finish_compress(&e->cinfo);
  return 0;
}

}  // namespace

void JpegReadRows(const std::string& fileName, const TJpegRowPicker& pick,
                  const TJpegRowSink& sink) {
  DecoderHolder h;
  h.file = OpenOrThrow(fileName);
  ReadRows(h, fileName, nullptr, 0, pick, sink);
}

void JpegReadRows(const std::vector<std::uint8_t>& data, const TJpegRowPicker& pick,
                  const TJpegRowSink& sink) {
  DecoderHolder h;
  ReadRows(h, "JPEG", data.data(), data.size(), pick, sink);
}

void JpegLoadFromFile(const std::string& fileName, TBitmap& bmp) {
  DecoderHolder h;
  h.file = OpenOrThrow(fileName);
  if (DecodeHeader(&h.d, h.file, nullptr, 0, false) != 0) h.Fail(fileName);
  const JDIMENSION width = h.d.cinfo.output_width;
  const JDIMENSION height = h.d.cinfo.output_height;
  if (width > kJpegMaxSide || height > kJpegMaxSide ||
      static_cast<std::int64_t>(width) * height > kJpegMaxPixels)
    throw TooLargeError(fileName, width, height, "over the size limit");
  // Decoded straight into a bitmap of its own, handed over only once
  // complete: one full-size copy at a time, and a failure leaves bmp as it
  // was.
  TBitmap picture(static_cast<int>(width), static_cast<int>(height));
  unsigned char* pixels = picture.Data();
  if (!pixels || picture.Width() != static_cast<int>(width))
    throw TooLargeError(fileName, width, height, "no memory for the bitmap");
  if (DecodeAll(&h.d, pixels, static_cast<std::size_t>(picture.Stride())) != 0) h.Fail(fileName);
  picture.Changed();
  bmp.Swap(picture);
}

std::vector<std::uint8_t> JpegEncode(const std::uint8_t* pixels, int width, int height, int stride,
                                     int quality) {
  if (width <= 0 || height <= 0)
    throw EJpegError("Пустое изображение не сохраняется.", "JPEG: empty picture");
  // A buffer that a quality-75 picture never outgrows, so libjpeg does not
  // reallocate it behind our back.
  const unsigned long capacity = static_cast<unsigned long>(width) * height * 4 + 65536;
  unsigned char* buffer = static_cast<unsigned char*>(std::malloc(capacity));
  if (!buffer)
    throw EJpegError("Не хватает памяти, чтобы сохранить изображение.", "JPEG: out of memory");
  Encoder e{};
  e.out = buffer;
  e.outSize = capacity;
  const int rc = EncodeRows(&e, pixels, width, height, stride, quality);
  const std::string message = e.err.message;
  if (e.created) jpeg_destroy_compress(&e.cinfo);
  std::vector<std::uint8_t> bytes;
  if (rc == 0) bytes.assign(e.out, e.out + e.outSize);
  if (rc == 0 && e.out != buffer) std::free(e.out);
  std::free(buffer);
  if (rc != 0) throw EJpegError("Не удалось сохранить изображение.", "JPEG: " + message);
  return bytes;
}

std::vector<std::uint8_t> JpegEncode(const TBitmap& bmp) {
  return JpegEncode(bmp.Data(), bmp.Width(), bmp.Height(), bmp.Stride());
}

EJpegError JpegWriteError(const std::string& fileName, int code) {
  return EJpegError(
      "Не удалось записать файл \"" + FileNameOnly(fileName) + "\": " + SystemErrorText(code),
      fileName + ": " + std::strerror(code));
}
