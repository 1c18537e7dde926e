#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/animation/Animator.h"

namespace QuenvarFramework {

/// Shows an animator's state at a chosen share of its length. A time of 1 stops just short of the end, where a looping
/// state would show its beginning again.
///
///     gauge->SetIsAnimating(false);
///     gauge->Evaluate(charge, "Fill");
class ManualAnimator : public Component {
public:
    static void Describe(TypeBuilder<ManualAnimator>& type);

    void Evaluate(float timeNormalized, std::string_view stateName);

    /// An index that `stateHashes` does not have is an error in the log.
    void Evaluate(float timeNormalized, int stateIndex);

    /// Whether the animator plays on from the time that it was given.
    bool IsAnimating() { return GetAnimator().IsEnabled(); }
    void SetIsAnimating(bool animating) { GetAnimator().SetEnabled(animating); }

private:
    Animator& GetAnimator();

    Ref<Animator> anim_; ///< By default the one on this object.
    std::vector<std::string> stateNames_;
    std::vector<std::int32_t> stateHashes_; ///< A template that leaves them out gets those of its `stateNames`.
};

} // namespace QuenvarFramework
