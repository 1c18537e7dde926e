/*
 * Checks asset links: the names derived from a path, equality between links, and when a link
 * yields a loaded value. The loading tests write their own assets through the fixture first, so
 * what can be found changes in the course of a test.
 */
#include "QuenvarFramework.Core/Application/BootConfig.h"
#include "QuenvarFramework.Core/Links/AssetLinks.h"
#include "QuenvarFramework.Core/Links/FileHelper.h"
#include "engine/reflection/Json.h"
#include "support/app/AppTest.h"

namespace QuenvarFramework {
namespace {

class IBell {
public:
    virtual ~IBell() = default;
    virtual void Ring() = 0;
};

class Bell : public Component, public IBell {
    void Ring() override {}
};

using LinkTest = Support::AppTest;

TEST_F(LinkTest, APathGivesItsNamesAndAloneDecidesEquality) {
    // Both kinds of slash turn into dashes in the display text, while the resources path keeps
    // them as written and drops just the extension.
    const auto link = Link::Create<SpriteLink>("Windows/Popups\\Notice.asset");
    EXPECT_EQ(link.ToString(), "Windows-Popups-Notice.asset");
    EXPECT_EQ(link.ResourcesPath(), "Windows/Popups\\Notice");
    EXPECT_EQ(Link::Create<Link>("v1.2/Icon").ResourcesPath(), "v1.2/Icon");
    EXPECT_EQ(Link::Create<SceneLink>("Scenes/Main.scene").ToString(), "Main");
    EXPECT_EQ(Link::AssetToLinkPath("Assets/Configs/A.asset"), "Configs/A.asset");
    EXPECT_EQ(FileHelper::GetStreamingAssetsPath("a.txt"), "jar:file:///app/!assets/a.txt");

    // The link types differ but the path is the same, so they are equal. The next link has the
    // same display text but another path, so it is not.
    EXPECT_TRUE(link == Link::Create<Texture2DLink>(link.GetPath()));
    EXPECT_FALSE(link == Link::Create<SpriteLink>("Windows/Popups-Notice.asset"));
    EXPECT_TRUE(SpriteLink().IsEmpty() && Link::Create<SceneLink>("").IsEmpty());
    EXPECT_FALSE(Link().HasValue() || SpriteLink().HasValue() || Link::Create<SceneLink>("").HasValue());

    Asset asset;
    // Only the last part of the asset's path, M, is used. A manifest link puts "Configs/" and the
    // given folder before it, and an empty folder adds no slash.
    asset.SetAssetPath("Anywhere/M");
    EXPECT_EQ(Link::Create<ModuleManifestLink>("Sub", asset).GetPath(), "Configs/Sub/M");
    EXPECT_EQ(Link::Create<SpriteLink>("", asset).GetPath(), "M");
}

TEST_F(LinkTest, ItLoadsWhenItCanAndForgetsWhenItIsReadAgain) {
    auto link = Link::Create<ModuleConfigLink>("Configs/ModuleConfig.asset");
    // The same link object is asked again once the file exists, so a failed load must not be
    // remembered.
    EXPECT_FALSE(link.HasValue() || link.Value());

    WriteConfig("ModuleConfig", R"("enableDebugLog": true)");
    EXPECT_TRUE(link.HasValue() && link.Value()->enableDebugLog);
    // The path loads, but as a ModuleConfig, which does not satisfy a link to another type.
    EXPECT_FALSE(Link::Create<BootConfigLink>(link.GetPath()).HasValue());
    EXPECT_EQ(ToJson(link), R"({"Path":"Configs/ModuleConfig.asset"})");

    const std::vector links{link, ModuleConfigLink()};
    std::vector<bool> loaded;
    for (const std::shared_ptr<ModuleConfig>& value : ExtentionMethods::GetValues(links))
        loaded.push_back(value != nullptr);
    // An empty link keeps its place as a null entry, so positions still match those of the links.
    EXPECT_EQ(loaded, (std::vector{true, false}));

    // The link already holds a loaded value. Reading a new path has to drop it, or Value would go
    // on returning the old configuration.
    OverwriteFromJson(R"({"Path": "Configs/Missing"})", link);
    EXPECT_FALSE(link.Value());
}

TEST_F(LinkTest, AnInterfaceLinkNeedsTheComponentOnTheTemplatesRoot) {
    TypeRegistry::Add<Bell>("Tests");
    WriteAsset("Root.json", R"({"components": {"Bell": {}}})");
    WriteAsset("Child.json", R"({"children": [{"name": "Child", "components": {"Bell": {}}}]})");
    EXPECT_TRUE(Link::Create<LinkToInterface<IBell>>("Root").Value());
    // Here the Bell sits on a child of the template, and children are not searched.
    EXPECT_FALSE(Link::Create<LinkToInterface<IBell>>("Child").HasValue());
}

} // namespace
} // namespace QuenvarFramework
