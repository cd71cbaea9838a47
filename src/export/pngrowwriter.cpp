#include "export/pngrowwriter.h"

#include <png.h>
#include <zlib.h>

#include <QThreadPool>
#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <utility>
#include <vector>

#include "platform/ioerror.h"

namespace quorl {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Rows taken together for one piece of the stream, as they come: big enough that a piece costs
// little in starting over, small enough that the pieces on their way take little memory and that
// the writer waits only briefly for the last of a picture.
constexpr std::size_t kPieceBytes = 512 * 1024;
// The most pieces compressed at once: the processors, up to eight.
std::size_t mostPiecesAtOnce() {
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
}
// As large as libpng's own biggest, so that the file goes out in few chunks and few writes.
constexpr std::size_t kChunkBytes = 256 * 1024;

// Rows compressed on their own, ending on a byte so that the next piece's blocks follow it; the
// last piece ends the stream. With its checksum, which the stream's end holds for all of them.
// A piece's buffers are used again for a later piece, so that memory is not taken from the
// system and given back for every megabyte.
struct Piece {
    Piece() {
        // Raw blocks, without a header of their own: the stream has one, before the first piece.
        ready =
            deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~Piece() {
        if (ready) deflateEnd(&z);
    }
    Piece(const Piece&) = delete;
    Piece& operator=(const Piece&) = delete;

    // The rows as they came, four bytes a pixel; then, turned over in place, as the PNG holds
    // them: a filter byte, then red, green and blue.
    Bytes rows;
    // Room for the worst case, most of it never written: left uninitialised, so that it costs
    // neither zeroing for every piece nor, the first time, pages of memory that are not used.
    std::unique_ptr<std::uint8_t[]> deflatedRoom;
    std::size_t deflatedRoomSize = 0;
    std::span<const std::uint8_t> deflated;
    bool last = false;
    uLong adler = 0;
    bool failed = false;
    z_stream z{};  // kept, with its window and tables, for the next piece
    bool ready = false;
    // Set by the thread that compressed the piece. A lock and a condition rather than a future,
    // which costs a system call a piece even when no one waits for it.
    std::mutex doneLock;
    std::condition_variable doneSignal;
    bool done = false;
};

// Each pixel's four bytes are read before its three are written, over them or before them, and a
// row's filter byte goes where the row's first pixel has just been read: nothing not yet read is
// written over, so the piece needs no second buffer.
void toPngRows(Bytes& rows, int width) {
    const std::size_t count = rows.size() / (std::size_t(width) * 4);
    const std::uint8_t* in = rows.data();
    std::uint8_t* out = rows.data();
    for (std::size_t row = 0; row < count; ++row) {
        for (int x = 0; x < width; ++x, in += 4) {
            QRgb pixel;
            std::memcpy(&pixel, in, sizeof pixel);
            if (x == 0) *out++ = PNG_FILTER_VALUE_NONE;
            *out++ = std::uint8_t(qRed(pixel));
            *out++ = std::uint8_t(qGreen(pixel));
            *out++ = std::uint8_t(qBlue(pixel));
        }
    }
    rows.resize(count * (1 + std::size_t(width) * 3));
}

void compressPiece(Piece& piece, int width) {
    toPngRows(piece.rows, width);
    piece.adler = adler32_z(adler32_z(0, nullptr, 0), piece.rows.data(), piece.rows.size());
    z_stream& z = piece.z;
    if (!piece.ready || deflateReset(&z) != Z_OK) {
        piece.failed = true;
        return;
    }
    const std::size_t room = deflateBound(&z, uLong(piece.rows.size())) + 16;
    if (piece.deflatedRoomSize < room) {
        piece.deflatedRoom = std::make_unique_for_overwrite<std::uint8_t[]>(room);
        piece.deflatedRoomSize = room;
    }
    z.next_in = piece.rows.data();
    z.avail_in = uInt(piece.rows.size());
    z.next_out = piece.deflatedRoom.get();
    z.avail_out = uInt(room);
    const int status = deflate(&z, piece.last ? Z_FINISH : Z_SYNC_FLUSH);
    // A room filled to its end may leave bytes inside zlib: a failure, not a short piece.
    piece.failed =
        status != (piece.last ? Z_STREAM_END : Z_OK) || z.avail_in != 0 || z.avail_out == 0;
    piece.deflated = std::span(piece.deflatedRoom.get(), room - z.avail_out);
}

void compressAndSignal(Piece& piece, int width) {
    compressPiece(piece, width);
    // Signalled under the lock, so that the piece is not touched once its waiter may go on.
    const std::lock_guard lock(piece.doneLock);
    piece.done = true;
    piece.doneSignal.notify_one();
}

void waitUntilDone(Piece& piece) {
    std::unique_lock lock(piece.doneLock);
    piece.doneSignal.wait(lock, [&piece] { return piece.done; });
}

}  // namespace

struct PngCompression::Kept {
    Kept() { compressors.setMaxThreadCount(int(mostPiecesAtOnce())); }

