#pragma once

#include "EngineNames.h"

namespace ExampleGame {

/// Three switches, kept in the preferences. Only the music's has an effect; the others are just remembered.
class Settings final : public Component {
public:
    static void Describe(TypeBuilder<Settings>& type);

    void MessageClick();
    void MusicClick();
    void VibrClick();

    void UpdateMessage();
    void UpdateMusic();
    void UpdateVibr();

private:
    // At every showing, because the settings and the pause window each have a panel.
    void OnEnable() override;

    Ref<SceneObject> messageOn_;
    Ref<SceneObject> messageOff_;
    Ref<SceneObject> musicOn_;
    Ref<SceneObject> musicOff_;
    Ref<SceneObject> vibrOn_;
    Ref<SceneObject> vibrOff_;
};

} // namespace ExampleGame
