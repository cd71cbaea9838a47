#include "export/pngrowwriter.h"

#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <csetjmp>
#include <exception>
#include <span>
#include <utility>

#include "platform/ioerror.h"

namespace quorl {

struct PngStream {
    ~PngStream() { png_destroy_write_struct(&png, &info); }

    png_structp png = nullptr;
    png_infop info = nullptr;
    const SavePut* put = nullptr;
    // What put threw, carried past libpng's own frames, which a C++ exception must not cross.
    std::exception_ptr failure;
};

namespace {

// Bigger than libpng's 8 KB, so that a sheet's megabytes go out in few chunks and few writes.
constexpr std::size_t kChunkBytes = 256 * 1024;

[[noreturn]] void stopOnError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

void putPiece(png_structp png, png_bytep data, std::size_t size) {
    auto* stream = static_cast<PngStream*>(png_get_io_ptr(png));
    try {
        (*stream->put)(std::span<const std::uint8_t>(data, size));
    } catch (...) {
        stream->failure = std::current_exception();
    }
    if (stream->failure) png_error(png, "not written");
}

// The pieces go to put as they are made; put itself decides when they reach the disk.
void flushNothing(png_structp) {}

// Runs libpng's calls, which report a failure by a long jump back to here: then what put threw
// goes on, or IoError. `call` holds nothing that needs destroying, as a long jump past it needs.
template <typename Call>
void callPng(PngStream& stream, const Call& call) {
    if (setjmp(png_jmpbuf(stream.png)) != 0) {
        if (stream.failure) std::rethrow_exception(std::exchange(stream.failure, nullptr));
        throw IoError::fromErrno(EIO);
    }
    call();
}

}  // namespace

PngRowWriter::PngRowWriter(const SavePut& put, int width, int height)
    : mStream(std::make_unique<PngStream>()) {
    PngStream& stream = *mStream;
    stream.put = &put;
    stream.png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &stream, stopOnError, ignoreWarning);
    if (stream.png == nullptr) throw IoError::fromErrno(ENOMEM);
    stream.info = png_create_info_struct(stream.png);
    if (stream.info == nullptr) throw IoError::fromErrno(ENOMEM);
    callPng(stream, [&stream, width, height] {
        png_set_write_fn(stream.png, &stream, putPiece, flushNothing);
        png_set_IHDR(stream.png, stream.info, png_uint_32(width), png_uint_32(height), 8,
                     PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_set_compression_level(stream.png, Z_BEST_SPEED);
        png_set_filter(stream.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_buffer_size(stream.png, kChunkBytes);
        png_write_info(stream.png, stream.info);
    });
}

PngRowWriter::~PngRowWriter() = default;

void PngRowWriter::write(const QImage& band) {
    PngStream& stream = *mStream;
    callPng(stream, [&stream, &band] {
        for (int y = 0; y < band.height(); ++y) png_write_row(stream.png, band.constScanLine(y));
    });
}

void PngRowWriter::finish() {
    PngStream& stream = *mStream;
    callPng(stream, [&stream] { png_write_end(stream.png, nullptr); });
}

}  // namespace quorl
