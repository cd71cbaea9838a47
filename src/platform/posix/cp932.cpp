#include "platform/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace quorl {
namespace {

// glibc's "CP932" is Microsoft's mapping but for a few characters, where the table Windows
// converts with decides, since the game writes with it.
// The byte 0x80 is U+0080 there; glibc has no character for it.
constexpr unsigned char kControl80 = 0x80;
constexpr std::string_view kControl80Text = "\xC2\x80";

// What Windows writes as one byte of its own and glibc refuses: U+0080, and four private-use
// characters that Windows gives the bytes 0xA0 and 0xFD to 0xFF (it reads none of those back).
struct WindowsOnlyByte {
    std::string_view utf8;
    char byte;
};
constexpr WindowsOnlyByte kWindowsOnly[] = {
    {kControl80Text, '\x80'}, {"\xEF\xA3\xB0", '\xA0'}, {"\xEF\xA3\xB1", '\xFD'},
    {"\xEF\xA3\xB2", '\xFE'}, {"\xEF\xA3\xB3", '\xFF'},
};

// Characters that glibc writes as a look-alike and Windows refuses without a best fit: the signs
// ¢ £ ¥ ¬, the dash —, the double bar ‖, the overline ‾, the minus − and the wave dash 〜.
constexpr std::string_view kRefusedByWindows[] = {
    "\xC2\xA2",     "\xC2\xA3",     "\xC2\xA5",     "\xC2\xAC",     "\xE2\x80\x94",
    "\xE2\x80\x96", "\xE2\x80\xBE", "\xE2\x88\x92", "\xE3\x80\x9C",
};

// One converter per call keeps this thread-safe.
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
        const auto byte = static_cast<unsigned char>(bytes.front());
        if (byte == kControl80) {
            text(kControl80Text);
        } else {
            invalidByte(byte);
        }
        bytes.remove_prefix(1);
    }
}

namespace {

// The special character that text starts with: a Windows-only byte, or one Windows refuses.
struct Special {
    std::size_t length = 0;  // 0: none
    std::optional<char> byte;
};

Special specialAt(std::string_view text) {
    // Every one of them starts with one of these bytes; most text holds none.
    if (std::string_view("\xC2\xE2\xE3\xEF").find(text.front()) == std::string_view::npos) {
        return {};
    }
    for (const WindowsOnlyByte& only : kWindowsOnly) {
        if (text.starts_with(only.utf8)) return {only.utf8.size(), only.byte};
    }
    for (std::string_view refused : kRefusedByWindows) {
        if (text.starts_with(refused)) return {refused.size(), std::nullopt};
    }
    return {};
}

}  // namespace

std::optional<std::string> encodeCp932(std::string_view utf8) {
    Converter converter("CP932", "UTF-8");
    std::string bytes;
    bytes.reserve(utf8.size());
    const auto append = [&](std::string_view piece) { bytes.append(piece); };
    // UTF-8 never holds one character's bytes inside another's, so a match is that character.
    std::size_t runStart = 0;
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        const Special special = specialAt(utf8.substr(at));
        if (special.length == 0) continue;
        std::string_view run = utf8.substr(runStart, at - runStart);
        if (!converter.convert(run, append) || !special.byte) return std::nullopt;
        bytes += *special.byte;
        at += special.length - 1;
        runStart = at + 1;
    }
    std::string_view rest = utf8.substr(runStart);
    if (!converter.convert(rest, append)) return std::nullopt;
    return bytes;
}

}  // namespace quorl
