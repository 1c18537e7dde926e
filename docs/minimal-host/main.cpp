/*
 * Opens a desktop window, starts the SDK, and from its start-up callback prints the Keplets
 * balance and opens the SDK's interface.
 */
#include <VantrelSDK/Vantrel.h>
#include <engine/desktop/Desktop.h>
#include <engine/scene/Runtime.h>

#include <iostream>

using VantrelSDK::Vantrel;

int main() {
    VantrelSDK::RegisterSdkTypes();
    Engine::Runtime engine({.dataFolder = "save", .resourceFolders = {"Resources", VANTREL_RESOURCES}});
    Engine::Desktop desktop({.title = "My game"});

    Vantrel::Init([] {
        std::cout << "Keplets: " << Vantrel::Keplets().Value() << std::endl;
        Vantrel::OpenInterface();
    });
    engine.Run();
}
