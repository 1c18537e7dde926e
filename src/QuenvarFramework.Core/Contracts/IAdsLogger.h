#pragma once

#include "QuenvarFramework.Core/Modules/IModule.h"

namespace QuenvarFramework {

/// What a manifest calls the module that reports how long ads take to load.
class IAdsLogger : public virtual IModule {
public:
    static void Describe(TypeBuilder<IAdsLogger>& type);
};

} // namespace QuenvarFramework
