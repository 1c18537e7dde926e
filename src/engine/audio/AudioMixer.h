#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Event.h"

#include <memory>

namespace Engine {

/// A slot that plays clips side by side. Until `OpenDevice` succeeds it is silent, but keeps the same account of what
/// is playing, by the engine's unscaled time; so a headless run behaves like any other, and a test can listen in.
class AudioMixer : public Object {
public:
    /// One playing of a clip; 0 is none.
    using VoiceId = std::uint64_t;

    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<AudioClip> clip;
        float volume = 1;
        bool loops = false;
        double startedAt = 0;
    };

    static constexpr int MaxVoices = 32;

    AudioMixer();
    ~AudioMixer() override;

    /// Makes what is played from now on audible, except while the application is paused. Without a sound device it
    /// logs a warning and returns false.
    bool OpenDevice();

    /// `volume` runs from 0 to 1. Nothing plays without a clip, or while `MaxVoices` others do.
    VoiceId Play(std::shared_ptr<AudioClip> clip, float volume, bool loops);

    /// These do nothing to a voice that has ended.
    void SetVolume(VoiceId id, float volume);
    void Stop(VoiceId id);

    bool IsPlaying(VoiceId id) const { return ChannelOf(id) >= 0; }
    std::vector<Voice> Playing() const;

    Event<const Voice&> started;

private:
    class Speaker;

    bool IsBusy(int channel) const;
    /// -1 for a voice that has ended.
    int ChannelOf(VoiceId id) const;
    void OnPauseChanged(bool paused);

    std::vector<Voice> channels_;
    std::unique_ptr<Speaker> speaker_; ///< Reads the channels' clips on its own thread, and so goes before them.
    VoiceId lastId_ = 0;
};

} // namespace Engine
