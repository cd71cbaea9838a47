#include "platform/cp932.h"

namespace quorl {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

}  // namespace

Cp932Widths cp932Widths(std::string_view bytes) {
    Cp932Widths widths;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte >= 0xA1 && byte <= 0xDF) {
            widths.halfWidthKana = true;
        } else if ((byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC)) {
            widths.fullWidth = true;
            ++i;  // its second byte, which may look like either kind
        }
    }
    return widths;
}

std::string decodeCp932(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    decodeCp932(
        bytes, [&](std::string_view run) { text.append(run); },
        [&](unsigned char) { text.append(kReplacement); });
    return text;
}

}  // namespace quorl
