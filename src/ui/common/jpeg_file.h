#pragma once
// Pictures saved as JPEG files: encoded by the toolkit, written whole or not
// at all by the data store into a folder that must already exist.
#include <string>

class TBitmap;

// Throws EJpegError with the picture errors' texts: an empty picture, or a
// file that could not be written (naming the file as path gives it).
void SaveJpegFile(const TBitmap& bmp, const std::string& path);
