/*
 * Drives the AudioMixer in the slot on behalf of one component, keeping the id of its current
 * voice, or 0 for none. A change of volume or mute is stored first and then pushed to that voice.
 * One-shots leave no id behind, so nothing here can stop or adjust them later.
 */
#include "engine/audio/AudioSource.h"

#include "engine/base/Math.h"
#include "engine/base/Slot.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Base<Component>()
        .Field("clip", &AudioSource::clip_)
        .Field("volume", &AudioSource::volume_)
        .Field("mute", &AudioSource::mute_)
        .Field("loop", &AudioSource::loop_)
        .Field("playOnEnable", &AudioSource::playOnEnable_);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves its voice playing.
    if (clip != clip_)
        Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
    mute_ = muted;
    ApplyVolume();
}

void AudioSource::Play() {
    Stop();
    if (IsRunning())
        voice_ = Slot<AudioMixer>().Play(clip_, AudibleVolume(), loop_);
}

void AudioSource::Stop() {
    // The id is zeroed as it is handed over, so a second call does nothing.
    if (voice_ != 0)
        Slot<AudioMixer>().Stop(std::exchange(voice_, 0));
}

bool AudioSource::IsPlaying() const {
    return voice_ != 0 && Slot<AudioMixer>().IsPlaying(voice_);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (IsRunning() && !mute_)
        Slot<AudioMixer>().Play(std::move(clip), volume_ * volumeScale, false);
}

void AudioSource::OnEnable() {
    if (playOnEnable_)
        Play();
}

void AudioSource::ApplyVolume() {
    if (voice_ != 0)
        Slot<AudioMixer>().SetVolume(voice_, AudibleVolume());
}

} // namespace Engine
