/*
 * Declares the contract for playing, looping, stopping and muting sounds, where a SoundType goes
 * with each playback call so that effects and music can be controlled apart.
 */
#pragma once

#include "QuenvarFramework.Core/Modules/IModule.h"

namespace Engine {
class AudioClip;
}

namespace QuenvarFramework {

enum class SoundType { SFX, Music };

void Describe(EnumBuilder<SoundType>& type);

/// Plays sounds. The host supplies the module, if it wants one.
class ISoundManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<ISoundManager>& type);

    virtual void PlayOnce(const std::shared_ptr<AudioClip>& clip, SoundType type, float volumeScale = 1) = 0;
    virtual void PlayLoop(const std::shared_ptr<AudioClip>& clip, SoundType type, float volumeScale = 1) = 0;
    // PlayLoop returns no handle, so a loop can be named only by its clip and type.
    virtual void StopLoop(const std::shared_ptr<AudioClip>& clip, SoundType type) = 0;
    virtual void SetMuted(bool muted, SoundType type) = 0;
    virtual void SetMutedAll(bool muted) = 0;
    virtual bool IsMuted(SoundType type) const = 0;
};

} // namespace QuenvarFramework
