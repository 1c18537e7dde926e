/*
 * Checks how a ModuleLink becomes a module, through a manifest and through RuntimeModuleFactory.
 * The kitchen types differ in what matters to creation: plain class or component, with or without
 * a declared configuration, constructible or throwing. Names in links are looked up in
 * TypeRegistry, so the fixture registers the types before a test body runs.
 */
#include "QuenvarFramework.Core/Modules/BaseModuleManifest.h"
#include "QuenvarFramework.Core/Modules/Module.h"
#include "QuenvarFramework.Core/Modules/RuntimeModuleFactory.h"
#include "engine/reflection/Json.h"
#include "support/app/AppTest.h"

#include <gmock/gmock.h>

namespace QuenvarFramework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class IOven : public virtual IModule {};
class IFridge : public virtual IModule {};

/// It has no constructor but the one that takes a configuration.
class PlainOven : public Module, public IOven {
public:
    static void Describe(TypeBuilder<PlainOven>& type) {
        // Declares which configuration the module accepts. PlainOven and SceneOven do so and
        // Fridge does not, which decides whether a configuration in the link reaches the module.
        type.Base<Module>().Implements<IOven>().Declare(Configurable::Of<ModuleConfig>());
        // DefaultModule makes this the answer of FindDefaultModuleImplementation for IOven. The
        // one registered constructor needs a configuration link, so a module link without one
        // cannot create this type.
        type.Declare(DefaultModule{}).Constructor<ModuleConfigLink>();
    }
    explicit PlainOven(const ModuleConfigLink& config) { SetConfig(config); }
};

class SceneOven : public BehaviourModule, public IOven {
public:
    static void Describe(TypeBuilder<SceneOven>& type) {
        type.Base<BehaviourModule>().Implements<IOven>().Declare(Configurable::Of<ModuleConfig>());
    }
};

class Fridge : public Module, public IFridge {
public:
    static void Describe(TypeBuilder<Fridge>& type) { type.Base<Module>().Implements<IFridge>(); }
};

// Construction throws, so a search for an IFridge succeeds only if it goes on to Fridge after the
// failure.
class BrokenFridge : public Fridge {
public:
    BrokenFridge() { throw Error("broken"); }
};

class KitchenManifest : public BaseModuleManifest {
public:
    static void Describe(TypeBuilder<KitchenManifest>& type) {
        // The field "open" is declared with Field and the others with PrivateField. GetModuleLinks
        // reports just the private ones, in the order given here.
        type.Base<BaseModuleManifest>()
            .Field("open", &KitchenManifest::open_, LinkInterfaceFilterAttribute::Of<IOven>())
            .PrivateField("unknown", &KitchenManifest::unknown_, LinkInterfaceFilterAttribute::Of<IFridge>())
            .PrivateField("first", &KitchenManifest::first_, LinkInterfaceFilterAttribute::Of<IOven>())
            .PrivateField("second", &KitchenManifest::second_, LinkInterfaceFilterAttribute::Of<IOven>());
    }

private:
    ModuleLink open_, unknown_, first_, second_;
};

/// A host's type with the short name of one of the core's.
struct HostDummy {
    static void Describe(TypeBuilder<HostDummy>& type) { type.Namespace("Host").Name("DummyModule"); }
};

class FactoryTest : public Support::AppTest {
protected:
    FactoryTest() { TypeRegistry::Add<IOven, IFridge, PlainOven, SceneOven, BrokenFridge, Fridge>("Tests"); }

    static ModuleLink Named(const std::string& implementation) {
        // Goes through JSON so that a link can carry a bare type name, with no interface and even
        // with a name that resolves to nothing.
        return FromJson<ModuleLink>(R"({"implementationType": ")" + implementation + R"("})");
    }

    static bool IsConfigured(const CreatedModule<>& created) {
        return created.module.As<ModuleBase>()->GetModuleConfig<ModuleConfig>() != nullptr;
    }

    // WriteConfig runs while the fixture is being built, so the configuration file exists in each
    // test. The template behind the behaviour link does not exist until a test writes it.
    const ModuleConfigLink config = Link::Create<ModuleConfigLink>(WriteConfig("ModuleConfig"));
    const BehaviourModuleLink behaviour = Link::Create<BehaviourModuleLink>("Modules/Stove");
};

TEST_F(FactoryTest, ALinkNamesWhatResolvesAndIgnoresItsConfigurationWhenCompared) {
    WriteAsset("Modules/Stove.json", R"({"components": {"SceneOven": {}}})");
    const ModuleLink full = ModuleLink::Create<IOven>(TypeOf<SceneOven>(), behaviour, config);
    EXPECT_EQ(full.ToString(), "Interface: IOven, Implementation: SceneOven, Config: ModuleConfig, Behaviour: Stove");
    // The interface part is empty but its separator stays, hence the leading comma. A name that
    // cannot be resolved makes the whole link print as empty.
    EXPECT_EQ(Named("Fridge").ToString(), ", Implementation: Fridge");
    EXPECT_EQ(Named("Nothing").ToString(), "empty");
    EXPECT_FALSE(ModuleLink());

    // Leaving out the configuration keeps the links equal. Leaving out the behaviour, as in the
    // next line, does not.
    EXPECT_TRUE(full == ModuleLink::Create<IOven>(TypeOf<SceneOven>(), behaviour));
    EXPECT_FALSE(full == ModuleLink::Create<IOven>(TypeOf<SceneOven>(), {}, config));
}

