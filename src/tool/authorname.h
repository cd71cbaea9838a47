#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace quorl {

// The author name's code page 932 bytes as UTF-8 text that keeps every byte: a byte that does not
// decode and a control character become \xHH, and a backslash becomes \\, so the bytes can always
// be told back from the text. The text goes to `piece` a few kilobytes at a time, each piece whole
// characters, so that a huge name is never held a second time.
void showAuthorName(std::string_view cp932, const std::function<void(std::string_view)>& piece);

// The same for a name whose bytes come in pieces, as `bytes` hands them over: a name too long to
// hold. A character whose bytes two pieces share is shown whole, as above.
using NameBytes = std::function<void(const std::function<void(std::string_view)>& more)>;
void showAuthorNamePieces(const NameBytes& bytes,
                          const std::function<void(std::string_view)>& piece);

// The same text in one string.
std::string shownAuthorName(std::string_view cp932);

// The most characters of a name that info's text shows, as many as the editor's name box shows.
constexpr std::size_t kShortNameCharacters = 1000;
// Enough of a name's bytes for those characters: each takes one or two.
constexpr std::size_t kShortNameBytes = 2 * kShortNameCharacters;

// A name as the editor's name box shortens it: its first kShortNameCharacters characters, shown as
// above, and for a longer name "…" and the whole name's length in bytes. `beginning` holds the
// name's first bytes, all of them or at least kShortNameBytes; `length` is the whole name's.
std::string shortenedAuthorName(std::string_view beginning, std::size_t length);

}  // namespace quorl
