#include "tool/terminaltext.h"

namespace quorl {

bool isControlByte(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

void appendByteEscape(std::string& out, unsigned char byte) {
    constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

std::string terminalText(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (isControlByte(byte) || c == '\\') {
            appendByteEscape(text, byte);
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace quorl
