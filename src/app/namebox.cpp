#include "app/namebox.h"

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

LoadedAuthorName::LoadedAuthorName(std::string cp932Name) : mBytes(std::move(cp932Name)) {
    Beginning beginning = beginningOf(mBytes, kNameBoxLength);
    mShownBytes = beginning.bytes;
    mShown = std::move(beginning.text);
    if (mShownBytes < mBytes.size()) mShown += kRestNotShown;
}

std::optional<std::string> LoadedAuthorName::bytesToSave(const QString& boxText) const {
    if (boxText == mShown) return mBytes;
    const bool keepsTheRest = mShownBytes < mBytes.size() && boxText.endsWith(kRestNotShown);
    if (!keepsTheRest) return encodeCp932(boxText.toStdString());
    auto bytes = encodeCp932(boxText.chopped(1).toStdString());
    if (bytes) bytes->append(mBytes, mShownBytes);
    return bytes;
}

}  // namespace quorl
