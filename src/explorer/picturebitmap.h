#pragma once

#include <windows.h>

#include <QImage>

namespace quorl {

// The picture as a 32-bit top-down device-independent bitmap whose fourth byte carries nothing,
// as a thumbnail of WTSAT_RGB is handed to the shell; nullptr where Windows gives no bitmap.
HBITMAP bitmapOfPicture(const QImage& picture);

}  // namespace quorl
