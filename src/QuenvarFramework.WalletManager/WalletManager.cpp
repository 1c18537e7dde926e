/*
 * Keeps a wallet in memory, in storage and in an observable balance. Refresh takes it from the
 * server, while ForceRefresh takes an amount that the caller already has, and both store the
 * result.
 */
#include "QuenvarFramework.WalletManager/WalletManager.h"

#include "QuenvarFramework.Core/Contracts/ICloudScriptManager.h"
#include "QuenvarFramework.Core/Contracts/ISerializator.h"

namespace QuenvarFramework {

void WalletManager::Describe(TypeBuilder<WalletManager>& type) {
    type.Namespace("QuenvarFramework.WalletManager")
        .Base<Module>()
        .Implements<IWalletManager>()
        .Declare(DependsOnModules::Of<ICloudScriptManager>());
}

IPromise<> WalletManager::GetInitPromise() {
    GetApp()->Boot()->OnResumed().Subscribe(Bind(this, &WalletManager::Refresh));
    // This fills only the wallet; listeners get the stored balance when Refresh publishes it.
    if (const std::shared_ptr<Wallet> stored = GetApp()->Serializator()->Deserialize<Wallet>())
        wallet_ = *stored;
    return Refresh();
}

IPromise<> WalletManager::Refresh() {
    return GetApp()
        ->GetModule<ICloudScriptManager>()
        ->ExecuteCloudScript<Wallet>("GetWallet", RawJson{"{}"})
        .Then(Guard(this, [this](const CloudScriptResult<Wallet>& result) {
            if (result.code == CloudScriptResponseCode::OK) {
                wallet_ = result.reply;
                Store();
            }
            // It runs for a reply with an error code too, which then publishes the last known
            // balance.
            credits_.SetValue(wallet_.pyxaCredits);
        }));
}

void WalletManager::ForceRefresh(int amount) {
    credits_.SetValue(amount);
    // The country stays as it was last loaded.
    wallet_.pyxaCredits = amount;
    Store();
}

void WalletManager::Store() {
    GetApp()->Serializator()->Serialize(wallet_, true);
}

} // namespace QuenvarFramework
