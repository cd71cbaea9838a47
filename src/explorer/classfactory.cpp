#include "explorer/classfactory.h"

#include <new>

#include "explorer/modulelife.h"
#include "explorer/stagethumbnailhandler.h"

namespace quorl {

StageThumbnailFactory::StageThumbnailFactory() {
    moduleAddRef();
}

StageThumbnailFactory::~StageThumbnailFactory() {
    moduleRelease();
}

STDMETHODIMP StageThumbnailFactory::QueryInterface(REFIID riid, void** object) {
    if (object == nullptr) return E_POINTER;
    if (riid != __uuidof(IUnknown) && riid != __uuidof(IClassFactory)) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) StageThumbnailFactory::AddRef() {
    return ++mReferences;
}

STDMETHODIMP_(ULONG) StageThumbnailFactory::Release() {
    const ULONG left = --mReferences;
    if (left == 0) delete this;
    return left;
}

STDMETHODIMP StageThumbnailFactory::CreateInstance(IUnknown* outer, REFIID riid, void** object) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    auto* handler = new (std::nothrow) StageThumbnailHandler;
    if (handler == nullptr) return E_OUTOFMEMORY;
    const HRESULT result = handler->QueryInterface(riid, object);
    handler->Release();
    return result;
}

STDMETHODIMP StageThumbnailFactory::LockServer(BOOL lock) {
    if (lock) {
        moduleAddRef();
    } else {
        moduleRelease();
    }
    return S_OK;
}

}  // namespace quorl
