#include "tool/authorname.h"

#include "stage/cp932.h"

namespace quorl {
namespace {

void appendByteEscape(std::string& out, unsigned char byte) {
    constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

}  // namespace

std::string shownAuthorName(std::string_view cp932) {
    std::string shown;
    decodeCp932(
        cp932,
        [&](std::string_view text) {
            for (const char c : text) {
                const auto byte = static_cast<unsigned char>(c);
                if (c == '\\') {
                    shown += "\\\\";
                } else if (byte < 0x20 || byte == 0x7F) {
                    appendByteEscape(shown, byte);
                } else {
                    shown += c;
                }
            }
        },
        [&](unsigned char byte) { appendByteEscape(shown, byte); });
    return shown;
}

}  // namespace quorl
