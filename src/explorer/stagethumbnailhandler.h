#pragma once

#include <propsys.h>
#include <thumbcache.h>
#include <windows.h>

#include <atomic>

namespace quorl {

// What Explorer asks for a stage file's thumbnail: it hands over the file's stream, then asks for
// a picture of at most cx pixels on its longer side. Every failure, whatever the stream holds,
// is an HRESULT: nothing is thrown across COM, and the shell then shows the type's icon.
class StageThumbnailHandler final : public IInitializeWithStream, public IThumbnailProvider {
  public:
    StageThumbnailHandler();

    STDMETHODIMP QueryInterface(REFIID riid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    STDMETHODIMP Initialize(IStream* stream, DWORD mode) override;
    STDMETHODIMP GetThumbnail(UINT cx, HBITMAP* bitmap, WTS_ALPHATYPE* alpha) override;

  private:
    ~StageThumbnailHandler();

    std::atomic<ULONG> mReferences{1};
    IStream* mStream = nullptr;
};

}  // namespace quorl
