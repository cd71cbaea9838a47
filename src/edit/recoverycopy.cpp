#include "edit/recoverycopy.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace quorl {
namespace {

constexpr std::array<std::uint8_t, 8> kMagic = {'Q', 'U', 'O', 'R', 'L', 'R', 'E', 'C'};
constexpr std::uint32_t kVersion = 2;
// A copy an editor before the change time left behind; its rest's source has no change time, so
// a save of that rest is refused until the file is loaded again, but the session comes back.
constexpr std::uint32_t kVersionWithoutChangeTime = 1;
constexpr std::uint32_t kCentred = 1u << 0;
constexpr std::uint32_t kHasStageFile = 1u << 1;
constexpr std::uint32_t kHasLoadedName = 1u << 2;
constexpr std::uint32_t kHasNameRest = 1u << 3;
constexpr std::uint32_t kKnownFlags = kCentred | kHasStageFile | kHasLoadedName | kHasNameRest;
constexpr std::uint32_t kDifficultyCount = 6;

std::uint32_t fnv1a(std::span<const std::uint8_t> bytes) {
    std::uint32_t hash = 2166136261u;
    for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 16777619u;
    return hash;
}

void appendUint32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void appendUint64(std::vector<std::uint8_t>& out, std::uint64_t value) {
    appendUint32(out, static_cast<std::uint32_t>(value));
    appendUint32(out, static_cast<std::uint32_t>(value >> 32));
}

void appendField(std::vector<std::uint8_t>& out, const std::string& field) {
    if (field.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::overflow_error("復元用のコピーの欄が長すぎて、長さの欄に入りません");
    }
    appendUint32(out, static_cast<std::uint32_t>(field.size()));
    out.insert(out.end(), field.begin(), field.end());
}

// Sequential reads that report running off the end instead of reading past it.
class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> bytes) : mBytes(bytes) {}

    bool take(std::span<const std::uint8_t>& out, std::size_t count) {
        if (count > mBytes.size() - mPosition) return false;
        out = mBytes.subspan(mPosition, count);
        mPosition += count;
        return true;
    }

    bool readUint32(std::uint32_t& value) {
        std::span<const std::uint8_t> b;
        if (!take(b, 4)) return false;
        value = std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
                std::uint32_t{b[3]} << 24;
        return true;
    }

    bool readUint64(std::uint64_t& value) {
        std::uint32_t low = 0;
        std::uint32_t high = 0;
        if (!readUint32(low) || !readUint32(high)) return false;
        value = std::uint64_t{high} << 32 | low;
        return true;
    }

    bool readInt64(std::int64_t& value) {
        std::uint64_t bits = 0;
        if (!readUint64(bits)) return false;
        value = static_cast<std::int64_t>(bits);
        return true;
    }

    // The length is checked against the bytes left before anything is allocated for it.
    bool readField(std::string& field) {
        std::uint32_t length = 0;
        std::span<const std::uint8_t> b;
        if (!readUint32(length) || !take(b, length)) return false;
        field.assign(b.begin(), b.end());
        return true;
    }

    std::size_t position() const { return mPosition; }
    bool atEnd() const { return mPosition == mBytes.size(); }

  private:
    std::span<const std::uint8_t> mBytes;
    std::size_t mPosition = 0;
};

void appendNameRest(std::vector<std::uint8_t>& out, const NameRest& rest) {
    appendField(out, rest.path);
    const FileIdentity& source = rest.source;
    appendUint64(out, source.device);
    appendUint64(out, source.inode);
    appendUint64(out, source.size);
    appendUint64(out, static_cast<std::uint64_t>(source.modifiedSeconds));
    appendUint64(out, static_cast<std::uint64_t>(source.modifiedNanoseconds));
    appendUint64(out, static_cast<std::uint64_t>(source.changedSeconds));
    appendUint64(out, static_cast<std::uint64_t>(source.changedNanoseconds));
    appendUint64(out, rest.offset);
    appendUint64(out, rest.length);
}

bool readNameRest(Reader& reader, std::uint32_t version, NameRest& rest) {
    FileIdentity& source = rest.source;
    if (!reader.readField(rest.path) || !reader.readUint64(source.device) ||
        !reader.readUint64(source.inode) || !reader.readUint64(source.size) ||
        !reader.readInt64(source.modifiedSeconds) ||
        !reader.readInt64(source.modifiedNanoseconds)) {
        return false;
    }
    if (version != kVersionWithoutChangeTime && (!reader.readInt64(source.changedSeconds) ||
                                                 !reader.readInt64(source.changedNanoseconds))) {
        return false;
    }
    return reader.readUint64(rest.offset) && reader.readUint64(rest.length);
}

}  // namespace

std::vector<std::uint8_t> serializeRecoveryCopy(const RecoveryCopy& copy) {
    std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
    appendUint32(out, kVersion);
    appendUint32(out, (copy.centred ? kCentred : 0) | (copy.hasStageFile ? kHasStageFile : 0) |
                          (copy.loadedName ? kHasLoadedName : 0) |
                          (copy.loadedName && copy.loadedNameRest ? kHasNameRest : 0));
    appendUint32(out, static_cast<std::uint32_t>(copy.difficulty));
    out.insert(out.end(), copy.cells.bytes().begin(), copy.cells.bytes().end());
    appendField(out, copy.stageFolder);
    appendField(out, copy.fileName);
    appendField(out, copy.nameBoxText);
    if (copy.loadedName) appendField(out, *copy.loadedName);
    if (copy.loadedName && copy.loadedNameRest) appendNameRest(out, *copy.loadedNameRest);
    appendUint32(out, fnv1a(out));
    return out;
}

std::optional<RecoveryCopy> parseRecoveryCopy(std::span<const std::uint8_t> bytes) {
    Reader reader(bytes);
    RecoveryCopy copy;
    std::span<const std::uint8_t> magic;
    std::span<const std::uint8_t> cells;
    std::uint32_t version = 0;
    std::uint32_t flags = 0;
    std::uint32_t difficulty = 0;
    if (!reader.take(magic, kMagic.size()) ||
        !std::equal(magic.begin(), magic.end(), kMagic.begin()) || !reader.readUint32(version) ||
        (version != kVersion && version != kVersionWithoutChangeTime) ||
        !reader.readUint32(flags) || (flags & ~kKnownFlags) != 0 ||
        !reader.readUint32(difficulty) || difficulty >= kDifficultyCount ||
        !reader.take(cells, kGridCells) || !reader.readField(copy.stageFolder) ||
        !reader.readField(copy.fileName) || !reader.readField(copy.nameBoxText)) {
        return std::nullopt;
    }
    if (flags & kHasLoadedName) {
        if (!reader.readField(copy.loadedName.emplace())) return std::nullopt;
    }
    // A rest belongs to a loaded name.
    if (flags & kHasNameRest) {
        if (!copy.loadedName || !readNameRest(reader, version, copy.loadedNameRest.emplace())) {
            return std::nullopt;
        }
    }
    const std::size_t checked = reader.position();
    std::uint32_t checksum = 0;
    if (!reader.readUint32(checksum) || !reader.atEnd() ||
        checksum != fnv1a(bytes.first(checked))) {
        return std::nullopt;
    }
    std::copy(cells.begin(), cells.end(), copy.cells.bytes().begin());
    copy.centred = (flags & kCentred) != 0;
    copy.hasStageFile = (flags & kHasStageFile) != 0;
    copy.difficulty = static_cast<int>(difficulty);
    return copy;
}

}  // namespace quorl
