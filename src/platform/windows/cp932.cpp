#include "platform/cp932.h"

#include <windows.h>

#include <climits>
#include <string>

#include "platform/windows/widetext.h"

namespace quorl {
namespace {

constexpr UINT kCodePage = 932;
// Whole characters of a few kilobytes at a time, however long the text.
constexpr std::size_t kPieceSize = 4096;

bool isLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The bytes as UTF-16, or nothing when a sequence among them is not valid code page 932.
std::optional<std::wstring> decodeStrictly(std::string_view bytes) {
    const int size = static_cast<int>(bytes.size());
    const int length =
        ::MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (length == 0) return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes.data(), size, wide.data(), length);
    return wide;
}

// The length of the sequence at the front: two bytes after a lead byte, where there are two.
std::size_t sequenceLength(std::string_view bytes) {
    return isLeadByte(static_cast<unsigned char>(bytes.front())) && bytes.size() > 1 ? 2 : 1;
}

// The next piece, cut after a whole sequence.
std::size_t pieceLength(std::string_view bytes) {
    std::size_t length = 0;
    while (length < bytes.size() && length < kPieceSize) {
        length += sequenceLength(bytes.substr(length));
    }
    return length;
}

}  // namespace

void decodeCp932(std::string_view bytes, const std::function<void(std::string_view)>& text,
                 const std::function<void(unsigned char)>& invalidByte) {
    while (!bytes.empty()) {
        const std::size_t length = pieceLength(bytes);
        if (const auto wide = decodeStrictly(bytes.substr(0, length))) {
            text(toUtf8(*wide));
            bytes.remove_prefix(length);
            continue;
        }
        // Somewhere in this piece is a sequence Windows refuses: one at a time, then. An invalid
        // or truncated sequence costs one byte; the bytes after it are tried afresh.
        for (std::size_t done = 0; done < length;) {
            const std::size_t one = sequenceLength(bytes.substr(done));
            if (const auto wide = decodeStrictly(bytes.substr(done, one))) {
                text(toUtf8(*wide));
                done += one;
            } else {
                invalidByte(static_cast<unsigned char>(bytes[done]));
                ++done;
            }
        }
        bytes.remove_prefix(length);
    }
}

std::optional<std::string> encodeCp932(std::string_view utf8) {
    if (utf8.empty()) return std::string();
    if (utf8.size() > INT_MAX / 2) return std::nullopt;
    const int size = static_cast<int>(utf8.size());
    const int wideLength =
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (wideLength == 0) return std::nullopt;  // not UTF-8
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(),
                          wideLength);
    // No best fit: a character without its own code page 932 form is refused, never written as
    // a look-alike or a '?'.
    BOOL usedDefault = FALSE;
    const int length = ::WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide.data(),
                                             wideLength, nullptr, 0, nullptr, &usedDefault);
    if (length == 0 || usedDefault) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength, bytes.data(),
                          length, nullptr, &usedDefault);
    return bytes;
}

}  // namespace quorl
