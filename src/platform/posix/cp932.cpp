#include "platform/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace quorl {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// glibc's "CP932" is the exact Microsoft mapping; one converter per call keeps this thread-safe.
class Converter {
  public:
    Converter(const char* to, const char* from) : mHandle(::iconv_open(to, from)) {
        if (mHandle == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("no iconv converter from ") + from + " to " + to);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() { ::iconv_close(mHandle); }

    // Converts as much of `in` as it can, handing the result to `piece` a buffer at a time, each
    // piece whole characters; returns false at the first sequence that cannot be converted, with
    // `in` left at that sequence.
    bool convert(std::string_view& in, const std::function<void(std::string_view)>& piece) {
        char buffer[4096];
        while (!in.empty()) {
            char* src = const_cast<char*>(in.data());  // iconv's signature; it does not write
            std::size_t srcLeft = in.size();
            char* dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            const std::size_t result = ::iconv(mHandle, &src, &srcLeft, &dst, &dstLeft);
            const int error = errno;
            if (dst != buffer) piece({buffer, static_cast<std::size_t>(dst - buffer)});
            in.remove_prefix(in.size() - srcLeft);
            if (result == static_cast<std::size_t>(-1) && error != E2BIG) return false;
        }
        return true;
    }

  private:
    iconv_t mHandle;
};

}  // namespace

void decodeCp932(std::string_view bytes, const std::function<void(std::string_view)>& text,
                 const std::function<void(unsigned char)>& invalidByte) {
    Converter converter("UTF-8", "CP932");
    // An invalid or truncated sequence costs one byte; the bytes after it are tried afresh.
    while (!converter.convert(bytes, text)) {
        invalidByte(static_cast<unsigned char>(bytes.front()));
        bytes.remove_prefix(1);
    }
}

std::string decodeCp932(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    decodeCp932(
        bytes, [&](std::string_view run) { text.append(run); },
        [&](unsigned char) { text.append(kReplacement); });
    return text;
}

std::optional<std::string> encodeCp932(std::string_view utf8) {
    Converter converter("CP932", "UTF-8");
    std::string bytes;
    bytes.reserve(utf8.size());
    if (!converter.convert(utf8, [&](std::string_view piece) { bytes.append(piece); })) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace quorl
