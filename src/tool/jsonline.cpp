#include "tool/jsonline.h"

#include <cstdio>

#include "stage/utf8.h"

namespace quorl {
namespace {

void appendUnicodeEscape(std::string& out, unsigned code) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\u%04x", code);
    out += buffer;
}

// The JSON form of bytes inside a string's quotes.
void appendJsonText(std::string& out, std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t length = utf8SequenceLength(bytes);
        const auto byte = static_cast<unsigned char>(bytes.front());
        if (length == 0) {
            appendUnicodeEscape(out, 0xDC00 + byte);
            bytes.remove_prefix(1);
            continue;
        }
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += static_cast<char>(byte);
        } else if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            appendUnicodeEscape(out, byte);
        } else {
            out.append(bytes.substr(0, length));
        }
        bytes.remove_prefix(length);
    }
}

}  // namespace

std::string jsonString(std::string_view bytes) {
    std::string out = "\"";
    appendJsonText(out, bytes);
    return out + "\"";
}

void JsonLine::addKey(std::string_view key) {
    if (mHasFields) mText += ',';
    mHasFields = true;
    mText += jsonString(key);
    mText += ':';
}

JsonLine& JsonLine::add(std::string_view key, std::string_view text) {
    return addRaw(key, jsonString(text));
}

JsonLine& JsonLine::add(std::string_view key, int number) {
    return addRaw(key, std::to_string(number));
}

JsonLine& JsonLine::add(std::string_view key, bool flag) {
    return addRaw(key, flag ? "true" : "false");
}

JsonLine& JsonLine::add(std::string_view key, const std::optional<bool>& flag) {
    return flag ? add(key, *flag) : addNull(key);
}

JsonLine& JsonLine::addNull(std::string_view key) {
    return addRaw(key, "null");
}

JsonLine& JsonLine::addRaw(std::string_view key, std::string_view json) {
    addKey(key);
    mText += json;
    return *this;
}

JsonLine& JsonLine::addPieces(std::string_view key, std::ostream& out, const Pieces& pieces) {
    addKey(key);
    out << mText << '"';
    mText.clear();
    std::string escaped;
    pieces([&](std::string_view piece) {
        escaped.clear();
        appendJsonText(escaped, piece);
        out << escaped;
    });
    out << '"';
    return *this;
}

}  // namespace quorl
