#pragma once

#include <ostream>
#include <string>

namespace quorl {

// `render --size N FILE -o OUT`: the picture as a file manager's thumbnailer asks for it, a PNG
// whatever OUT's name (its temporary file may have no extension), scaled down so that its longer
// side is at most N pixels; never enlarged. An OUT ending in .bmp is refused rather than holding a
// PNG. An existing OUT is written in place, as the thumbnailer that made it reads it through the
// descriptor it holds. Returns the exit status: 0, or 2.
int renderThumbnail(const std::string& file, const std::string& output, int maxSide,
                    std::ostream& err);

}  // namespace quorl
