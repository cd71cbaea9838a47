#pragma once

namespace quorl {

// The DLL may be unloaded only while no object of it lives and no client holds its class
// factory locked.
void moduleAddRef();
void moduleRelease();
bool moduleInUse();

}  // namespace quorl
