#include "platform/cp932.h"

namespace quorl {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

}  // namespace

std::string decodeCp932(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    decodeCp932(
        bytes, [&](std::string_view run) { text.append(run); },
        [&](unsigned char) { text.append(kReplacement); });
    return text;
}

}  // namespace quorl
