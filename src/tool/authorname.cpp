#include "tool/authorname.h"

#include <optional>

#include "platform/cp932.h"
#include "tool/terminaltext.h"

namespace quorl {
namespace {

constexpr std::size_t kPieceSize = 4096;

bool startsACharacter(unsigned char byte) {
    return (byte & 0xC0) != 0x80;
}

// The code of a C1 control character (U+0080 to U+009F, which a terminal may obey) that text
// starts with.
std::optional<unsigned char> c1Control(std::string_view text) {
    if (text.size() < 2 || static_cast<unsigned char>(text[0]) != 0xC2) return std::nullopt;
    const auto second = static_cast<unsigned char>(text[1]);
    if (second < 0x80 || second > 0x9F) return std::nullopt;
    return second;
}

// Shows the name's characters until `limit` of them are shown; true when any were left over.
bool showCharacters(std::string_view cp932, std::size_t limit,
                    const std::function<void(std::string_view)>& piece) {
    std::size_t count = 0;
    bool more = false;
    std::string shown;
    auto passOn = [&] {
        piece(shown);
        shown.clear();
    };
    decodeCp932(
        cp932,
        [&](std::string_view text) {
            for (std::size_t i = 0; i < text.size(); ++i) {
                const char c = text[i];
                const auto byte = static_cast<unsigned char>(c);
                if (startsACharacter(byte)) {
                    if (count == limit) {
                        more = true;
                        break;
                    }
                    ++count;
                }
                if (c == '\\') {
                    shown += "\\\\";
                } else if (isControlByte(byte)) {
                    appendByteEscape(shown, byte);
                } else if (const auto control = c1Control(text.substr(i))) {
                    appendByteEscape(shown, *control);  // the stage file's byte: U+0080 is 0x80
                    ++i;
                } else {
                    shown += c;
                }
            }
            if (!shown.empty()) passOn();
        },
        [&](unsigned char byte) {
            if (count == limit) {
                more = true;
                return;
            }
            ++count;
            appendByteEscape(shown, byte);
            if (shown.size() >= kPieceSize) passOn();
        });
    if (!shown.empty()) passOn();
    return more;
}

}  // namespace

void showAuthorName(std::string_view cp932, const std::function<void(std::string_view)>& piece) {
    showCharacters(cp932, SIZE_MAX, piece);
}

std::string shownAuthorName(std::string_view cp932) {
    std::string shown;
    showAuthorName(cp932, [&](std::string_view piece) { shown += piece; });
    return shown;
}

std::string shortenedAuthorName(std::string_view beginning, std::size_t length) {
    std::string shown;
    const bool more = showCharacters(beginning, kShortNameCharacters,
                                     [&](std::string_view piece) { shown += piece; });
    if (more || beginning.size() < length) {
        shown += "… (" + std::to_string(length) + " bytes)";
    }
    return shown;
}

}  // namespace quorl
