#pragma once

#include "QuenvarFramework.Core/Contracts/INetworkManager.h"
#include "QuenvarFramework.Core/Modules/BehaviourModule.h"

#include <unordered_map>

namespace QuenvarFramework {

/// The default `INetworkManager`, over the engine's HTTP transport. Requests that are in flight when it unloads still
/// settle their promises.
class NetworkManager final : public BehaviourModule, public INetworkManager {
public:
    static void Describe(TypeBuilder<NetworkManager>& type);

    IPromise<std::string> Get(const std::string& url, int timeoutSeconds) override;
    IPromise<std::shared_ptr<Texture>> DownloadImage(const std::string& url) override;
    IPromise<std::vector<std::uint8_t>> DownloadRaw(const std::string& url,
                                                    Action<std::int64_t> progressBytes) override;

private:
    std::unordered_map<std::string, std::shared_ptr<Texture>> downloadedTextures_;
};

} // namespace QuenvarFramework
