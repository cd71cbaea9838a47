#include "stage/namerestreader.h"

#include <algorithm>
#include <vector>

#include "platform/fileerror.h"
#include "platform/ioerror.h"

namespace quorl {
namespace {

// The error is about the rest's file, not about the one a save writes.
FileError sourceChanged(const NameRest& rest) {
    return FileError(IoError::nameSourceChanged(), rest.path);
}

}  // namespace

NameRestReader::NameRestReader(const NameRest& rest) : mRest(rest) {
    try {
        mSource.emplace(rest.path);
    } catch (const IoError&) {
        throw sourceChanged(rest);
    }
    if (mSource->identity() != rest.source) throw sourceChanged(rest);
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
        if (got < want) throw sourceChanged(mRest);
        piece(std::span(buffer).first(got));
        // By the piece asked for, so that the copy ends after as many pieces as the rest has.
        done += want;
    }
    if (mSource->identityNow() != mRest.source) throw sourceChanged(mRest);
}

}  // namespace quorl
