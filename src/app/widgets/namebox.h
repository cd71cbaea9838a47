#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string>

#include "stage/namerest.h"

namespace quorl {

// The most characters of an author name the name box shows. The box lays out and repaints its
// whole text at each blink of its cursor, so a name of a megabyte would hold the window up.
constexpr qsizetype kNameBoxLength = 1000;
// The bytes of a name read for the box: its characters take two bytes at most, and one byte more
// tells whether the name goes on.
constexpr std::size_t kNameBoxBytes = 2 * kNameBoxLength + 1;

// The bytes a save writes for the author name: `bytes`, then the rest from its file where there
// is one.
struct AuthorNameToSave {
    std::string bytes;
    std::optional<NameRest> rest;
    std::size_t shownBytes = 0;  // of bytes, those the box's text stands for before its "…"
};

// The first character of text that code page 932 has no form for; empty when there is none.
QString firstCharacterWithoutCp932Form(const QString& text);

// An author name read from a file (code page 932 bytes) and the text the name box shows for it:
// the name itself, or for a longer one its first kNameBoxLength characters and a "…" that stands
// for the rest. Only the beginning of a long name is decoded, and only the beginning is held: the
// bytes past kNameBoxBytes stay in the file, as a NameRest.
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
    // head: the name's first bytes as read; rest: where the others are, when they were not read.
    explicit LoadedAuthorName(std::string head, std::optional<NameRest> rest = std::nullopt);

    // The name a save wrote, whose rest now stands in the saved file; the box goes on showing the
    // text it was saved from.
    static LoadedAuthorName afterSave(const QString& boxText, const AuthorNameToSave& saved,
                                      NameRest savedRest);

    const QString& shown() const { return mShown; }
    const std::string& bytes() const { return mBytes; }
    const std::optional<NameRest>& rest() const { return mRest; }

    // nullopt when the text holds a character code page 932 has no form for.
    std::optional<AuthorNameToSave> bytesToSave(const QString& boxText) const;

  private:
    LoadedAuthorName(QString shown, std::string bytes, std::size_t shownBytes,
                     std::optional<NameRest> rest);

    bool goesOn() const { return mShownBytes < mBytes.size() || mRest; }

    std::string mBytes;
    std::optional<NameRest> mRest;
    QString mShown;
    std::size_t mShownBytes;  // how many of mBytes the box shows: all of them for a short name
};

}  // namespace quorl
