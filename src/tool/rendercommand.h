#pragma once

#include <ostream>
#include <string>

namespace quorl {

// `render FILE -o OUT`: the picture as BMP or PNG, chosen by OUT's extension, written
// atomically. Returns the exit status: 0, or 2 when FILE cannot be read or OUT not written.
int renderStage(const std::string& file, const std::string& output, std::ostream& err);

}  // namespace quorl
