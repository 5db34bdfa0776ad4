#include "toolkit/x_picture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <cairo-xlib.h>
#include <gdk/gdk.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The shared-memory buffer and the graphics context of one display, kept for
// the life of the program. Uploads are packed one after another; only when the
// buffer comes round again does the server have to be waited for.
class TUploader {
 public:
  // Copies `rows` rows of `width` pixels from `from` (rows `stride` bytes apart)
  // to (dx, dy) of drawable d.
  void Put(Display* dpy, Drawable d, int depth, Visual* visual, const unsigned char* from,
           int stride, int width, int rows, int dx, int dy) {
    Use(dpy, d);
    const std::size_t bytes = std::size_t(width) * 4 * rows;
    if (shm_ && Reserve(bytes)) {
      unsigned char* to = reinterpret_cast<unsigned char*>(info_.shmaddr) + used_;
      for (int y = 0; y < rows; ++y)
        std::memcpy(to + std::size_t(y) * width * 4, from + std::size_t(y) * stride,
                    std::size_t(width) * 4);
      XImage img = Header(dpy, depth, visual, width, rows, reinterpret_cast<char*>(to), width * 4);
      img.obdata = reinterpret_cast<char*>(&info_);
      XShmPutImage(dpy, d, gc_, &img, 0, 0, dx, dy, width, rows, False);
      used_ += (bytes + 63) / 64 * 64;
      return;
    }
    // Without shared memory the rows go through the connection, still
    // straight from the picture.
    XImage img = Header(dpy, depth, visual, width, rows,
                        const_cast<char*>(reinterpret_cast<const char*>(from)), stride);
    XPutImage(dpy, d, gc_, &img, 0, 0, dx, dy, width, rows);
  }

 private:
  // An image of 32-bit pixels in the host's byte order (checked against the
  // server's by the caller).
  static XImage Header(Display* dpy, int depth, Visual* visual, int width, int rows, char* data,
                       int stride) {
    XImage img{};
    img.width = width;
    img.height = rows;
    img.format = ZPixmap;
    img.data = data;
    img.byte_order = ImageByteOrder(dpy);
    img.bitmap_unit = 32;
    img.bitmap_bit_order = img.byte_order;
    img.bitmap_pad = 32;
    img.depth = depth;
    img.bytes_per_line = stride;
    img.bits_per_pixel = 32;
    img.red_mask = visual->red_mask;
    img.green_mask = visual->green_mask;
    img.blue_mask = visual->blue_mask;
    // Fills in the image's functions; the fields above are all it checks.
    XInitImage(&img);
    return img;
  }

  void Use(Display* dpy, Drawable d) {
    if (dpy == dpy_) return;
    // A new display (the program uses one; tests may open another).
    Release();
    dpy_ = dpy;
    XGCValues values{};
    values.graphics_exposures = False;
    gc_ = XCreateGC(dpy, d, GCGraphicsExposures, &values);
    shm_ = XShmQueryExtension(dpy);
  }

  // Room for n bytes at used_, the server done with whatever lay there.
  bool Reserve(std::size_t n) {
    if (n > size_) {
      if (!Grow(std::max(n, std::max<std::size_t>(size_ * 2, 4u << 20)))) return false;
    } else if (used_ + n > size_) {
      XSync(dpy_, False);
      used_ = 0;
    }
    return true;
  }

  bool Grow(std::size_t n) {
    Detach();
    const int id = shmget(IPC_PRIVATE, n, IPC_CREAT | 0600);
    if (id < 0) return shm_ = false;
    void* addr = shmat(id, nullptr, 0);
    if (addr == reinterpret_cast<void*>(-1)) {
      shmctl(id, IPC_RMID, nullptr);
      return shm_ = false;
    }
    info_.shmid = id;
    info_.shmaddr = static_cast<char*>(addr);
    info_.readOnly = True;
    // A server on another machine cannot attach: then the rows go through
    // the connection.
    gdk_error_trap_push();
    const Bool attached = XShmAttach(dpy_, &info_);
    XSync(dpy_, False);
    const bool failed = gdk_error_trap_pop() != 0 || !attached;
    // Marked for removal now, so that it goes with the program however it ends.
    shmctl(id, IPC_RMID, nullptr);
    if (failed) {
      shmdt(addr);
      info_ = {};
      return shm_ = false;
    }
    size_ = n;
    used_ = 0;
    return true;
  }

