/*
 * Sends HTTP requests through the engine's transport slot and turns each response into a promise
 * of text, a texture or raw bytes. Every request goes through one helper, which settles the
 * promise in the response callback; the reader passed with the call decides whether the body
 * counts as a result. Decoded textures are kept by URL and shared with later callers. Raw
 * downloads also run a routine that looks at the transfer once a frame and reports its progress.
 */
#include "services/QuenvarFramework.NetworkManager/NetworkManager.h"

#include "QuenvarFramework.Core/Modules/Declarations.h"
#include "QuenvarFramework.Core/Promises/Promise.h"
#include "engine/base/Slot.h"
#include "engine/graphics/Texture.h"
#include "engine/net/HttpTransport.h"
#include "engine/reflection/TypeBuilder.h"

namespace QuenvarFramework {

namespace {

using Bytes = std::vector<std::uint8_t>;

/// `read` turns a good response's body into the result, or into nothing.
template <class T, class Reader>
HttpTransferPtr Fetch(HttpRequest request, const Promise<T>& promise, Reader read) {
    // The callback holds its own copies of the promise and the reader, because it can run long
    // after the caller's locals are gone.
    return Slot<HttpTransport>().Send(std::move(request), [promise, read](const HttpResponse& response) {
        if (!response.Succeeded())
            promise.Reject(MakeError(response.error));
        else if (std::optional<T> result = read(response.body))
            promise.Resolve(std::move(*result));
        else
            promise.Reject(MakeError("Empty response"));
    });
}

Routine ReportProgress(Promise<Bytes> promise, HttpTransferPtr transfer, Action<std::int64_t> progressBytes) {
    std::uint64_t lastBytes = 0;
    float lastFraction = 0;
    while (!transfer->IsDone()) {
        // The exchange stores the new count and gives back the old one, so only a change is
        // reported: readings of 0, 100, 100 and 250 give two calls, with 100 and 250.
        if (const std::uint64_t bytes = transfer->DownloadedBytes(); std::exchange(lastBytes, bytes) != bytes)
            progressBytes(static_cast<std::int64_t>(bytes));
        const float fraction = transfer->DownloadFraction();
        // The byte callback follows the transfer alone, but a promise that has already settled
        // gets no more progress.
        if (promise.IsPending() && std::exchange(lastFraction, fraction) != fraction)
            promise.ReportProgress(fraction);
        co_await NextFrame();
    }
}

} // namespace

void NetworkManager::Describe(TypeBuilder<NetworkManager>& type) {
    type.Namespace("QuenvarFramework.Network")
        .Base<BehaviourModule>()
        .Implements<INetworkManager>()
        .Declare(DefaultModule{})
        .Declare(DisallowCustomModuleBehaviours{});
}

IPromise<std::string> NetworkManager::Get(const std::string& url, int timeoutSeconds) {
    const auto promise = Promise<std::string>::Create();
    Fetch({.url = url, .timeoutSeconds = static_cast<double>(timeoutSeconds)}, promise,
          [](const std::string& body) { return body.empty() ? std::nullopt : std::optional(body); });
    return promise;
}

IPromise<std::shared_ptr<Texture>> NetworkManager::DownloadImage(const std::string& url) {
    using ImagePromise = Promise<std::shared_ptr<Texture>>;
    // Only finished downloads are found here. Two calls for one URL that overlap both send a
    // request, and `try_emplace` then keeps the first texture to arrive.
    if (const auto cached = downloadedTextures_.find(url); cached != downloadedTextures_.end())
        return ImagePromise::Resolved(cached->second);
    const auto promise = ImagePromise::Create();
    Fetch({.url = url}, promise, [self = Ref<NetworkManager>(this), url](const std::string& body) {
        const std::shared_ptr<Texture> texture = Texture::Decode(body);
        // `self` turns false once the module is destroyed. The texture is then not stored, but the
        // caller still receives it.
        if (texture && self)
            self->downloadedTextures_.try_emplace(url, texture);
        return texture ? std::optional(texture) : std::nullopt;
    });
    return promise;
}

IPromise<Bytes> NetworkManager::DownloadRaw(const std::string& url, Action<std::int64_t> progressBytes) {
    const auto promise = Promise<Bytes>::Create();
    // This reader always returns a value, so an empty body resolves to an empty vector, where
    // `Get` would reject.
    const HttpTransferPtr transfer = Fetch(
        {.url = url}, promise, [](const std::string& body) { return std::optional(Bytes(body.begin(), body.end())); });
    StartRoutine(ReportProgress(promise, transfer, std::move(progressBytes)));
    return promise;
}

} // namespace QuenvarFramework
