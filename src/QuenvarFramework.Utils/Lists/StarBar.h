#pragma once

#include "QuenvarFramework.Utils/Lists/ElementSet.h"

namespace QuenvarFramework {

/// One star of a `StarBar`, filled while its value is true.
class StarElement : public ElementFor<bool> {
public:
    static void Describe(TypeBuilder<StarElement>& type);

private:
    void OnSetUp(const bool& filled) override { activeStar_->SetActive(filled); }

    Ref<SceneObject> activeStar_;
};

struct StarCount {
    int current = 0;
    int total = 0;
};

/// Shows progress as a row of `total` stars, of which the first `current` are filled.
///
///     steps_->SetUp({.current = 2, .total = 5});
class StarBar : public ElementFor<StarCount> {
public:
    static void Describe(TypeBuilder<StarBar>& type);

private:
    void OnSetUp(const StarCount& count) override;

    Ref<ElementSet> starsSet_;
};

} // namespace QuenvarFramework
