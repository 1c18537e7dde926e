/*
 * Exercises loading JSON assets, templates and scenes through a small family of described types.
 * The fixture registers those types and writes a "Machine" template whose Spawner refers to
 * another asset, to a Counter on a nested child and to a shared Tuning. Tests add their own files
 * on top, load them and compare the live objects or the logged errors. Scene changes are requested
 * first and take effect in later steps, so a test must step before it looks for their objects.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/Scenes.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Binding.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

enum class Size { Small, Large };

// Names are matched to enumerators by position, so the list must follow the order of the enum.
void Describe(EnumBuilder<Size>& type) {
    type.Values({"Small", "Large"});
}

struct Tuning : Asset {
    float period = 1;
    Size size = Size::Small;
    static void Describe(TypeBuilder<Tuning>& type) {
        type.Field("period", &Tuning::period).Field("size", &Tuning::size);
    }
};

struct Counter : Component {
    int total = 0;
    void Add(int amount) { total += amount; }
    static void Describe(TypeBuilder<Counter>& type) {
        type.Base<Component>().Field("total", &Counter::total).Method("Add", &Counter::Add);
    }
};

/// Clones `product` once a period, and fires its binding each time.
struct Spawner : Component {
    Ref<SceneObject> product;
    Ref<Counter> counter;
    std::shared_ptr<Tuning> tuning;
    Binding onSpawn;
    bool wasWholeAtCreation = false;

    static void Describe(TypeBuilder<Spawner>& type) {
        type.Base<Component>().Field("product", &Spawner::product).Field("counter", &Spawner::counter);
        type.Field("tuning", &Spawner::tuning).Field("onSpawn", &Spawner::onSpawn);
    }
    // Records whether the reference to a component deeper in the tree was already resolved, and
    // its owner active, when this hook ran. The routine relies on the same fields.
    void OnCreate() override {
        wasWholeAtCreation = counter && counter->Owner().IsActive();
        StartRoutine(Spawn());
    }
    // Waits before the first clone, so a period of 10 gives clones at 10, 20 and so on. The loop
    // ends once the product is gone. The period is read anew on each pass, so `tuning` must be
    // set.
    Routine Spawn() {
        while (product) {
            co_await Seconds(tuning->period);
            Instantiate(product)->DestroyAfter(25);
            onSpawn.Invoke();
        }
    }
};

class AssetsTest : public Support::EngineTest {
protected:
    AssetsTest() {
        TypeRegistry::Add<Tuning, Counter, Spawner>("Tests");
        WriteAsset("Configs/Slow.json", R"({"$type": "Tuning", "period": 10, "size": "Large"})");
        WriteAsset("Toy.json", R"({"tag": "toy"})");
        WriteAsset("Machine.json", R"({
            "components": {"Spawner": {"product": "@Toy", "counter": "Dial", "tuning": "Configs/Slow",
                                       "onSpawn": {"target": "Dial", "method": "Add", "argument": 2}}},
            "children": [{"name": "Panel", "children": [{"name": "Dial", "components": {"Counter": {"total": 1}}}]}]})");
        WriteAsset("Scenes/Empty.json", R"({"children": [{"name": "Nothing"}]})");
    }
};

} // namespace

TEST_F(AssetsTest, ASceneFromFilesRunsForMinutes) {
    WriteAsset("Scenes/Works.json", R"({"children": [
        {"base": "Machine"},
        {"name": "Fast", "base": "Machine", "position": [1, 2, 3],
         "components": {"Spawner": {"tuning": {"period": 5}}},
         "children": [{"name": "Panel/Dial", "components": {"Counter": {"total": 1000}}}]}]})");
    Scenes::Load("Works");
    Step();
    const Ref<Spawner> slow = SceneObject::FindByName("Machine")->GetComponent<Spawner>();
    const Ref<Spawner> fast = SceneObject::FindByName("Fast")->GetComponent<Spawner>();
    const Ref<Spawner> clone = Instantiate(fast);
    EXPECT_TRUE(slow->wasWholeAtCreation && clone->wasWholeAtCreation);
    EXPECT_EQ(slow->tuning, Resources::Load<Tuning>("Configs/Slow"));
    EXPECT_EQ(slow->tuning->size, Size::Large);
    EXPECT_EQ(clone->counter->Owner().Position(), (Vector3{1, 2, 3}));

    // The slow machine fires 30 times in 301 seconds, adding 2 each time to its initial 1: 61. The
    // fast one fires 60 times on top of 1000: 1120. Its clone reaches the same sum on a counter of
    // its own; had the clone kept pointing at the original's Dial, both would read 1240.
    StepFor(301, 0.25);
    EXPECT_EQ(slow->counter->total, 61);
    EXPECT_EQ(fast->counter->total, 1120);
    EXPECT_EQ(clone->counter->total, 1120);
    // Toys live for 25 seconds, so those made after 276 remain: three from the slow machine (280,
    // 290, 300) and five from each of the other two.
    EXPECT_EQ(SceneObject::FindAllWithTag("toy").size(), 13U);
    // The loaded template is not part of the running scene, so its counter keeps the value from
    // the file.
    EXPECT_EQ(Resources::Load<Spawner>("Machine")->counter->total, 1);
}

TEST_F(AssetsTest, ATemplateAddsRemovesAndReordersOnTopOfItsBase) {
    // A null removes an inherited component, "#2" adds a second one of the same type, and an index
    // places a child among its siblings. The Twin at index 0 pushes the inherited Panel to 1.
    WriteAsset("Plain.json",
               R"({"base": "Machine", "components": {"Spawner": null, "Counter": {}, "Counter#2": {"total": 2}},
                                 "children": [{"name": "Twin"}, {"name": "Twin", "index": 0}]})");
    const Ref<SceneObject> root = Resources::Load<SceneObject>("Plain");
    EXPECT_FALSE(root->GetComponent<Spawner>());
    EXPECT_EQ(root->GetComponents<Counter>().at(1)->total, 2);
    EXPECT_EQ(root->ChildCount(), 3);
    EXPECT_EQ(root->Find("Panel")->SiblingIndex(), 1);
    // Templates are shared by whoever loads them, so destroying one is refused, whether at once or
    // with a delay.
    EXPECT_THROW(root->Destroy(), Error);
    EXPECT_THROW(root->DestroyAfter(0), Error);
}

TEST_F(AssetsTest, ScenesReplaceOrJoinEachOther) {
    WriteAsset("Scenes/Extra.json", R"({"children": [{"name": "Guest"}]})");
    // The kept object starts beneath one that the scene change destroys, so it has to survive the
    // loss of its parent.
    const Ref<SceneObject> kept = SceneObject::Create("Kept", SceneObject::Create("Lost"));
    kept->KeepAcrossScenes();
    const auto load = Scenes::LoadAsync("Empty");
    Scenes::Load("Extra", SceneMode::Additive);
    Step();
    // After one step the load has made progress, but the old scene must still be whole. The swap
    // shows only after the next step.
    EXPECT_TRUE(load->progress > 0 && !load->isDone && SceneObject::FindByName("Lost"));
    Step();
    // "Extra" was requested after "Empty" and joins it, so the replacement must not sweep its
    // Guest away.
    EXPECT_TRUE(load->isDone && kept && SceneObject::FindByName("Guest"));
    EXPECT_FALSE(SceneObject::FindByName("Lost"));
    EXPECT_EQ(Scenes::ActiveName(), "Empty");

    bool completed = false;
    Scenes::Unload("Extra")->completed.Subscribe([&] { completed = true; });
    Step();
    EXPECT_TRUE(completed && SceneObject::FindByName("Nothing"));
    // A scene that is no longer loaded gives no operation to wait for, and neither does a missing
    // one. Only the missing one logs an error, as the exact match on the next line demands.
    EXPECT_FALSE(SceneObject::FindByName("Guest") || Scenes::Unload("Extra") || Scenes::Load("Missing"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("\"Missing\"")));
}

TEST_F(AssetsTest, ABrokenAssetLogsOneErrorThatSaysWhere) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"tag\": }", "line 2"},
        {R"({"$type": "Unknown"})", "no type \"Unknown\""},
        {R"({"$type": "Counter"})", "Expected a Asset"},
        {R"({"$type": "Tuning", "perod": 1})", "Tuning has no field \"perod\""},
        {R"({"$type": "Tuning", "size": "Huge"})", "size: Size has no value \"Huge\""},
        {R"({"base": "Missing"})", "\"Missing\""},
        {R"({"base": "Broken"})", "needing itself"},
        {R"({"children": [{"name": "A", "colour": 1}]})", "children[A].colour: "},
        {R"({"children": [{"name": "A/B"}]})", "no such object to override"},
        {R"({"components": {"Tuning": {}}})", "not described as a Component"},
        {R"({"components": {"Spawner": {"counter": "Dial"}}})", "Broken:Spawner.counter: there is no object"},
        {R"({"components": {"Spawner": {"counter": "."}}})", "no component of the field's type"},
        {R"({"components": {"Spawner": {"tuning": "Toy"}}})", "no Tuning loads"},
        {R"({"components": {"Counter": {}, "Spawner": {"onSpawn": "Add"}}})", "takes 1 argument"},
    };
    // The same path is rewritten for each case, so the engine is launched again before loading it.
    // Loading twice and finding a single error shows that a failure is remembered within one
    // launch, not reported anew on each request.
    for (const auto& [json, message] : cases) {
        WriteAsset("Broken.json", json);
        Launch();
        EXPECT_FALSE(Resources::Load<Asset>("Broken") || Resources::Load<Asset>("Broken"));
        EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("Broken.json: "), HasSubstr(message))));
    }
}

TEST_F(AssetsTest, TheFirstFolderWinsAndNoPathLeadsOut) {
    folder.Write("sdk/Texts/a.txt", "sdk a");
    folder.Write("sdk/Texts/More/b.csv", "sdk b");
    folder.Write("secret.txt", "secret");
    WriteAsset("Texts/a.txt", "host a");
    std::filesystem::create_symlink(folder.Path("secret.txt"), folder.Path("sdk/link.txt"));
    // Replaces the engine with one that searches two folders in order. "Texts/a" exists in both,
    // and the copy in "resources" hides the one in "sdk".
    engine.emplace(RuntimeSettings{.resourceFolders = {folder.Path("resources"), folder.Path("sdk")}});

    const auto texts = Resources::LoadAll<TextAsset>("Texts");
    ASSERT_EQ(texts.size(), 2U);
    // The results are ordered by path, not by folder: "Texts/More/b" sorts before "Texts/a"
    // because capitals come first in byte order.
    EXPECT_EQ(texts[0]->Text() + ", " + texts[1]->Text(), "sdk b, host a");
    EXPECT_EQ(Resources::Load<Asset>("Texts/a"), texts[1]);
    EXPECT_FALSE(Resources::Load<Tuning>("Toy"));

    // The secret file does exist where the first three paths and the link lead, so an empty result
    // means refusal, not absence. The last path is 12 characters long to include the zero byte
    // after the name of a real file.
    for (const std::string& path : std::vector<std::string>{
             "../secret", "Texts/../../secret", folder.Path("secret"), "link", {"Texts/a.txt\0", 12}})
        EXPECT_FALSE(Resources::Load<TextAsset>(path)) << path;
    EXPECT_TRUE(Resources::List("..").empty());
}
