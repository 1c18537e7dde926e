#pragma once

#include "QuenvarFramework.Core/Modules/IModule.h"

namespace Engine {
class Texture;
}

namespace QuenvarFramework {

/// Plain HTTP downloads, for the main thread. A failure rejects with the transport's error text, or with
/// "Empty response".
class INetworkManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<INetworkManager>& type);

    virtual IPromise<std::string> Get(const std::string& url, int timeoutSeconds) = 0;

    /// An address that has succeeded before is answered at once, with the same texture.
    virtual IPromise<std::shared_ptr<Texture>> DownloadImage(const std::string& url) = 0;

    /// `progressBytes` and the promise's progress hear changes only, at most once a frame. An empty body is data.
    virtual IPromise<std::vector<std::uint8_t>> DownloadRaw(const std::string& url,
                                                            Action<std::int64_t> progressBytes = {}) = 0;
};

} // namespace QuenvarFramework
