#include "tool/authorname.h"

#include <algorithm>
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

// Code page 932's lead bytes, each the first of a character of two bytes.
bool isLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Where the bytes can be cut without cutting a character: after the last byte that cannot lead
// one, since a character surely starts there. Bytes that might each lead are cut at an even
// offset once they fill more than a piece, as two-byte characters would leave them.
std::size_t safeCut(std::string_view bytes, std::size_t piece) {
    std::size_t cut = bytes.size();
    while (cut > 0 && isLeadByte(static_cast<unsigned char>(bytes[cut - 1]))) --cut;
    if (cut == 0 && bytes.size() > piece) return bytes.size() & ~std::size_t{1};
    return cut;
}

}  // namespace

void showAuthorNamePieces(const NameBytes& bytes,
                          const std::function<void(std::string_view)>& piece) {
    std::string held;  // bytes that may end inside a character
    std::size_t largest = 0;
    bytes([&](std::string_view more) {
        largest = std::max(largest, more.size());
        held += more;
        const std::size_t cut = safeCut(held, largest);
        showAuthorName(std::string_view(held).substr(0, cut), piece);
        held.erase(0, cut);
    });
    showAuthorName(held, piece);
}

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