  void Detach() {
    if (!size_) return;
    XShmDetach(dpy_, &info_);
    XSync(dpy_, False);
    shmdt(info_.shmaddr);
    info_ = {};
    size_ = used_ = 0;
  }

  void Release() {
    if (!dpy_) return;
    Detach();
    XFreeGC(dpy_, gc_);
    dpy_ = nullptr;
  }

  Display* dpy_ = nullptr;
  GC gc_ = nullptr;
  bool shm_ = false;
  XShmSegmentInfo info_{};
  std::size_t size_ = 0, used_ = 0;
};

TUploader& Uploader() {
  static TUploader* uploader = new TUploader;  // lives as long as the displays
  return *uploader;
}

bool Whole(double v) {
  return v == std::floor(v);
}

// The visual of a 24-bit drawable that takes 32-bit 0x00RRGGBB pixels as
// Cairo's RGB24 images hold them.
Visual* PlainVisual(cairo_surface_t* target) {
  if (cairo_xlib_surface_get_depth(target) != 24) return nullptr;
  Display* dpy = cairo_xlib_surface_get_display(target);
  Visual* v = cairo_xlib_surface_get_visual(target);
  if (!v) v = DefaultVisualOfScreen(cairo_xlib_surface_get_screen(target));
  const std::uint32_t probe = 1;
  const bool littleEndian = *reinterpret_cast<const unsigned char*>(&probe) == 1;
  if (!v || v->red_mask != 0xff0000 || v->green_mask != 0xff00 || v->blue_mask != 0xff ||
      ImageByteOrder(dpy) != (littleEndian ? LSBFirst : MSBFirst))
    return nullptr;
  return v;
}

}  // namespace

bool PutPictureOnX(cairo_t* cr, cairo_surface_t* picture, int x, int y) {
  cairo_surface_t* target = cairo_get_group_target(cr);
  if (target != cairo_get_target(cr) || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_XLIB)
    return false;
  if (cairo_surface_get_type(picture) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(picture) != CAIRO_FORMAT_RGB24)
    return false;
  const cairo_operator_t op = cairo_get_operator(cr);
  if (op != CAIRO_OPERATOR_OVER && op != CAIRO_OPERATOR_SOURCE) return false;
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  double ox = 0, oy = 0;
  cairo_surface_get_device_offset(target, &ox, &oy);
  if (m.xx != 1 || m.yy != 1 || m.xy != 0 || m.yx != 0 || !Whole(m.x0) || !Whole(m.y0) ||
      !Whole(ox) || !Whole(oy))
    return false;
  Visual* visual = PlainVisual(target);
  if (!visual) return false;

  cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
  if (clip->status != CAIRO_STATUS_SUCCESS) {
    cairo_rectangle_list_destroy(clip);
    return false;
  }
  const int w = cairo_image_surface_get_width(picture);
  const int h = cairo_image_surface_get_height(picture);
  struct TPart {
    int x1, y1, x2, y2;
  };
  std::vector<TPart> parts;
  bool whole = true;
  for (int i = 0; i < clip->num_rectangles && whole; ++i) {
    const cairo_rectangle_t& r = clip->rectangles[i];
    whole = Whole(r.x) && Whole(r.y) && Whole(r.width) && Whole(r.height);
    const TPart p{std::max(x, int(r.x)), std::max(y, int(r.y)), std::min(x + w, int(r.x + r.width)),
                  std::min(y + h, int(r.y + r.height))};
    if (p.x1 < p.x2 && p.y1 < p.y2) parts.push_back(p);
  }
  cairo_rectangle_list_destroy(clip);
  if (!whole) return false;

  cairo_surface_flush(target);
  cairo_surface_flush(picture);
  Display* dpy = cairo_xlib_surface_get_display(target);
  const Drawable d = cairo_xlib_surface_get_drawable(target);
  const unsigned char* data = cairo_image_surface_get_data(picture);
  const int stride = cairo_image_surface_get_stride(picture);
  // User space to the drawable's pixels.
  const int tx = static_cast<int>(m.x0 + ox), ty = static_cast<int>(m.y0 + oy);
  for (const TPart& p : parts) {
    Uploader().Put(dpy, d, 24, visual,
                   data + std::size_t(p.y1 - y) * stride + std::size_t(p.x1 - x) * 4, stride,
                   p.x2 - p.x1, p.y2 - p.y1, p.x1 + tx, p.y1 + ty);
  }
  cairo_surface_mark_dirty(target);
  return true;
}