    std::vector<std::unique_ptr<Piece>> spare;
    // Destroyed first: its threads are ended before the pieces' memory is given back, which then
    // need not be taken from under other threads.
    QThreadPool compressors;
};

PngCompression::PngCompression() : mKept(std::make_unique<Kept>()) {}
PngCompression::~PngCompression() = default;

struct PngStream {
    explicit PngStream(PngCompression::Kept& kept_) : kept(kept_) { filling = takeSpare(); }
    // Pieces still on their way when a write failed are waited for, before their buffers go;
    // each on its own, for waiting for the pool to be done would end its threads, which the next
    // picture would then start again.
    ~PngStream() {
        for (std::unique_ptr<Piece>& piece : onTheirWay) {
            waitUntilDone(*piece);
            kept.spare.push_back(std::move(piece));
        }
        kept.spare.push_back(std::move(filling));
        png_destroy_write_struct(&png, &info);
    }

    std::unique_ptr<Piece> takeSpare() {
        if (kept.spare.empty()) return std::make_unique<Piece>();
        std::unique_ptr<Piece> piece = std::move(kept.spare.back());
        kept.spare.pop_back();
        piece->rows.clear();
        return piece;
    }

    PngCompression::Kept& kept;

    png_structp png = nullptr;
    png_infop info = nullptr;
    const SavePut* put = nullptr;
    // What put threw, carried past libpng's own frames, which a C++ exception must not cross.
    std::exception_ptr failure;
    int width = 0;
    std::unique_ptr<Piece> filling;
    std::deque<std::unique_ptr<Piece>> onTheirWay;  // in the stream's order
    Bytes chunk;                                    // compressed, not yet in an IDAT chunk
    uLong adler = adler32(0, nullptr, 0);
};

namespace {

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

constexpr png_byte kData[5] = "IDAT";
constexpr png_byte kEnd[5] = "IEND";

void writeChunk(PngStream& stream, const png_byte* name, const Bytes& data) {
    callPng(stream, [&stream, name, &data] {
        png_write_chunk(stream.png, name, data.data(), data.size());
    });
}

void appendData(PngStream& stream, const std::uint8_t* data, std::size_t size) {
    stream.chunk.insert(stream.chunk.end(), data, data + size);
    if (stream.chunk.size() >= kChunkBytes) {
        writeChunk(stream, kData, stream.chunk);
        stream.chunk.clear();
    }
}

// The oldest piece on its way, waited for and put in the stream.
void takePiece(PngStream& stream) {
    std::unique_ptr<Piece> oldest = std::move(stream.onTheirWay.front());
    stream.onTheirWay.pop_front();
    waitUntilDone(*oldest);
    const Piece& piece = *oldest;
    if (piece.failed) throw IoError::fromErrno(ENOMEM);
    stream.adler = adler32_combine(stream.adler, piece.adler, z_off_t(piece.rows.size()));
    appendData(stream, piece.deflated.data(), piece.deflated.size());
    stream.kept.spare.push_back(std::move(oldest));
}

void sendPiece(PngStream& stream, bool last) {
    Piece* piece = stream.filling.get();
    piece->last = last;
    piece->done = false;
    stream.onTheirWay.push_back(std::move(stream.filling));
    stream.kept.compressors.start(
        [piece, width = stream.width] { compressAndSignal(*piece, width); });
    stream.filling = stream.takeSpare();
    while (stream.onTheirWay.size() >= mostPiecesAtOnce() || (last && !stream.onTheirWay.empty())) {
        takePiece(stream);
    }
}

}  // namespace

PngRowWriter::PngRowWriter(const SavePut& put, int width, int height, PngCompression& compression)
    : mStream(std::make_unique<PngStream>(*compression.mKept)) {
    PngStream& stream = *mStream;
    stream.put = &put;
    stream.width = width;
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
        png_write_info(stream.png, stream.info);
    });
    // The stream's header: deflate with a 32 KB window, at the fastest level.
    const std::uint8_t header[] = {0x78, 0x01};
    appendData(stream, header, sizeof header);
}

PngRowWriter::~PngRowWriter() = default;

void PngRowWriter::write(const QImage& band) {
    PngStream& stream = *mStream;
    const std::size_t rowBytes = std::size_t(stream.width) * 4;
    for (int y = 0; y < band.height(); ++y) {
        // Taken as it is: the compressing threads make the PNG's rows of it.
        Bytes& rows = stream.filling->rows;
        if (rows.empty()) rows.reserve(kPieceBytes + rowBytes);
        rows.insert(rows.end(), band.constScanLine(y), band.constScanLine(y) + rowBytes);
        if (rows.size() >= kPieceBytes) sendPiece(stream, false);
    }
}

void PngRowWriter::finish() {
    PngStream& stream = *mStream;
    sendPiece(stream, true);
    const uLong adler = stream.adler;
    const std::uint8_t trailer[] = {std::uint8_t(adler >> 24), std::uint8_t(adler >> 16),
                                    std::uint8_t(adler >> 8), std::uint8_t(adler)};
    appendData(stream, trailer, sizeof trailer);
    writeChunk(stream, kData, stream.chunk);
    stream.chunk.clear();
    writeChunk(stream, kEnd, {});
}

}  // namespace quorl
