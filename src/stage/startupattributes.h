#pragma once

#include "stage/stagefile.h"

namespace quorl {

// The attributes a freshly started editor shows: centring off, "Normal", the default author name.
// A legacy layout stores none of them, so a stage loaded from one keeps these.
inline StageAttributes startupAttributes() {
    return {false, 2, "Default Constructor"};
}

}  // namespace quorl
