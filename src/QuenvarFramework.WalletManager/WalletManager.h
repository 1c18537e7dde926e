#pragma once

#include "QuenvarFramework.Core/Contracts/IWalletManager.h"
#include "QuenvarFramework.Core/Modules/Module.h"
#include "QuenvarFramework.Core/SharedData/Wallet.h"

namespace QuenvarFramework {

/// The client's view of the balance. It asks the server at start-up and on every resume, and falls back on the last
/// wallet that it has stored.
class WalletManager final : public Module, public IWalletManager {
public:
    static void Describe(TypeBuilder<WalletManager>& type);

    IPromise<> Refresh() override;
    void ForceRefresh(int amount) override;
    const IStatefulEvent<int>& Credits() const override { return credits_; }
    std::string Country() const override { return wallet_.country; }

private:
    IPromise<> GetInitPromise() override;
    void Store();

    StatefulEvent<int> credits_;
    Wallet wallet_;
};

} // namespace QuenvarFramework
