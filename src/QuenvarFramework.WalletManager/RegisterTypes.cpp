/*
 * Registers the wallet module and the view that shows its balance, after the core and UI types,
 * which it registers first.
 */
#include "QuenvarFramework.WalletManager/RegisterTypes.h"

#include "QuenvarFramework.Core/RegisterTypes.h"
#include "QuenvarFramework.WalletManager/WalletManager.h"
#include "QuenvarFramework.WalletManager/WalletView.h"
#include "engine/ui/RegisterTypes.h"

namespace QuenvarFramework {

void RegisterWalletTypes() {
    RegisterCoreTypes();
    RegisterUiTypes();
    TypeRegistry::Add<WalletManager, WalletView>("QuenvarFramework.WalletManager");
}

} // namespace QuenvarFramework
