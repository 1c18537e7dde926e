/*
 * Keeps three on/off switches in the preferences and mirrors each in a pair of objects. A click
 * flips the stored value and then runs the matching update, which reads it back, so the
 * preferences are the only state and panels agree whenever they are enabled.
 */
#include "Screens/Settings.h"

#include "Services/SuperSoundSystem.h"
#include "engine/storage/Preferences.h"

namespace ExampleGame {
namespace {

constexpr std::string_view MessageKey = "MessageOn";
// Shared with the sound system, which reads the same key at its start; a separate key would lose
// the choice between runs.
constexpr std::string_view MusicKey = SuperSoundSystem::MusicKey;
constexpr std::string_view VibrKey = "VibrOn";

bool IsOn(std::string_view key) {
    // A key that was never stored counts as on; a stored value other than 1 counts as off.
    return Slot<Preferences>().GetInt(key, 1) == 1;
}

void Flip(std::string_view key) {
    // A missing key reads as on, so the first click stores 0 and the next stores 1.
    Slot<Preferences>().SetInt(key, IsOn(key) ? 0 : 1);
}

void Show(std::string_view key, SceneObject& on, SceneObject& off) {
    on.SetActive(IsOn(key));
    off.SetActive(!IsOn(key));
}

} // namespace

void Settings::Describe(TypeBuilder<Settings>& type) {
    type.Base<Component>()
        .Field("ObjMessageOn", &Settings::messageOn_)
        .Field("ObjMessageOff", &Settings::messageOff_)
        .Field("ObjMusicOn", &Settings::musicOn_)
        .Field("ObjMusicOff", &Settings::musicOff_)
        .Field("ObjVibrOn", &Settings::vibrOn_)
        .Field("ObjVibrOff", &Settings::vibrOff_)
        .Method("MessageClick", &Settings::MessageClick)
        .Method("MusicClick", &Settings::MusicClick)
        .Method("VibrClick", &Settings::VibrClick);
}

void Settings::OnEnable() {
    UpdateMessage();
    UpdateMusic();
    UpdateVibr();
}

void Settings::MessageClick() {
    Flip(MessageKey);
    UpdateMessage();
}

void Settings::MusicClick() {
    Flip(MusicKey);
    UpdateMusic();
}

void Settings::VibrClick() {
    Flip(VibrKey);
    UpdateVibr();
}

void Settings::UpdateMessage() {
    Show(MessageKey, *messageOn_, *messageOff_);
}

void Settings::UpdateMusic() {
    Show(MusicKey, *musicOn_, *musicOff_);
    // Runs on every enable as well as on a click, so the sound system must exist before a panel is
    // shown. The value is inverted because the switch says on and the call says mute.
    SuperSoundSystem::Instance()->MuteMusic(!IsOn(MusicKey));
}

void Settings::UpdateVibr() {
    Show(VibrKey, *vibrOn_, *vibrOff_);
}

} // namespace ExampleGame
