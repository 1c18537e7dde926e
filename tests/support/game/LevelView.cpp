/*
 * Reads the running level through the main camera and proposes one drag at a time. A pair takes
 * two calls: the first brings a toy to the platform, and the next finds it parked there and brings
 * its partner.
 */
#include "support/game/LevelView.h"

#include "Gameplay/MatchHolder.h"
#include "engine/base/Random.h"
#include "engine/graphics/Camera.h"

#include <map>

namespace Support {
using namespace ExampleGame;

Vector2 OnScreen(Vector3 point) {
    return Camera::Main()->WorldToScreenPoint(point).XY();
}

Vector2 PlatformPoint() {
    return OnScreen({0, -2.8F, -4});
}

std::optional<Vector2> VisiblePoint(const Ref<MovedObject>& toy) {
    const LayerMask layers = GameManager::Find()->InteractLayers;
    // Tries the centre and then 0.3 units to either side along x and z, so a partly covered toy
    // can still be found.
    for (const Vector3 offset : {Vector3{}, {0.3F, 0, 0}, {-0.3F, 0, 0}, {0, 0, 0.3F}, {0, 0, -0.3F}}) {
        const Vector2 point = OnScreen(toy->Owner().Position() + offset);
        const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(point), 100, layers);
        // The first thing that the ray meets must be this toy, or something covers it at this
        // point.
        if (hit && &hit->collider->Owner() == &toy->Owner())
            return point;
    }
    return std::nullopt;
}

std::optional<Move> NextMove(const GameManager& game) {
    std::map<std::string, std::vector<Vector2>> visible;
    for (const Ref<SceneObject>& object : game.SpawnedObjects) {
        const Ref<MovedObject> toy = object->GetComponent<MovedObject>();
        // A toy on the platform is left out, so the parked one is not taken for its own partner.
        if (const std::optional<Vector2> point = VisiblePoint(toy); point && !toy->IsOnPlatform)
            visible[object->Name()].push_back(*point);
    }
    if (const Ref<MovedObject> parked = game.matchHolder->HoldedItem) {
        const std::vector<Vector2>& partners = visible[parked->Owner().Name()];
        if (!partners.empty())
            return Move{partners[0], PlatformPoint()};
        // No partner shows, so the toy is dragged off the platform to a random x from -3 to 3.
        return Move{OnScreen(parked->Owner().Position()), OnScreen({Random::Range(-3.0F, 3.0F), -2, 2})};
    }
    if (const std::vector<Vector2>& coins = visible[game.GlimcoinPrefab->Name()]; coins.size() >= 2)
        return Move{coins[0], PlatformPoint()};
    // The map is sorted by name, so the first name with two visible toys wins.
    const auto found = std::ranges::find_if(visible, [](const auto& kind) { return kind.second.size() >= 2; });
    return found == visible.end() ? std::nullopt : std::optional(Move{found->second[0], PlatformPoint()});
}

} // namespace Support
