#pragma once

#include "QuenvarFramework.Core/Modules/IModule.h"
#include "QuenvarFramework.Core/StatefulEvent.h"

namespace QuenvarFramework {

/// An outside offer-wall service. The host supplies the module, if it wants one.
class IOfferWall : public virtual IModule {
public:
    static void Describe(TypeBuilder<IOfferWall>& type);

    virtual Event<>& OnWallClosed() = 0;
    virtual Event<>& OnWallOpened() = 0;

    /// False if the wall cannot be opened.
    virtual bool Show() = 0;
    virtual const IStatefulEvent<bool>& IsOfferAvailable() const = 0;
};

} // namespace QuenvarFramework
