#include "explorer/stagethumbnailhandler.h"

#include <new>

#include "explorer/modulelife.h"
#include "explorer/picturebitmap.h"
#include "explorer/streamstage.h"
#include "export/stagepicture.h"
#include "tool/picturefit.h"

namespace quorl {

StageThumbnailHandler::StageThumbnailHandler() {
    moduleAddRef();
}

StageThumbnailHandler::~StageThumbnailHandler() {
    if (mStream != nullptr) mStream->Release();
    moduleRelease();
}

STDMETHODIMP StageThumbnailHandler::QueryInterface(REFIID riid, void** object) {
    if (object == nullptr) return E_POINTER;
    if (riid == __uuidof(IUnknown) || riid == __uuidof(IInitializeWithStream)) {
        *object = static_cast<IInitializeWithStream*>(this);
    } else if (riid == __uuidof(IThumbnailProvider)) {
        *object = static_cast<IThumbnailProvider*>(this);
    } else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) StageThumbnailHandler::AddRef() {
    return ++mReferences;
}

STDMETHODIMP_(ULONG) StageThumbnailHandler::Release() {
    const ULONG left = --mReferences;
    if (left == 0) delete this;
    return left;
}

STDMETHODIMP StageThumbnailHandler::Initialize(IStream* stream, DWORD) {
    if (stream == nullptr) return E_INVALIDARG;
    if (mStream != nullptr) return HRESULT_FROM_WIN32(ERROR_ALREADY_INITIALIZED);
    mStream = stream;
    mStream->AddRef();
    return S_OK;
}

STDMETHODIMP StageThumbnailHandler::GetThumbnail(UINT cx, HBITMAP* bitmap, WTS_ALPHATYPE* alpha) {
    if (bitmap == nullptr || alpha == nullptr) return E_POINTER;
    *bitmap = nullptr;
    if (mStream == nullptr) return E_UNEXPECTED;
    if (cx == 0 || cx > 0x7fffffff) return E_INVALIDARG;
    try {
        const LoadedStage stage = readStageFromStream(*mStream);
        *bitmap = bitmapOfPicture(fittedPicture(stagePicture(stage.cells), static_cast<int>(cx)));
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
    if (*bitmap == nullptr) return E_OUTOFMEMORY;
    *alpha = WTSAT_RGB;
    return S_OK;
}

}  // namespace quorl
