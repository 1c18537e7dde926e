#include "RegisterTypes.h"

#include "engine/audio/RegisterTypes.h"
#include "engine/ui/RegisterTypes.h"

namespace ExampleGame {

void RegisterGameTypes() {
    Engine::RegisterUiTypes();
    Engine::RegisterAudioTypes();
}

} // namespace ExampleGame
