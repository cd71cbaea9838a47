#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quorl {

// Author names are stored in code page 932; the window shows and edits them as UTF-8. The table is
// the one Windows converts with, on every system, since the game writes names with it.

// Decodes code page 932 bytes for display; each byte that is not valid code page 932 decodes to
// U+FFFD. Never throws for any input.
std::string decodeCp932(std::string_view bytes);

// The same decoding piece by piece, for callers that must show every byte or cannot hold the
// whole text at once: what decodes goes to `text` as UTF-8, a few kilobytes of whole characters
// at a time, and each byte that does not decode goes to `invalidByte` on its own, in order.
void decodeCp932(std::string_view bytes, const std::function<void(std::string_view)>& text,
                 const std::function<void(unsigned char)>& invalidByte);

// Encodes UTF-8 text to code page 932; nullopt when a character has no code page 932 form (or the
// text is not valid UTF-8).
std::optional<std::string> encodeCp932(std::string_view utf8);

// The kinds of character that code page 932 bytes hold, as Japanese users tell them apart:
// full-width ones (kanji, kana, full-width letters and signs) take two bytes, their first from
// 0x81 to 0x9F or 0xE0 to 0xFC; half-width kana take one, from 0xA1 to 0xDF.
struct Cp932Widths {
    bool fullWidth = false;
    bool halfWidthKana = false;
};
Cp932Widths cp932Widths(std::string_view bytes);

}  // namespace quorl
