#include "platform/handoverprotocol.h"

#include <charconv>
#include <chrono>

namespace quorl {
namespace {

// One header line, then for an open the path's bytes, counted, since a file name may hold a
// line feed; an open's header also gives the second start's deadline. The reply is one line.
constexpr std::string_view kFront = "quorl-editor front\n";
constexpr std::string_view kOpen = "quorl-editor open ";
constexpr std::string_view kTaken = "taken\n";
constexpr std::string_view kRefused = "refused ";
constexpr std::string_view kBusy = "busy\n";
constexpr std::string_view kConfirmation = "opening\n";
constexpr std::size_t kLongestHeader = 64;
constexpr std::size_t kLongestPath = 1 << 16;
constexpr std::size_t kLongestReply = 4096;
// What an answer needs to reach the second start: the running editor's reply is immediate.
constexpr long long kReplyMargin = 100;

// A decimal number that is all of digits.
bool readNumber(std::string_view digits, auto& number) {
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return !digits.empty() && error == std::errc() && end == digits.data() + digits.size();
}

// The header line with its line feed, or empty while it has not all arrived.
std::string_view headerLine(std::string_view bytes) {
    const std::size_t end = bytes.find('\n');
    return end == std::string_view::npos ? std::string_view() : bytes.substr(0, end + 1);
}

Received decodeOpen(std::string_view header, std::string_view rest, HandoverRequest& request) {
    const std::string_view numbers = header.substr(kOpen.size(), header.size() - kOpen.size() - 1);
    const std::size_t blank = numbers.find(' ');
    std::size_t length = 0;
    long long answerBefore = 0;
    if (blank == std::string_view::npos || !readNumber(numbers.substr(0, blank), length) ||
        !readNumber(numbers.substr(blank + 1), answerBefore) || length == 0 ||
        length > kLongestPath) {
        return Received::Garbage;
    }
    if (rest.size() < length) return Received::Partial;
    const std::string_view path = rest.substr(0, length);
    if (rest.size() > length || path.find('\0') != std::string_view::npos) {
        return Received::Garbage;
    }
    request.file = std::string(path);
    request.answerBefore = answerBefore;
    return Received::Whole;
}

}  // namespace

long long handoverClock() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool arrivedTooLate(const HandoverRequest& request, long long now) {
    return request.file && now + kReplyMargin >= request.answerBefore;
}

std::string encodeRequest(const HandoverRequest& request) {
    if (!request.file) return std::string(kFront);
    return std::string(kOpen) + std::to_string(request.file->size()) + ' ' +
           std::to_string(request.answerBefore) + '\n' + *request.file;
}

std::string encodeReply(const HandoverReply& reply) {
    if (reply.answer == HandoverReply::Answer::Taken) return std::string(kTaken);
    if (reply.answer == HandoverReply::Answer::Busy) return std::string(kBusy);
    std::string message = reply.message.substr(0, kLongestReply - kRefused.size() - 1);
    for (char& c : message) {
        if (c == '\n') c = ' ';
    }
    return std::string(kRefused) + message + '\n';
}

std::string encodeConfirmation() {
    return std::string(kConfirmation);
}

Received decodeConfirmation(std::string_view bytes) {
    if (bytes == kConfirmation) return Received::Whole;
    return kConfirmation.starts_with(bytes) ? Received::Partial : Received::Garbage;
}

Received decodeRequest(std::string_view bytes, HandoverRequest& request) {
    const std::string_view header = headerLine(bytes);
    if (header.empty()) {
        return bytes.size() < kLongestHeader ? Received::Partial : Received::Garbage;
    }
    const std::string_view rest = bytes.substr(header.size());
    if (header == kFront) {
        if (!rest.empty()) return Received::Garbage;
        request = {};
        return Received::Whole;
    }
    if (header.starts_with(kOpen)) return decodeOpen(header, rest, request);
    return Received::Garbage;
}

Received decodeReply(std::string_view bytes, HandoverReply& reply) {
    const std::string_view line = headerLine(bytes);
    if (line.empty()) return bytes.size() < kLongestReply ? Received::Partial : Received::Garbage;
    if (line.size() != bytes.size()) return Received::Garbage;
    if (line == kTaken || line == kBusy) {
        reply = {line == kTaken ? HandoverReply::Answer::Taken : HandoverReply::Answer::Busy, {}};
        return Received::Whole;
    }
    if (line.starts_with(kRefused)) {
        reply = {HandoverReply::Answer::Refused,
                 std::string(line.substr(kRefused.size(), line.size() - kRefused.size() - 1))};
        return Received::Whole;
    }
    return Received::Garbage;
}

}  // namespace quorl
