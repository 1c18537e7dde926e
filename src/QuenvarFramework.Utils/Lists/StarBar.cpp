/*
 * Turns a pair of counts into one boolean for each star and lets an ElementSet show them.
 */
#include "QuenvarFramework.Utils/Lists/StarBar.h"

#include <algorithm>

namespace QuenvarFramework {

void StarElement::Describe(TypeBuilder<StarElement>& type) {
    type.Namespace("QuenvarFramework.Utils.UI").Base<Element>().Field("activeStar", &StarElement::activeStar_);
}

void StarBar::Describe(TypeBuilder<StarBar>& type) {
    type.Namespace("QuenvarFramework.Utils.UI").Base<Element>().Field("starsSet", &StarBar::starsSet_);
}

void StarBar::OnSetUp(const StarCount& count) {
    std::vector<bool> filled(std::max(count.total, 0));
    // Both counts are clamped: 7 of 5 fills all 5 stars, and a negative total shows none.
    std::fill_n(filled.begin(), std::clamp(count.current, 0, static_cast<int>(filled.size())), true);
    starsSet_->SetUp<StarElement>(filled);
}

} // namespace QuenvarFramework
