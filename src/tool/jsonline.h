#pragma once

#include <optional>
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

    std::string text() const { return mText + "}"; }

  private:
    void addKey(std::string_view key);

    std::string mText = "{";
};

std::string jsonString(std::string_view bytes);

}  // namespace quorl
