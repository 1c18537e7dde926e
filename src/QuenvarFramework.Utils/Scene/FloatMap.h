#pragma once

#include "QuenvarFramework.Core/Helpers/ExtentionMethods.h"
#include "engine/base/Math.h"
#include "engine/reflection/TypeBuilder.h"

namespace QuenvarFramework {

/// Maps 0 to `from` and 1 to `to`, and goes no further either way.
struct FloatMap {
    static void Describe(TypeBuilder<FloatMap>& type) {
        type.Namespace("QuenvarFramework.Utils").Field("from", &FloatMap::from).Field("to", &FloatMap::to);
    }

    float Evaluate(float t) const { return Lerp(from, to, t); }

    float from = 0;
    float to = 0;
};

/// Maps the first range onto the second, and on beyond their ends. An empty first range gives no finite number.
struct FloatMap2 {
    static void Describe(TypeBuilder<FloatMap2>& type) {
        type.Namespace("QuenvarFramework.Utils")
            .Field("from1", &FloatMap2::from1)
            .Field("to1", &FloatMap2::to1)
            .Field("from2", &FloatMap2::from2)
            .Field("to2", &FloatMap2::to2);
    }

    float Evaluate(float t) const { return ExtentionMethods::Remap(t, from1, to1, from2, to2); }

    float from1 = 0;
    float to1 = 0;
    float from2 = 0;
    float to2 = 0;
};

} // namespace QuenvarFramework
