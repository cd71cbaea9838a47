#pragma once

#include <guiddef.h>

namespace quorl {

// The stage thumbnail handler's class, as the installer registers it under the stage type.
// {18A175E6-F602-461E-BD7F-0540B3355179}
inline constexpr CLSID kStageThumbnailHandler = {
    0x18a175e6, 0xf602, 0x461e, {0xbd, 0x7f, 0x05, 0x40, 0xb3, 0x35, 0x51, 0x79}};

}  // namespace quorl
