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
    const auto isFilled = [current = count.current](int star) { return star < current; };
    starsSet_->SetUp<StarElement>(std::views::iota(0, std::max(count.total, 0)) | std::views::transform(isFilled));
}

} // namespace QuenvarFramework
