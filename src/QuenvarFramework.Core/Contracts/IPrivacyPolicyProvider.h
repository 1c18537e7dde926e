#pragma once

#include "QuenvarFramework.Core/Modules/IModule.h"

namespace QuenvarFramework {

/// The player's consent to the privacy policy. The first login waits for it.
class IPrivacyPolicyProvider : public virtual IModule {
public:
    static void Describe(TypeBuilder<IPrivacyPolicyProvider>& type);

    virtual bool IsInCompliance() const = 0;

    /// Asks the player if need be, and resolves with the answer.
    virtual IPromise<bool> Comply() = 0;
};

} // namespace QuenvarFramework
