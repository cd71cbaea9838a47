#include "app/platform/handoverprotocol.h"

#include <charconv>

namespace quorl {
namespace {

// One header line, then for an open the path's bytes, counted, since a file name may hold a
// line feed. The reply is one line.
constexpr std::string_view kFront = "quorl-editor front\n";
constexpr std::string_view kOpen = "quorl-editor open ";
constexpr std::string_view kTaken = "taken\n";
constexpr std::string_view kRefused = "refused ";
constexpr std::size_t kLongestHeader = 64;
constexpr std::size_t kLongestPath = 1 << 16;
constexpr std::size_t kLongestReply = 4096;

// The header line with its line feed, or empty while it has not all arrived.
std::string_view headerLine(std::string_view bytes) {
    const std::size_t end = bytes.find('\n');
    return end == std::string_view::npos ? std::string_view() : bytes.substr(0, end + 1);
}

Received decodeOpen(std::string_view header, std::string_view rest, HandoverRequest& request) {
    const std::string_view digits = header.substr(kOpen.size(), header.size() - kOpen.size() - 1);
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        length == 0 || length > kLongestPath) {
        return Received::Garbage;
    }
    if (rest.size() < length) return Received::Partial;
    const std::string_view path = rest.substr(0, length);
    if (rest.size() > length || path.find('\0') != std::string_view::npos) {
        return Received::Garbage;
    }
    request.file = std::string(path);
    return Received::Whole;
}

}  // namespace

std::string encodeRequest(const HandoverRequest& request) {
    if (!request.file) return std::string(kFront);
    return std::string(kOpen) + std::to_string(request.file->size()) + '\n' + *request.file;
}

std::string encodeReply(const HandoverReply& reply) {
    if (reply.taken) return std::string(kTaken);
    std::string message = reply.message.substr(0, kLongestReply - kRefused.size() - 1);
    for (char& c : message) {
        if (c == '\n') c = ' ';
    }
    return std::string(kRefused) + message + '\n';
}

Received decodeRequest(std::string_view bytes, HandoverRequest& request) {
    const std::string_view header = headerLine(bytes);
    if (header.empty()) {
        return bytes.size() < kLongestHeader ? Received::Partial : Received::Garbage;
    }
    const std::string_view rest = bytes.substr(header.size());
    if (header == kFront) {
        if (!rest.empty()) return Received::Garbage;
        request.file.reset();
        return Received::Whole;
    }
    if (header.starts_with(kOpen)) return decodeOpen(header, rest, request);
    return Received::Garbage;
}

Received decodeReply(std::string_view bytes, HandoverReply& reply) {
    const std::string_view line = headerLine(bytes);
    if (line.empty()) return bytes.size() < kLongestReply ? Received::Partial : Received::Garbage;
    if (line.size() != bytes.size()) return Received::Garbage;
    if (line == kTaken) {
        reply = {true, {}};
        return Received::Whole;
    }
    if (line.starts_with(kRefused)) {
        reply = {false,
                 std::string(line.substr(kRefused.size(), line.size() - kRefused.size() - 1))};
        return Received::Whole;
    }
    return Received::Garbage;
}

}  // namespace quorl
