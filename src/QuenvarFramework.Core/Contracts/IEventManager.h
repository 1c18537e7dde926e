#pragma once

#include "QuenvarFramework.Core/Contracts/IPhysics2DClick.h"
#include "QuenvarFramework.Core/Modules/IModule.h"

namespace QuenvarFramework {

/// Routes the pointer to objects that are clicked through the 2D physics. The host supplies the module, if it wants
/// one.
class IEventManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<IEventManager>& type);

    virtual bool IsPointerHandledByUI() const = 0;
    virtual void Register(const Ref<IPhysics2DClick>& physics2DClick) = 0;
    virtual bool IsPhysics2DClicked() const = 0;
};

} // namespace QuenvarFramework
