#include "app/widgets/namebox.h"

#include <QList>
#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/cp932.h"

namespace quorl {
namespace {

constexpr QChar kRestNotShown(0x2026);  // "…"

struct Beginning {
    QString text;
    std::size_t bytes = 0;
};

// The first `length` characters of a code page 932 name and how many of its bytes they take. A
// code page 932 character takes one or two bytes and decodes to one UTF-16 unit; so 2 * length
// bytes hold those characters whole, and each one encodes back to as many bytes as it came from.
Beginning beginningOf(std::string_view cp932, qsizetype length) {
    Beginning beginning;
    decodeCp932(
        cp932.substr(0, std::min(cp932.size(), std::size_t(2 * length))),
        [&](std::string_view run) {
            QString characters = QString::fromUtf8(run.data(), qsizetype(run.size()));
            characters.truncate(length - beginning.text.size());
            beginning.bytes += encodeCp932(characters.toStdString()).value().size();
            beginning.text += characters;
        },
        [&](unsigned char) {
            if (beginning.text.size() == length) return;
            beginning.text += QChar(QChar::ReplacementCharacter);
            ++beginning.bytes;
        });
    return beginning;
}

}  // namespace

QString firstCharacterWithoutCp932Form(const QString& text) {
    for (const uint code : text.toUcs4()) {
        const char32_t unit = code;
        const QString character = QString::fromUcs4(&unit, 1);
        if (!encodeCp932(character.toStdString())) return character;
    }
    return {};
}

LoadedAuthorName::LoadedAuthorName(std::string head, std::optional<NameRest> rest)
    : mBytes(std::move(head)), mRest(std::move(rest)) {
    Beginning beginning = beginningOf(mBytes, kNameBoxLength);
    mShownBytes = beginning.bytes;
    mShown = std::move(beginning.text);
    if (goesOn()) mShown += kRestNotShown;
}

LoadedAuthorName::LoadedAuthorName(QString shown, std::string bytes, std::size_t shownBytes,
                                   std::optional<NameRest> rest)
    : mBytes(std::move(bytes)),
      mRest(std::move(rest)),
      mShown(std::move(shown)),
      mShownBytes(shownBytes) {}

LoadedAuthorName LoadedAuthorName::afterSave(const QString& boxText, const AuthorNameToSave& saved,
                                             NameRest savedRest) {
    return {boxText, saved.bytes, saved.shownBytes, std::move(savedRest)};
}

std::optional<AuthorNameToSave> LoadedAuthorName::bytesToSave(const QString& boxText) const {
    if (boxText == mShown) return AuthorNameToSave{mBytes, mRest, mShownBytes};
    const bool keepsTheRest = goesOn() && boxText.endsWith(kRestNotShown);
    auto bytes = encodeCp932((keepsTheRest ? boxText.chopped(1) : boxText).toStdString());
    if (!bytes) return std::nullopt;
    if (!keepsTheRest) return AuthorNameToSave{*bytes, std::nullopt, bytes->size()};
    const std::size_t shownBytes = bytes->size();
    bytes->append(mBytes, mShownBytes);
    return AuthorNameToSave{*bytes, mRest, shownBytes};
}

}  // namespace quorl
