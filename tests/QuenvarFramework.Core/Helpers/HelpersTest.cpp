/*
 * Checks free helper functions on small literal inputs: file names, arithmetic, random choice,
 * ordering by dependency and deep copying. The tests share no data with one another.
 */
#include "QuenvarFramework.Core/Helpers/ExtentionMethods.h"
#include "QuenvarFramework.Core/Helpers/GeometryHelper.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

#include <set>

namespace QuenvarFramework {

namespace {

namespace Methods = ExtentionMethods;
using testing::ElementsAre;
using HelpersTest = Support::EngineTest;

TEST_F(HelpersTest, OnlyTheFilesOwnExtensionIsRemoved) {
    EXPECT_EQ(Methods::RemoveExtention("Icons/a.b.png"), "Icons/a.b");
    // The dot belongs to a folder, so nothing is cut off.
    EXPECT_EQ(Methods::RemoveExtention("v1.2/icon"), "v1.2/icon");
}

TEST_F(HelpersTest, Arithmetic) {
    // The input lies outside the source range and is not clamped: 100 + 20 / 10 * 100 = 300.
    EXPECT_FLOAT_EQ(Methods::Remap(20, 0, 10, 100, 200), 300);
    // The source range 2 to 2 has no width. The result is a number that IsValid turns down, not an
    // exception.
    EXPECT_FALSE(Methods::IsValid(Methods::Remap(1, 2, 2, 0, 1)));
    EXPECT_FLOAT_EQ(Methods::DivideFloat(1, 3, 100), 0.33F);
    EXPECT_EQ(Methods::DivideFloat(1, 0, 100), 0);
    EXPECT_EQ(Methods::BigPow(1.5F, 10, 2, 100).ToInt(), 20);
    EXPECT_NEAR(GeometryHelper::LookRotation2D({0, 1}, {0, 0}, -90), 0, 1e-4);
}

TEST_F(HelpersTest, ChanceReachesEveryOrderAndEveryElement) {
    std::set<std::string> orders;
    std::set<int> picks;
    // With six equally likely orders, the chance that 200 shuffles miss one of them is about 1 in
    // 10^15.
    for (int i = 0; i < 200; ++i) {
        std::string letters = "abc";
        Methods::Shuffle(letters);
        orders.insert(letters);
        picks.insert(Methods::Random(std::set{1, 2, 3}));
    }
    EXPECT_THAT(orders, ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
    EXPECT_THAT(picks, ElementsAre(1, 2, 3));
    EXPECT_EQ(Methods::Random(std::vector<int*>()), nullptr);
}

TEST_F(HelpersTest, DependenciesSortFirstAndOnlyARealCycleThrows) {
    std::map<char, std::string> needs = {{'A', "BC"}, {'B', "D"}, {'C', "D"}, {'X', "Y"}, {'Y', "X"}};
    const auto dependencies = [&](char item) { return needs[item]; };
    // A needs B and C, and both need D. D is reached twice but listed once, and this shared need
    // is not taken for a cycle although the last argument asks for cycles to throw.
    EXPECT_THAT(Methods::TopologicalSort(std::string("AB"), dependencies, true), ElementsAre('D', 'B', 'C', 'A'));
    // X and Y need each other. Without the flag the way back to X is ignored, so Y comes out first
    // and X after it.
    EXPECT_THAT(Methods::TopologicalSort(std::string("X"), dependencies), ElementsAre('Y', 'X'));
    EXPECT_THROW(Methods::TopologicalSort(std::string("X"), dependencies, true), Error);
}

TEST_F(HelpersTest, ADeepCopyAsksEachItem) {
    struct Item {
        std::shared_ptr<Item> DeepCopy() const { return std::make_shared<Item>(*this); }
        int value = 4;
    };
    const std::vector items{std::make_shared<Item>()};
    const auto copy = Methods::DeepCopy(items);
    items[0]->value = 5;
    // The original was changed to 5 after the copy, so 4 shows that the copy holds an item of its
    // own and not the same pointer.
    EXPECT_EQ(copy.at(0)->value, 4);
}

} // namespace

} // namespace QuenvarFramework
