#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string>

namespace quorl {

// The most characters of an author name the name box shows. The box lays out and repaints its
// whole text at each blink of its cursor, so a name of a megabyte would hold the window up.
constexpr qsizetype kNameBoxLength = 1000;

// An author name read from a file (code page 932 bytes) and the text the name box shows for it:
// the name itself, or for a longer one its first kNameBoxLength characters and a "…" that stands
// for the rest. Only the beginning of a long name is decoded.
//
// What a save stores for the box's text:
// - the text as the box was given it: the original bytes, even those code page 932 cannot decode;
// - a long name's text that still ends in "…": the text before the "…", encoded, then the
//   original bytes of the rest, so an edit of the beginning keeps the rest and no "…" is stored;
// - any other text (the "…" deleted or typed over, or a name shown whole): that text, encoded, as
//   the whole name.
// The box's text alone cannot tell the "…" it showed from one typed at the end: both stand for the
// rest.
class LoadedAuthorName {
  public:
    explicit LoadedAuthorName(std::string cp932Name);

    const QString& shown() const { return mShown; }
    const std::string& bytes() const { return mBytes; }

    // nullopt when the text holds a character code page 932 has no form for.
    std::optional<std::string> bytesToSave(const QString& boxText) const;

  private:
    std::string mBytes;
    QString mShown;
    std::size_t mShownBytes;  // how many of mBytes the box shows: all of them for a short name
};

}  // namespace quorl
