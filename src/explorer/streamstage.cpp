#include "explorer/streamstage.h"

#include <vector>

#include "platform/ioerror.h"

namespace quorl {
namespace {

std::uint64_t streamSize(IStream& stream) {
    STATSTG status{};
    if (FAILED(stream.Stat(&status, STATFLAG_NONAME))) throw IoError::readPastEnd();
    return status.cbSize.QuadPart;
}

// Fills `out` from the stream's start; a stream may hand its bytes over in several reads.
void readFromStart(IStream& stream, std::vector<std::uint8_t>& out) {
    if (FAILED(stream.Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr))) {
        throw IoError::readPastEnd();
    }
    std::size_t done = 0;
    while (done < out.size()) {
        ULONG got = 0;
        const HRESULT result =
            stream.Read(out.data() + done, static_cast<ULONG>(out.size() - done), &got);
        if (FAILED(result) || got == 0) throw IoError::readPastEnd();
        done += got;
    }
}

}  // namespace

LoadedStage readStageFromStream(IStream& stream) {
    const std::uint64_t size = streamSize(stream);
    std::vector<std::uint8_t> start(stageStartLength(size));
    readFromStart(stream, start);
    return parseStageStart(start, size, CellGrid{});
}

}  // namespace quorl
