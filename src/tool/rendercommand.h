#pragma once

#include <QImage>
#include <ostream>
#include <string>

#include "stage/stagefile.h"

namespace quorl {

// The map view's picture of a stage as the editor draws it right after loading it.
QImage stagePicture(const LoadedStage& stage);

// `render FILE -o OUT`: the picture as BMP or PNG, chosen by OUT's extension, written
// atomically. Returns the exit status: 0, or 2 when FILE cannot be read or OUT not written.
int renderStage(const std::string& file, const std::string& output, std::ostream& err);

}  // namespace quorl
