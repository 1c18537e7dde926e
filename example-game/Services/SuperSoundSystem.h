#pragma once

#include "Services/Singleton.h"
#include "engine/audio/AudioSource.h"

namespace ExampleGame {

/// Plays the music and the effects, across scenes. They share one source, so the music switch silences both.
class SuperSoundSystem final : public Singleton<SuperSoundSystem> {
public:
    using Clip = std::shared_ptr<AudioClip>;

    /// The preference key of the music switch.
    static constexpr std::string_view MusicKey = "MusicOn";
    static constexpr float EffectVolume = 0.4F;

    static void Describe(TypeBuilder<SuperSoundSystem>& type);

    void PlaySound(Clip sound, float vol);
    void PlaySound_Win() { PlaySound(win_, EffectVolume); }
    void PlaySound_Lose() { PlaySound(lose_, EffectVolume); }
    void PlaySound_Click() { PlaySound(click_, EffectVolume); }
    void PlaySound_IPickup() { PlaySound(pickup_, EffectVolume); }
    void PlaySound_StarSpawn() { PlaySound(starSpawn_, EffectVolume); }
    void PlaySound_StarEnd() { PlaySound(starEnd_, EffectVolume); }
    void PlaySound_PairSuccess() { PlaySound(pairSuccess_, EffectVolume); }

    /// Music plays at the source's own volume, whatever `vol` says.
    void PlayMusic(Clip music, float vol);
    void PlayGameMusic() { PlayMusic(ingameMusic_, 1); }
    void MuteMusic(bool mute) { source_->SetMuted(mute); }

private:
    void OnBecameInstance() override;
    void OnEnable() override { PlayGameMusic(); }

    Ref<AudioSource> source_;
    Clip ingameMusic_;
    Clip win_;
    Clip lose_;
    Clip click_;
    Clip pickup_;
    Clip starSpawn_;
    Clip starEnd_;
    Clip pairSuccess_;
};

/// Gives its object a click sound.
class SuperSoundSystemHelper final : public Component {
private:
    void OnFirstFrame() override;
};

} // namespace ExampleGame
