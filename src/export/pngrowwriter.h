#pragma once

#include <QImage>
#include <memory>

#include "platform/atomicwrite.h"

namespace quorl {

struct PngStream;

// What compressing a PNG keeps for the next picture: its threads and its buffers, so that
// pictures written one after another (a sheet's pages) do not each take them afresh from the
// system. Used by one picture at a time.
class PngCompression {
  public:
    PngCompression();
    ~PngCompression();
    PngCompression(const PngCompression&) = delete;
    PngCompression& operator=(const PngCompression&) = delete;

    struct Kept;

  private:
    friend class PngRowWriter;
    std::unique_ptr<Kept> mKept;
};

// A PNG written as its rows are made, so that a picture far taller than the memory could hold is
// written a band at a time: 24 bits a pixel, each piece of the file handed to `put` as it is
// made, in order. Compressing takes most of the time a picture takes, so the rows are stored
// unfiltered and compressed at zlib's fastest, half a megabyte of them at a time on each of the
// processors, as pieces of the one compressed stream a PNG holds.
class PngRowWriter {
  public:
    // Starts the file, a picture of width x height pixels; IoError when libpng refuses it.
    PngRowWriter(const SavePut& put, int width, int height, PngCompression& compression);
    ~PngRowWriter();
    PngRowWriter(const PngRowWriter&) = delete;
    PngRowWriter& operator=(const PngRowWriter&) = delete;

    // The next rows of the picture, top to bottom: all of `band`, of Format_RGB32 and the
    // picture's width. An exception from `put` comes out of here, or IoError for libpng's own.
    void write(const QImage& band);
    // Ends the file once every row is written.
    void finish();

  private:
    std::unique_ptr<PngStream> mStream;
};

}  // namespace quorl
