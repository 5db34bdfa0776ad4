#pragma once
// Opaque pictures put straight onto the X drawable behind a Cairo context.
//
// Cairo uploads an image to an X drawable through a shared-memory image made
// for each destination surface, and GTK gives every repaint a new one: a
// drawing that changes a few strips of a large picture paid for a whole new
// buffer, page faults included, on every mouse move. Here the buffer is kept
// from one upload to the next and only the parts inside the clip are copied.
#include <cairo.h>

// Puts `picture` (an RGB24 image surface), unscaled, with its top-left corner
// at (x, y) of cr's user space, clipped to cr's clip. Returns false, having
// drawn nothing, when cr leads to anything else than a 24-bit X drawable
// through a plain translation (an image, a group, a scaled context); the
// caller then draws through Cairo, which gives the same pixels.
bool PutPictureOnX(cairo_t* cr, cairo_surface_t* picture, int x, int y);