TEST_F(FactoryTest, ANameWithoutALibraryMeansTheCoresTypeFirst) {
    TypeRegistry::Add<HostDummy>("Tests");
    // Two registered types now have the short name DummyModule. The bare name picks the core's,
    // and the host's is reached by its namespace and library.
    const Type* type = Named("DummyModule").ImplementationType();
    ASSERT_TRUE(type);
    EXPECT_EQ(type->QualifiedName(), "QuenvarFramework.DummyModule, QuenvarFramework.Core");
    EXPECT_EQ(Named("Host.DummyModule, Tests").ImplementationType(), &TypeOf<HostDummy>());
}

TEST_F(FactoryTest, AManifestListsItsPrivateLinksThatResolveInFieldOrder) {
    auto manifest = FromJson<KitchenManifest>(R"({
        "second": {"implementationType": "PlainOven"}, "first": {"implementationType": "SceneOven"},
        "unknown": {"implementationType": "Nothing"}, "open": {"implementationType": "Fridge"}})");
    // The JSON names "second" before "first", yet the order of the fields wins. "unknown" is
    // dropped because its type does not resolve, and "open" because it is not private.
    EXPECT_THAT(manifest.GetModuleLinks(), ElementsAre(Named("SceneOven"), Named("PlainOven")));
    // Both listed links implement IOven, and the first of them is created.
    EXPECT_TRUE(manifest.CreateModule<IOven>().module.As<SceneOven>());
    // The manifest does hold a Fridge, but in "open", which is not listed. No listed link offers
    // an IFridge, so the call throws.
    EXPECT_THROW(manifest.CreateModule<IFridge>(), Error);
}

TEST_F(FactoryTest, AComponentComesFromItsTemplateIfThatCarriesTheInterface) {
    WriteAsset("Modules/Stove.json", R"({"components": {"SceneOven": {}}})");
    WriteAsset("Modules/Clock.json", R"({"components": {"CoroutineTimer": {}}})");
    // Three cases: a template that carries the component, one that exists but carries another
    // component, and one that is missing. The last two fall back to a new object, named after the
    // type instead of the template.
    for (const auto& [path, name] : {std::pair("Modules/Stove", "Stove"), std::pair("Modules/Clock", "SceneOven"),
                                     std::pair("Modules/Missing", "SceneOven")}) {
        const CreatedModule<> created =
            ModuleLink::Create<IOven>(TypeOf<SceneOven>(), Link::Create<BehaviourModuleLink>(path), config)
                .CreateModule();
        const SceneObject& object = created.module.As<SceneOven>()->Owner();
        EXPECT_EQ(object.Name(), name);
        // Whatever its source, the object ends up in the persistent scene, so it does not depend
        // on one loaded scene.
        EXPECT_TRUE(object.IsInScene() && object.Scene() == SceneId::Persistent);
        EXPECT_TRUE(IsConfigured(created));
    }
}

TEST_F(FactoryTest, APlainModuleIsGivenItsConfigurationOnlyIfItAsksForOne) {
    KitchenManifest manifest;
    EXPECT_TRUE(IsConfigured(manifest.CreateModule(ModuleLink::Create<IOven>(TypeOf<PlainOven>(), {}, config))));
    // Fridge declares no configuration, so the one in the link is left aside and the module is
    // still created.
    EXPECT_FALSE(IsConfigured(manifest.CreateModule(ModuleLink::Create<IFridge>(TypeOf<Fridge>(), {}, config))));

    // Without a configuration link PlainOven has no constructor that fits, so the result is empty
    // and the reasons go to the log instead of being thrown.
    EXPECT_FALSE(manifest.CreateModule(ModuleLink::Create<IOven>(TypeOf<PlainOven>())));
    EXPECT_THAT(
        log.TakeErrors(),
        ElementsAre(HasSubstr("no constructor"), HasSubstr("no constructor"),
                    "Cannot find any implementation of type <b>Interface: IOven, Implementation: PlainOven</b>!"));
}

TEST_F(FactoryTest, AnInterfaceAloneFindsAComponentFirstThenAPlainClassThatCanBeMade) {
    RuntimeModuleFactory factory;
    // SceneOven is chosen although PlainOven is registered earlier and is the declared default,
    // because components are tried first.
    EXPECT_TRUE(factory.CreateModule(ModuleLink::Create<IOven>()).module.As<SceneOven>());
    // BrokenFridge throws while being made, so this result can only be a Fridge.
    EXPECT_TRUE(factory.CreateModule<IFridge>());
    EXPECT_FALSE(factory.CreateModule(ModuleLink()));
    EXPECT_EQ(RuntimeModuleFactory::FindDefaultModuleImplementation(TypeOf<IOven>()), &TypeOf<PlainOven>());
}

} // namespace
} // namespace QuenvarFramework
