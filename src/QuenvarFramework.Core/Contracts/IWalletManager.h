#pragma once

#include "QuenvarFramework.Core/Modules/IModule.h"
#include "QuenvarFramework.Core/StatefulEvent.h"

namespace QuenvarFramework {

/// The player's balance of the soft currency, which the server alone decides.
class IWalletManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<IWalletManager>& type);

    /// Asks the server, and resolves once its answer has been applied.
    virtual IPromise<> Refresh() = 0;

    /// Takes the new balance that some script's reply has carried.
    virtual void ForceRefresh(int amount) = 0;

    virtual const IStatefulEvent<int>& Credits() const = 0;

    /// As the server has reported it; empty until then.
    virtual std::string Country() const = 0;
};

} // namespace QuenvarFramework
