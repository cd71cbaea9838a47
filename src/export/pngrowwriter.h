#pragma once

#include <QImage>
#include <memory>

#include "platform/atomicwrite.h"

namespace quorl {

struct PngStream;

// A PNG written as its rows are made, so that a picture far taller than the memory could hold is
// written a band at a time: 24 bits a pixel, each piece of the file handed to `put` as it is
// made. Compressed for speed rather than size, unfiltered at zlib's fastest: a sheet of pictures
// is mostly flat colour, which that packs well enough, and filters and harder work cost more time
// than the drawing.
class PngRowWriter {
  public:
    // Starts the file, a picture of width x height pixels; IoError when libpng refuses it.
    PngRowWriter(const SavePut& put, int width, int height);
    ~PngRowWriter();
    PngRowWriter(const PngRowWriter&) = delete;
    PngRowWriter& operator=(const PngRowWriter&) = delete;

    // The next rows of the picture, top to bottom: all of `band`, of Format_RGB888 and the
    // picture's width. An exception from `put` comes out of here, or IoError for libpng's own.
    void write(const QImage& band);
    // Ends the file once every row is written.
    void finish();

  private:
    std::unique_ptr<PngStream> mStream;
};

}  // namespace quorl
