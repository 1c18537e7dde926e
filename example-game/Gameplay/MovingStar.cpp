/*
 * Moves a star a step each frame towards its current waypoint and after those towards the final
 * target, where it reports to the `GameManager` and destroys its own object.
 */
#include "Gameplay/MovingStar.h"

#include "Gameplay/GameManager.h"
#include "Services/SuperSoundSystem.h"
#include "engine/base/Time.h"

namespace ExampleGame {

void MovingStar::Describe(TypeBuilder<MovingStar>& type) {
    type.Base<Component>()
        .Field("Speed", &MovingStar::Speed)
        .Field("MovingSteps", &MovingStar::MovingSteps)
        .Field("FinalTarget", &MovingStar::FinalTarget);
}

void MovingStar::OnFrame() {
    // Past the last waypoint, or with none set, the final target is used.
    const Ref<SceneObject> target = MovingTargetId < MovingSteps.size() ? MovingSteps[MovingTargetId] : FinalTarget;
    const Vector3 position = Owner().Position();
    // At speed 1 and 60 frames a second, a step is about 3.3 units.
    if (Distance(position, target->Position()) >= 0.1F)
        Owner().SetPosition(MoveTowards(position, target->Position(), 200 * Speed * Time::Delta()));
    else if (target == FinalTarget)
        OnEnd();
    else
        ++MovingTargetId;
}

void MovingStar::OnEnd() {
    SuperSoundSystem::Instance()->PlaySound_StarEnd();
    GameManager::Find()->DestroyStar();
    Owner().Destroy();
}

} // namespace ExampleGame
