#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace quorl {

// One JSON object on one line, fields in the order they are added.
class JsonLine {
  public:
    // Strings are bytes. Valid UTF-8 is written as text; a byte that is not (a file name from a
    // code page 932 archive) is written as the escape \udcHH, which a script maps back to the
    // byte (Python's os.fsencode does), so the name stays exact.
    JsonLine& add(std::string_view key, std::string_view text);
    JsonLine& add(std::string_view key, const char* text) {
        return add(key, std::string_view(text));
    }
    JsonLine& add(std::string_view key, int number);
    JsonLine& add(std::string_view key, bool flag);
    JsonLine& add(std::string_view key, const std::optional<bool>& flag);
    JsonLine& addNull(std::string_view key);
    // A value already in JSON form: an array or object built by the caller.
    JsonLine& addRaw(std::string_view key, std::string_view json);

    // Where the pieces of a string come from: it hands each to the function it is given, in
    // order, breaking only between characters.
    using Pieces = std::function<void(const std::function<void(std::string_view)>&)>;
    // A string too big to hold twice: the line so far goes to out, then the string, escaped piece
    // by piece as `pieces` hands them over. Fields added after it, and text(), follow it.
    JsonLine& addPieces(std::string_view key, std::ostream& out, const Pieces& pieces);

    // The line, or the rest of it after a string written out by addPieces.
    std::string text() const { return mText + "}"; }

  private:
    void addKey(std::string_view key);

    std::string mText = "{";
    bool mHasFields = false;
};

std::string jsonString(std::string_view bytes);

}  // namespace quorl
