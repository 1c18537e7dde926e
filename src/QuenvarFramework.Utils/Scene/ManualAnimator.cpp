/*
 * Sets an animator to a given normalized time of a state, chosen by name or by index. Both ways
 * adjust the time, then call Play on an animator that GetAnimator looks up once and keeps.
 */
#include "QuenvarFramework.Utils/Scene/ManualAnimator.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace QuenvarFramework {
namespace {

bool IsAboutOne(float time) {
    return std::abs(time - 1) < 1e-6F;
}

float Normalize(float time) {
    // 1 becomes 0.999 and -0.5 becomes 0, while 2.25 passes unchanged.
    return IsAboutOne(time) ? 0.999F : std::max(time, 0.0F);
}

} // namespace

void ManualAnimator::Describe(TypeBuilder<ManualAnimator>& type) {
    type.Namespace("QuenvarFramework.Utils")
        .Base<Component>()
        .Field("anim", &ManualAnimator::anim_)
        .Field("stateNames", &ManualAnimator::stateNames_)
        .Field("stateHashes", &ManualAnimator::stateHashes_);
}

void ManualAnimator::Evaluate(float timeNormalized, std::string_view stateName) {
    GetAnimator().Play(stateName, Normalize(timeNormalized));
}

void ManualAnimator::Evaluate(float timeNormalized, int stateIndex) {
    // The hashes are made from the names only while there are none, so names added later are not
    // picked up.
    if (stateHashes_.empty())
        std::ranges::transform(stateNames_, std::back_inserter(stateHashes_), Animator::StateHash);
    if (stateIndex < 0 || stateIndex >= std::ssize(stateHashes_))
        return Log::Error(Format("ManualAnimator of \"{0}\" has no state at index {1}", Owner().Name(), stateIndex));
    // By index, a time of 1 becomes 0.99 rather than 0.999.
    GetAnimator().Play(stateHashes_[static_cast<std::size_t>(stateIndex)],
                       IsAboutOne(timeNormalized) ? 0.99F : Normalize(timeNormalized));
}

Animator& ManualAnimator::GetAnimator() {
    if (!anim_)
        anim_ = Owner().GetComponent<Animator>();
    return *anim_;
}

} // namespace QuenvarFramework
