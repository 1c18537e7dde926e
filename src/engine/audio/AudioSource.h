#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one clip at a time, such as music, and any number of one-shots over it. A source that is not running plays
/// nothing, and its clip stops when it is disabled; a one-shot always plays to its end.
///
/// Template fields: `clip`, `volume`, `mute`, `loop`, `playOnEnable`.
class AudioSource : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    /// Another clip stops the one that is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    /// From 0 to 1.
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    /// A muted clip plays on unheard.
    bool IsMuted() const { return mute_; }
    void SetMuted(bool muted);

    /// Takes effect at the next `Play`.
    void SetLooping(bool looping) { loop_ = looping; }

    /// Plays the clip from its start.
    void Play();
    void Stop();
    bool IsPlaying() const;

    /// Plays at the source's present volume times `volumeScale`, and keeps that volume. Does nothing while muted.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    float AudibleVolume() const { return mute_ ? 0 : volume_; }
    void ApplyVolume();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnEnable_ = false;
    AudioMixer::VoiceId voice_ = 0;
};

} // namespace Engine
