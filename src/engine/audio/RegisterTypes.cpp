/*
 * Adds AudioClip and AudioSource to the type registry under "Engine".
 */
#include "engine/audio/RegisterTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

void RegisterAudioTypes() {
    TypeRegistry::Add<AudioClip, AudioSource>("Engine");
}

} // namespace Engine
