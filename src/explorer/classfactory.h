#pragma once

#include <unknwn.h>

#include <atomic>

namespace quorl {

// Makes the stage thumbnail handlers; one factory per request, as COM asks for it.
class StageThumbnailFactory final : public IClassFactory {
  public:
    StageThumbnailFactory();

    STDMETHODIMP QueryInterface(REFIID riid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID riid, void** object) override;
    STDMETHODIMP LockServer(BOOL lock) override;

  private:
    ~StageThumbnailFactory();

    std::atomic<ULONG> mReferences{1};
};

}  // namespace quorl
