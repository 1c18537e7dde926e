#pragma once

#include "engine/base/Event.h"

#include <string>
#include <string_view>

namespace Engine {

enum class SceneMode {
    Single,   ///< Replaces every loaded scene. Objects that are kept across scenes stay.
    Additive, ///< Joins them.
};

/// A scene load or unload under way.
struct SceneOperation {
    float progress = 0;
    bool isDone = false;
    Event<> completed;
};

/// Loads and unloads scenes. The scene "Menu" is the template "Scenes/Menu", whose children become root objects.
/// Scenes change at the end of a frame, in the order of the requests, never inside the call.
namespace Scenes {

/// Loads at the end of this frame. A scene that is missing or broken logs an error and gives null.
std::shared_ptr<SceneOperation> Load(std::string_view name, SceneMode mode = SceneMode::Single);

/// The same a frame later, so that the progress can be shown.
std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, SceneMode mode = SceneMode::Single);

/// Null if no such scene is loaded.
std::shared_ptr<SceneOperation> Unload(std::string_view name);

bool Exists(std::string_view name);
bool IsLoaded(std::string_view name);

/// The scene that new objects join: the one last loaded singly. Empty before the first.
std::string ActiveName();

} // namespace Scenes
} // namespace Engine
