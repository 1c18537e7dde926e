#include "QuenvarFramework.Core/RegisterTypes.h"

#include "QuenvarFramework.Core/Application/AppListener.h"
#include "QuenvarFramework.Core/Application/BootConfig.h"
#include "QuenvarFramework.Core/Contracts/RegisterContracts.h"
#include "QuenvarFramework.Core/Modules/DummyModule.h"
#include "engine/audio/RegisterTypes.h"
#include "engine/graphics/RegisterTypes.h"

namespace QuenvarFramework {

void RegisterCoreTypes() {
    RegisterGraphicsTypes();
    RegisterAudioTypes();
    TypeRegistry::Add<Dispatcher, IModule, DummyModule, ModuleConfig, ModuleLink, BootConfig, AppListener>(
        "QuenvarFramework.Core");
    RegisterContractTypes();
}

} // namespace QuenvarFramework
