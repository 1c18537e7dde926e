/*
 * Plays music and one-shot effects through a single audio source that survives scene changes. The
 * stored switch sets the mute state when the singleton is established, and enabling the component
 * starts the game music. Effects change the source's volume only for the duration of a call, so
 * the music's level remains the one set on the source.
 */
#include "Services/SuperSoundSystem.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"

namespace ExampleGame {

void SuperSoundSystem::Describe(TypeBuilder<SuperSoundSystem>& type) {
    type.Base<Component>()
        .Field("MusicManager", &SuperSoundSystem::source_)
        .Field("IngameMusic", &SuperSoundSystem::ingameMusic_)
        .Field("Win", &SuperSoundSystem::win_)
        .Field("Lose", &SuperSoundSystem::lose_)
        .Field("Click", &SuperSoundSystem::click_)
        .Field("IPickup", &SuperSoundSystem::pickup_)
        .Field("StarSpawn", &SuperSoundSystem::starSpawn_)
        .Field("StarEnd", &SuperSoundSystem::starEnd_)
        .Field("PairSuccess", &SuperSoundSystem::pairSuccess_)
        .Method("PlaySound_Win", &SuperSoundSystem::PlaySound_Win)
        .Method("PlaySound_Lose", &SuperSoundSystem::PlaySound_Lose)
        .Method("PlaySound_Click", &SuperSoundSystem::PlaySound_Click)
        .Method("PlaySound_IPickup", &SuperSoundSystem::PlaySound_IPickup)
        .Method("PlaySound_StarSpawn", &SuperSoundSystem::PlaySound_StarSpawn)
        .Method("PlaySound_StarEnd", &SuperSoundSystem::PlaySound_StarEnd)
        .Method("PlaySound_PairSuccess", &SuperSoundSystem::PlaySound_PairSuccess);
}

void SuperSoundSystem::OnBecameInstance() {
    Owner().KeepAcrossScenes();
    // A preference that was never stored counts as on, the same rule as in the settings panel, so
    // the two agree on a first start.
    MuteMusic(Slot<Preferences>().GetInt(MusicKey, 1) != 1);
}

void SuperSoundSystem::PlaySound(Clip sound, float vol) {
    // Saved because the effect borrows the music's source; without the restore below, the music
    // would stay at the effect's volume, 0.4 for the named sounds.
    const float musicVolume = source_->Volume();
    source_->SetVolume(vol);
    source_->PlayOneShot(std::move(sound));
    source_->SetVolume(musicVolume);
}

void SuperSoundSystem::PlayMusic(Clip music, float /*vol*/) {
    // The clip must be in place before Play, which starts whatever the source holds.
    source_->SetClip(std::move(music));
    source_->Play();
}

void SuperSoundSystemHelper::OnFirstFrame() {
    // Reuses a trigger that the object already has. The handler looks up the sound system at each
    // click and so holds no pointer to it.
    Owner().GetOrAddComponent<PointerTrigger>()->onClick.Subscribe(
        [] { SuperSoundSystem::Instance()->PlaySound_Click(); });
}

} // namespace ExampleGame
