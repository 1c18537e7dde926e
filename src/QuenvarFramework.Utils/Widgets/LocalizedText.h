#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class Label;
}

namespace QuenvarFramework {

/// Keeps a label showing the text of a localization key, through every change of language. It waits for the core
/// modules, so it may be in a scene that is up before the application.
class LocalizedText : public Component {
public:
    static void Describe(TypeBuilder<LocalizedText>& type);

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void Translate();

    std::string key_;
    Ref<Label> text_; ///< The label on the same object, if empty.
};

} // namespace QuenvarFramework
