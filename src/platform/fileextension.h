#pragma once

#include <string>

namespace quorl {

// The path with its extension replaced by extension (which brings its own '.'). The extension
// is the text from the last '.' of the name after the last '/'; a name without one gets the
// extension appended. ':' is an ordinary character of a name here.
std::string changeExtension(const std::string& path, const std::string& extension);

}  // namespace quorl
