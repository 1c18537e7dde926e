#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "QuenvarFramework.Core/Numbers/BigInteger.h"
#include "engine/base/Color.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <ranges>

/// General helpers. Chance comes from the engine.
namespace QuenvarFramework::ExtentionMethods {

/// Neither infinite nor not-a-number.
bool IsValid(float num);

/// Drops the last dot of the file's name and what follows it.
std::string RemoveExtention(std::string_view path);

/// Carries `value` from the first range over to the second, unclamped.
float Remap(float value, float from1, float to1, float from2, float to2);
float Remap(int value, float from1, float to1, float from2, float to2);

void CopyToClipboard(const std::string& str);

constexpr Color SetAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

/// `a / b` in steps of 1 / `precision`; 0 if `b` is 0.
float DivideFloat(const BigInteger& a, const BigInteger& b, int precision);

/// `baseValue` times the whole part of `coefficient` to the power `exponent`.
BigInteger BigPow(float coefficient, const BigInteger& baseValue, int exponent, int precision);

/// Each item's own `DeepCopy()`. The items are values or pointers.
template <class T>
std::vector<T> DeepCopy(const std::vector<T>& list) {
    std::vector<T> copy;
    copy.reserve(list.size());
    for (const T& item : list) {
        if constexpr (requires { item->DeepCopy(); })
            copy.push_back(item->DeepCopy());
        else
            copy.push_back(item.DeepCopy());
    }
    return copy;
}

/// One element, each as likely as the others; a default value if there is none.
template <std::ranges::forward_range Sequence>
std::ranges::range_value_t<Sequence> Random(Sequence&& collection) {
    const auto count = static_cast<int>(std::ranges::distance(collection));
    if (count == 0)
        return {};
    return *std::ranges::next(std::ranges::begin(collection), Engine::Random::Range(0, count));
}

template <std::ranges::random_access_range List>
void Shuffle(List& list) {
    const auto first = std::ranges::begin(list);
    for (auto count = static_cast<int>(std::ranges::size(list)); count > 1; --count)
        std::iter_swap(first + Engine::Random::Range(0, count), first + (count - 1));
}

/// Every item after its dependencies, including those that `source` lacks; null dependencies are skipped.
/// Without `throwOnCycle` a cycle is broken where it closes.
template <std::ranges::input_range Sequence, class Dependencies>
auto TopologicalSort(Sequence&& source, Dependencies dependencies, bool throwOnCycle = false) {
    using T = std::ranges::range_value_t<Sequence>;
    std::vector<T> sorted;
    std::vector<T> visited;
    const auto visit = [&](const auto& self, const T& item) -> void {
        if (std::find(visited.begin(), visited.end(), item) != visited.end()) {
            if (throwOnCycle && std::find(sorted.begin(), sorted.end(), item) == sorted.end())
                throw Error("Cyclic dependency found");
            return;
        }
        visited.push_back(item);
        for (const T& dependency : dependencies(item)) {
            if constexpr (requires { *dependency; }) {
                if (!dependency)
                    continue;
            }
            self(self, dependency);
        }
        sorted.push_back(item);
    };
    for (const T& item : source)
        visit(visit, item);
    return sorted;
}

} // namespace QuenvarFramework::ExtentionMethods
