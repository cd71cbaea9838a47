#pragma once

#include <objidl.h>

#include "stage/stagefile.h"

namespace quorl {

// The stage in the stream Explorer hands over, read as a stage file is: the layout from the
// stream's size, then only the bytes before the name, whatever the size claims. Throws IoError
// where the stream cannot be read or ends before its stage does.
LoadedStage readStageFromStream(IStream& stream);

}  // namespace quorl
