#include "stage/namerestreader.h"

#include <algorithm>
#include <vector>

#include "platform/ioerror.h"

namespace quorl {

NameRestReader::NameRestReader(const NameRest& rest) : mRest(rest) {
    try {
        mSource.emplace(rest.path);
    } catch (const IoError&) {
        throw IoError::nameSourceChanged();
    }
    if (mSource->identity() != rest.source) throw IoError::nameSourceChanged();
}

void NameRestReader::read(const std::function<void(std::span<const std::uint8_t>)>& piece) {
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    std::vector<std::uint8_t> buffer(
        static_cast<std::size_t>(std::min<std::uint64_t>(kPiece, mRest.length)));
    mSource->seek(mRest.offset);
    for (std::uint64_t done = 0; done < mRest.length;) {
        const auto want =
            static_cast<std::size_t>(std::min<std::uint64_t>(kPiece, mRest.length - done));
        const std::size_t got = mSource->read(std::span(buffer).first(want));
        if (got < want) throw IoError::nameSourceChanged();
        piece(std::span(buffer).first(got));
        done += got;
    }
    if (mSource->identityNow() != mRest.source) throw IoError::nameSourceChanged();
}

}  // namespace quorl
