#pragma once

#include "QuenvarFramework.Core/Application/AppBoot.h"
#include "support/device/FakeDevice.h"
#include "support/engine/EngineTest.h"

namespace Support {

/// A test with an application, booted from a JSON boot configuration and manifest: the seven default services, then
/// the modules that the test adds. Simulated time stands still while a real request is in flight.
///
///     AddModule("WalletManager", "IWalletManager");
///     Boot();
///     Module<IWalletManager>()->Refresh();
class AppTest : public EngineTest {
protected:
    explicit AppTest(std::vector<std::string> sourceFolders = {});

    /// Types go by their registered names. `config` and `behaviour` are resource paths. A module of an interface that
    /// is listed already takes that one's place; with an empty `implementation` the place stays empty.
    void AddModule(const std::string& implementation, const std::string& interface, const std::string& config = "",
                   const std::string& behaviour = "");

    /// Writes "Configs/<type>" with these JSON members, and returns that path.
    std::string WriteConfig(const std::string& type, const std::string& members = "") const;

    /// `folders`, and then the SDK's resources.
    static std::vector<std::string> WithSdkResources(std::vector<std::string> folders);

    /// Offers the SDK's languages. The built-in sheet is read only if there is an address to download another from.
    void UseBuiltInSheet(const std::string& downloadUrl) const;

    /// Begins the start-up.
    QuenvarFramework::IPromise<> StartBoot();

    /// Steps until the start-up has ended, and fails the test if it does not.
    void Boot();

    /// Steps until `promise` has settled, and says whether it has resolved.
    [[nodiscard]] bool Resolves(const QuenvarFramework::IBasePromise& promise, double seconds = 30);

    /// Steps until `promise` has resolved and returns its result; fails the test if it does not.
    template <class T>
    T Await(const QuenvarFramework::IPromise<T>& promise) {
        T result{};
        if (Resolves(promise))
            promise.Done([&](const T& value) { result = value; });
        else
            ADD_FAILURE() << "The promise did not resolve: " << Rejection(promise);
        return result;
    }

    /// Steps until `promise` has settled, and returns the message that it was rejected with.
    template <class T>
    std::string Rejection(const QuenvarFramework::IPromise<T>& promise) {
        std::string message = "(not rejected)";
        if (!Resolves(promise) && !promise.IsPending())
            promise.Catch([&](const Engine::ErrorPtr& error) { message = error->Message(); });
        return message;
    }

    static Engine::Ref<QuenvarFramework::IApp> Core() { return QuenvarFramework::App<>::Core(); }

    template <class T>
    static Engine::Ref<T> Module() {
        return Core()->GetModule<T>();
    }

    void OnLaunch() override;
    void BeforeFrame() override;

    /// The running engine's.
    Engine::Ref<FakeDevice> device;

    /// Switch it off to step frames while requests stay unanswered.
    bool holdTimeForRequests = true;

private:
    std::vector<std::pair<std::string, std::string>> links_; ///< The interface, and the link as JSON.
};

} // namespace Support
