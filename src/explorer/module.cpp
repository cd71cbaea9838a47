// The DLL's entry points, as COM finds them by name: the class factory and whether it may go.
#include <windows.h>

#include <atomic>
#include <new>

#include "explorer/classfactory.h"
#include "explorer/handlerid.h"
#include "explorer/modulelife.h"

namespace quorl {
namespace {

std::atomic<long> gUsers{0};

}  // namespace

void moduleAddRef() {
    ++gUsers;
}
void moduleRelease() {
    --gUsers;
}
bool moduleInUse() {
    return gUsers.load() != 0;
}

}  // namespace quorl

extern "C" HRESULT __stdcall DllGetClassObject(REFCLSID clsid, REFIID riid, void** object) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (clsid != quorl::kStageThumbnailHandler) return CLASS_E_CLASSNOTAVAILABLE;
    auto* factory = new (std::nothrow) quorl::StageThumbnailFactory;
    if (factory == nullptr) return E_OUTOFMEMORY;
    const HRESULT result = factory->QueryInterface(riid, object);
    factory->Release();
    return result;
}

extern "C" HRESULT __stdcall DllCanUnloadNow() {
    return quorl::moduleInUse() ? S_FALSE : S_OK;
}
