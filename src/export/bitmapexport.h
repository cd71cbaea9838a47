#pragma once

#include <QImage>
#include <string>

namespace quorl {

// Where a stage's picture goes: beside its stage file, under its name with the extension ".BMP".
std::string bitmapPathFor(const std::string& stagePath);

// Writes the picture as an uncompressed 24-bit BMP file, replacing a file of that name. The
// write is atomic: on failure an earlier file is intact and IoError carries the user's text.
void writeBitmapFile(const QImage& picture, const std::string& path);

// The same for another format that QImage writes ("PNG"): 24 bits per pixel, written atomically.
void writePictureFile(const QImage& picture, const std::string& path, const char* format);

// A PNG for a file manager's thumbnail cache, written into the file at path in place
// (rewriteFile): a thumbnailer that created the file and holds it open reads the picture.
void writeThumbnailFile(const QImage& picture, const std::string& path);

}  // namespace quorl
