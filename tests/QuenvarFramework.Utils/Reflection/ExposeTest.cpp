/*
 * Exercises reflection by name through the Expose wrapper, on the project's own records and on
 * small types made for the purpose. Shelf and the Pair template describe their members to a
 * TypeBuilder, and the tests then read, write, call and construct them through strings, types and
 * keys. The fixture wraps a shared Shelf, so a change made through the wrapper can be checked on
 * the object and the other way round. Failures are compared by a fragment of the error's text, so
 * the wording of messages is part of what is tested.
 */
#include "QuenvarFramework.Utils/Reflection/Expose.h"

#include "Failure.h"
#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "QuenvarFramework.Core/SharedData/Achievement.h"
#include "QuenvarFramework.Core/SharedData/Quest.h"
#include "QuenvarFramework.Core/SharedData/Wallet.h"
#include "engine/reflection/Json.h"
#include "engine/reflection/RuntimeMembers.h"
#include "engine/ui/Label.h"
#include "support/app/AppTest.h"

#include <gmock/gmock.h>

#include <map>

namespace QuenvarFramework {
namespace {

template <class T>
class IBox {
public:
    static void Describe(TypeBuilder<IBox>& type) { type.Interface().Declare(Instantiation::Of<IBox, T>()); }
};

// Implementing IBox<A> is what makes a Pair<int, std::string> count as an IBox<> too. The declared
// arguments are what a lookup such as GetType("Pair<>", "int", "string") goes by.
template <class A, class B>
struct Pair : IBox<A> {
    static void Describe(TypeBuilder<Pair>& type) {
        type.template Implements<IBox<A>>().Field("second", &Pair::second).Declare(Instantiation::Of<Pair, A, B>());
    }

    B second{};
};

/// One member of every kind.
class Shelf {
public:
    // The double constructor is declared before the integer one, so that a choice by order alone
    // would pick the wrong one for an integer. AddTwo is listed under its own name as well as
    // under Add, which lets a test see the error for a wrong argument count without an overload in
    // play.
    static void Describe(TypeBuilder<Shelf>& type) {
        type.Constructor<double>()
            .Constructor<std::int64_t>()
            .PrivateField("secret", &Shelf::secret)
            .Field("prices", &Shelf::prices)
            .Field("quest", &Shelf::quest)
            .Field("quests", &Shelf::quests)
            .Field("wallet", &Shelf::wallet)
            .Field("sign", &Shelf::sign)
            .Method("Add", &Shelf::AddTwo)
            .Method("Add", &Shelf::AddOne)
            .Method("AddTwo", &Shelf::AddTwo)
            .Method("Keep", &Shelf::Keep)
            .Method("IsNothing", &Shelf::IsNothing);
        // Writing Secret runs AddOne, so it adds to the field instead of replacing it. SizeOf is
        // declared twice for short, first with a method that throws; a call must reach the later
        // declaration to return 2.
        type.Declare(RuntimeMembers{
            RuntimeMember::Property("Secret", &Shelf::Secret, &Shelf::AddOne),
            RuntimeMember::Property("Broken", &Shelf::Broken),
            RuntimeMember::Indexer(&Shelf::Cell, &Shelf::SetCell),
            RuntimeMember::Field("made", &Shelf::made).NonPublic(),
            RuntimeMember::Field("anything", &Shelf::anything),
            RuntimeMember::Field("chain", &Shelf::chain),
            RuntimeMember::Field("single", &Shelf::single),
            RuntimeMember::Field("changed", &Shelf::changed),
            RuntimeMember::Method(
                "Peek", +[](const Shelf& shelf, int extra) { return shelf.secret + extra; }),
            RuntimeMember::Method(
                "Own", +[](const std::shared_ptr<Label>&) {}),
            RuntimeMember::Method("SizeOf", &Shelf::Broken).With<short>(),
            RuntimeMember::Method("SizeOf", &Shelf::SizeOf<short>).With<short>(),
            RuntimeMember::Method("SizeOf", &Shelf::SizeOf<double>).With<double>(),
            RuntimeMember::Method("GetEnumerator", &Shelf::Cells),
        });
    }

    Shelf() = default;

    int Secret() const { return secret; }
    int Broken() const { throw Error("broken"); }
    int AddOne(int a) { return secret += a; }
    int AddTwo(int a, int b) { return secret += a + b; }
    void Keep(const std::shared_ptr<QuestData>& kept) { quest = kept; }
    bool IsNothing(const Value& value) const { return !value; }
    // Two cells make a row, so the keys (1, 0) give 1 * 2 + 0 = 2, the third cell. The keys differ
    // in type, which makes a plain int widen for the column. A position past the four cells throws
    // from at().
    int Cell(int row, std::int64_t column) const { return cells.at(static_cast<std::size_t>(row * 2 + column)); }
    void SetCell(int row, std::int64_t column, int to) { cells.at(static_cast<std::size_t>(row * 2 + column)) = to; }
    std::vector<int> Cells() const { return cells; }

    template <class T>
    int SizeOf() const {
        return sizeof(T);
    }

    // Shared by all shelves and kept from one test to the next in the same process, so a test
    // should set it before reading it.
    static inline int made = 0;
    int secret = 0;
    std::map<std::string, int> prices;
    std::shared_ptr<QuestData> quest;
    std::vector<std::shared_ptr<QuestData>> quests;
    std::optional<Wallet> wallet;
    Ref<Label> sign;
    Value anything;
    std::vector<int> cells{1, 2, 3, 4};
    std::vector<Delegate<int(int)>> chain;
    Delegate<int(int)> single;
    Event<const std::string&> changed;

private:
    // Lets the builder reach the private constructors that Describe registers.
    friend class TypeBuilder<Shelf>;

    // Leaves -1 whatever it is given, which marks that this constructor was the one chosen.
    explicit Shelf(double) : secret(-1) {}
    explicit Shelf(std::int64_t number) : secret(static_cast<int>(number)) {}
};

class TopShelf : public Shelf {};

// Takes the name Shelf in another namespace, so that the short name alone fits two types.
struct OtherShelf {
    static void Describe(TypeBuilder<OtherShelf>& type) { type.Namespace("Host").Name("Shelf"); }
};

// Puts a space after every element, the last included, so expected texts end in one. An empty
// sequence gives an empty text.
std::string Texts(const Expose& sequence) {
    std::string texts;
    for (const Expose& element : sequence)
        texts += element.ToString() + " ";
    return texts;
}

class ExposeTest : public Support::AppTest {
protected:
    // Must stay above the wrapper, which is initialised from it in order of declaration.
    const std::shared_ptr<Shelf> shelf = std::make_shared<Shelf>();
    const Expose exposed = Expose::FromObject(shelf);
};

TEST_F(ExposeTest, TheProjectsRecordsAreMadeWrittenAndReadByName) {
    for (const char* name : {"QuestData", "Wallet", "OfferStatus", "RewardedShowResult"})
        EXPECT_TRUE(Expose::GetType(name)) << name;
    const Expose config = Expose::FromType(Expose::GetType("AchievementConfig")).New();
    config["id"] = "first";
    config["steps"] = std::vector<AchievementConfig::StepConfig>(2);
    // A record held by value comes out of the list as a copy. The reward of 30 reaches the config
    // only when the copy is assigned back, hence the 0 before and the 30 after.
    const Expose step = config["steps"][1];
    step["reward"] = 30;
    EXPECT_EQ(config.As<AchievementConfig>()->steps.at(1).reward, 0);
    config["steps"][1] = step;
    // Assigning a member to itself must leave its contents whole.
    config["steps"] = config["steps"];
    EXPECT_EQ(config.As<AchievementConfig>()->id, "first");
    EXPECT_EQ(config.As<AchievementConfig>()->steps.at(1).reward, 30);
    EXPECT_EQ(*config.Get("steps").Get("Count").As<int>(), 2);

    const Expose quest = Expose::FromObject(QuestData());
    // Holds the value as it was read, so it still gives 0 after the field becomes 5.
    const Expose before = quest["unlockTimestamp"];
    quest.Set("unlockTimestamp", 5);
    // Sums come back as Decimal, so 5 + 2 has to go through ToInt before it fits the int field.
    quest["progress"] = Expose::ToInt(quest["unlockTimestamp"] + 2);
    EXPECT_EQ(quest.As<QuestData>()->progress, 7);
    EXPECT_EQ(*before.As<std::int64_t>(), 0);
}

TEST_F(ExposeTest, ARunningModuleIsReachedUnderItsOwnClassUntilItIsGone) {
    Boot();
    const Expose module = Expose::FromObject(Core()->Local());
    // The wrapper takes the class of the running object, not the interface it was handed over as.
    EXPECT_EQ(module.Type()->Name(), "LocalizationManager");
    WriteAsset("Other.json", R"({"$type": "ModuleConfig"})");
    module.Call("SetConfig", Link::Create<ModuleConfigLink>("Other"));
    EXPECT_EQ(module.As<ModuleBase>()->GetModuleConfig<ModuleConfig>()->AssetName(), "Other");
    EXPECT_TRUE(Expose::FromType(module.Type()).New(ModuleConfigLink()).As<ILocalizationManager>());

    App<>::Unload();
    Step();
    // The wrapper does not keep the module alive. Once the application is unloaded and a step has
    // passed, its value is empty and a call fails as a null reference.
    EXPECT_FALSE(module.Value());
    EXPECT_FAILURE(module.Call("SetConfig", ModuleConfigLink()), "NullReference");
}

TEST_F(ExposeTest, PointersAndOptionalsAreSeenThrough) {
    const auto quest = std::make_shared<QuestData>();
    exposed.Call("Keep", quest);
    // A quest is held by pointer, so a nested write changes the object itself and needs no
    // assignment back, unlike a record held by value.
    exposed["quest"]["progress"] = 3;
    EXPECT_EQ(quest->progress, 3);
    exposed["quest"] = nullptr;
    EXPECT_FALSE(exposed.Get("quest").Value());
    exposed["quest"] = quest;
    EXPECT_EQ(shelf->quest, quest);

    shelf->quests = {nullptr, quest};
    // The right side is itself a wrapper, and what gets stored is the pointer it stands for. The
    // null in the first place becomes the second place's quest.
    exposed["quests"][0] = exposed["quests"][1];
    EXPECT_EQ(shelf->quests[0], quest);

    // An empty optional reads as no value. Assigning a plain Wallet fills it, and its members are
    // then reached without unwrapping.
    EXPECT_FALSE(exposed.Get("wallet").Value());
    exposed["wallet"] = Wallet{7, "NL"};
    EXPECT_EQ(exposed.Get("wallet").Get("country").ToString(), "NL");

    const Ref<Label> label = SceneObject::Create("Sign")->AddComponent<Label>();
    exposed["sign"] = label;
    const Expose sign = exposed["sign"];
    sign["text"] = "Open";
    EXPECT_EQ(label->Text(), "Open");
    // The scene owns the label, so it cannot be turned into the shared pointer that Own takes.
    EXPECT_FAILURE(Expose::FromType(exposed.Type()).Call("Own", sign), "cannot be shared");
    exposed["anything"] = sign;
    EXPECT_EQ(exposed.Get("anything").Get("text").ToString(), "Open");
    // Destruction shows after the next step. The wrapper typed as Label then reports a null
    // reference, while the untyped field has no type left to look in and reports a missing member.
    label->Owner().Destroy();
    Step();
    EXPECT_FAILURE(sign.Get("text"), "NullReference");
    EXPECT_FAILURE(exposed.Get("anything").Get("text").ToString(), "MissingMember");
}

TEST_F(ExposeTest, TheFlagDecidesWhatANameFinds) {
    EXPECT_EQ(exposed.Flag(), 116);
    // The setter adds, and the shelf starts at 0, so the private field reads 4 through the same
    // wrapper. The default flag reaches private instance members but not the static one.
    exposed[std::string_view("Secret")] = 4;
    EXPECT_EQ(*exposed.Get("secret").As<int>(), 4);
    EXPECT_FAILURE(exposed.Get("made"), "MissingMember: Member 'Shelf.made'");
    // Without the flag for private members the field is hidden, yet the public property still
    // reads the same number.
    exposed.SetFlag(Expose::Instance | Expose::Public);
    EXPECT_FAILURE(exposed.Get("secret"), "MissingMember");
    EXPECT_EQ(*exposed.Get("Secret").As<int>(), 4);

    const Expose type = Expose::FromType(&TypeOf<TopShelf>());
    EXPECT_EQ(type.Flag(), 120);
    // The field is declared by the base class and is static and non-public. A wrapper around a
    // type finds it until BaseStatics is taken out of the flag.
    type["made"] = 9;
    EXPECT_EQ(Shelf::made, 9);
    EXPECT_FAILURE(type.Get("secret"), "MissingMember");
    type.SetFlag(type.Flag() & ~Expose::BaseStatics);
    EXPECT_FAILURE(type.Get("made"), "MissingMember");
}

TEST_F(ExposeTest, KeysGoToTheIndexerAndSoDoUnknownNames) {
    exposed[Expose::Pack(1, 0)] = 30;
    EXPECT_EQ(*exposed.Get(Expose::Pack(1, Expose::FromObject(0))).As<int>(), 30);
    // The write to (1, 0) landed in the third cell. Something that is no sequence, such as the
    // number 5, is walked as an empty one.
    EXPECT_EQ(Texts(exposed), "1 2 30 4 ");
    EXPECT_EQ(Texts(Expose::FromObject(5)), "");

    const Expose prices = exposed["prices"];
    prices["tea"] = 2;
    prices["jam"] = prices["tea"];
    // On a map an unknown name serves as a key. Assigning a number adds the key, but reading an
    // absent one or giving a text for an int fails, and the JSON below shows that neither attempt
    // left a "milk" entry.
    EXPECT_FAILURE(prices.Get("milk"), ".milk' not found");
    EXPECT_FAILURE(prices.Set("milk", "dear"), ".milk' not found");
    EXPECT_EQ(ToJson(shelf->prices), R"({"jam":2,"tea":2})");
    // The map is sorted, so jam comes first and tea stands at index 1. Its key and value joined
    // give "tea2".
    EXPECT_EQ((prices.GetEnumerator().at(1)["Key"] + prices.GetEnumerator().at(1)["Value"]).ToString(), "tea2");
}

TEST_F(ExposeTest, ACallFindsAMethodThenACallableFieldThenAStaticOne) {
    // Each call adds to the same field: 1 + 2 gives 3, then 4 more gives 7. The later calls in
    // this test rely on that 7.
    EXPECT_EQ(*exposed.Call("Add", 1, 2).As<int>(), 3);
    EXPECT_EQ(*exposed.Call("Add", Expose::FromObject(4)).As<int>(), 7);
    EXPECT_TRUE(*exposed.Call("IsNothing", nullptr).As<bool>());
    EXPECT_FALSE(*exposed.Call("IsNothing", "text").As<bool>());

    std::string heard;
    // The callables run in order, each with the original argument, and the last result is
    // returned: 2 * 5 = 10. The comma makes the first one return n after noting that it ran.
    shelf->chain = {[&](int n) { return heard += "first ", n; }, [](int n) { return 2 * n; }};
    shelf->changed.Subscribe([&](const std::string& text) { heard += text; });
    EXPECT_EQ(*exposed.Call("chain", 5).As<int>(), 10);
    EXPECT_FALSE(exposed.Call("changed", "raised").Value());
    EXPECT_EQ(heard, "first raised");
    // A delegate with nothing in it counts as no member at all, until one is assigned.
    EXPECT_FAILURE(exposed.Call("single", 5), "MissingMember");
    exposed["single"] = shelf->chain[1];
    EXPECT_EQ(*exposed.Call("single", 4).As<int>(), 8);

    const Expose type = Expose::FromType(&TypeOf<Shelf>());
    // Peek takes the shelf as its first argument. Giving the type wrapper a value supplies it, so
    // the call yields 7 + 10 = 17.
    type.SetValue(shelf);
    EXPECT_EQ(*type.Call("Peek", 10).As<int>(), 17);

    EXPECT_EQ(*exposed.Call<double>("SizeOf").As<int>(), 8);
    EXPECT_EQ(*exposed.Call({&TypeOf<short>()}, "SizeOf").As<int>(), 2);
}

TEST_F(ExposeTest, AConstructorThatFitsExactlyComesBeforeOneThatWidens) {
    const Expose type = Expose::FromType(&TypeOf<Shelf>());
    // A 64-bit 6 could widen to double, which would leave -1; keeping 6 shows that the exact fit
    // won. The float has no exact match and widens to double.
    EXPECT_EQ(type.New(std::int64_t{6}).As<Shelf>()->secret, 6);
    EXPECT_EQ(type.New(0.5F).As<Shelf>()->secret, -1);
    EXPECT_FAILURE(type.New("a", nullptr), "'QuenvarFramework.Shelf..ctor(std.string, Engine.Value)'");
}

TEST_F(ExposeTest, BadInputIsAnErrorToTheCaller) {
    EXPECT_FAILURE(exposed.Get("nothing"), "MissingMember: Member 'Shelf.nothing'");
    EXPECT_FAILURE(exposed.Get("Broken"), "broken");
    EXPECT_FAILURE(exposed.Get(1), "Shelf.Indexer");
    EXPECT_FAILURE(exposed.Get(nullptr), "Shelf.Indexer");
    EXPECT_FAILURE(exposed.Get(Expose::Pack(1, nullptr)), "Shelf.Indexer");
    EXPECT_FAILURE(exposed.Get("quests").Get(0), "OutOfRange");
    EXPECT_FAILURE(exposed.Get("quests").Set(-1, nullptr), "OutOfRange");
    EXPECT_FAILURE(exposed.Set("Broken", 1), "read-only");
    EXPECT_FAILURE(exposed.Set("secret", 0.5), "InvalidArgument");
    // Narrowing is refused by type, even where the value, here 1, would fit.
    EXPECT_FAILURE(exposed.Set("secret", std::int64_t{1}), "InvalidArgument");
    EXPECT_FAILURE(exposed.Set("secret", nullptr), "InvalidArgument");
    EXPECT_FAILURE(exposed.Set("quest", Wallet()), "InvalidArgument");
    // A wrong number of arguments is reported as such, while the right number with an unfit type
    // is reported as a missing member. Null does not fit a pointer parameter in a call, although
    // it may be assigned to a pointer field.
    EXPECT_FAILURE(exposed.Call("AddTwo", 1), "Expected 2 argument(s), found 1");
    EXPECT_FAILURE(exposed.Call("Add", "one"), "MissingMember");
    EXPECT_FAILURE(exposed.Call("Keep", nullptr), "MissingMember");
    EXPECT_FAILURE(exposed.Call("SizeOf"), "MissingMember");
    EXPECT_FAILURE(exposed.Call<int>("SizeOf"), "No instantiation");
    EXPECT_FAILURE(exposed.As<Wallet>(), "InvalidCast");
    EXPECT_FAILURE(Expose().Get("secret"), "NullReference");

    // Replacing the value keeps the type Shelf, so the mismatch shows on the next access and not
    // here.
    exposed.SetValue(Wallet());
    EXPECT_FAILURE(exposed.Get("secret"), "InvalidCast");
    exposed.SetValue(nullptr);
    EXPECT_FAILURE(exposed.Call("Add", 1), "NullReference");
    exposed.SetType(nullptr);
    EXPECT_FAILURE(exposed.New(), "NullReference");
    EXPECT_EQ(exposed.ToString(), "null");
}

TEST_F(ExposeTest, TypesAreFoundByNameAndInstantiationsByTheirArguments) {
    using Named = Pair<int, std::string>;
    // Both shelves have to be registered for the bare name to be ambiguous. A namespace or the
    // assembly name "Tests" settles which is meant.
    TypeRegistry::Add<Shelf, OtherShelf, Generic<Pair>, Named>("Tests");
    EXPECT_EQ(Expose::GetType("Host.Shelf"), &TypeOf<OtherShelf>());
    EXPECT_EQ(Expose::GetType("QuenvarFramework.Shelf, Tests"), &TypeOf<Shelf>());
    EXPECT_EQ(Expose::GetType("Nothing"), nullptr);
    EXPECT_FAILURE(Expose::GetType("Shelf"), "Type 'Shelf' is ambigous. Use full name or assembly qualified name.");

    const Type* pair = Expose::GetType("QuenvarFramework.Pair<>");
    const Type* number = &TypeOf<int>();
    EXPECT_EQ(Expose::GetType("Pair<>", "int", "string"), &TypeOf<Named>());
    EXPECT_EQ(Expose::FromType(pair, {number, &TypeOf<std::string>()}).Type(), &TypeOf<Named>());
    EXPECT_EQ(Expose::FromType(pair).ToString(), "QuenvarFramework.Pair<>");
    EXPECT_FALSE(Expose::FromType(nullptr));
    EXPECT_EQ(Expose::GetType(Expose::Types{number}), number);
    EXPECT_FAILURE(Expose::GetType(Expose::Types{}), "Requires one or more Type objects");
    EXPECT_FAILURE(Expose::GetType(Expose::Types{pair}), "Missing generic type parameter");
    EXPECT_FAILURE(Expose::GetType("int", "int"), "Missing generic type definition");
    // Only instantiations that were registered can be found; no Pair<int, int> was.
    EXPECT_FAILURE(Expose::GetType("Pair<>", "int", "int"), "No instantiation of QuenvarFramework.Pair<>");

    // A type matches the template it comes from and also the template of an interface it
    // implements. A base class does not count as its derived class.
    EXPECT_TRUE(Expose::Is(&TypeOf<Named>(), pair) && Expose::Is(&TypeOf<Named>(), &TypeOf<Generic<IBox>>()));
    EXPECT_TRUE(Expose::Is(&TypeOf<std::vector<int>>(), Expose::GetType("vector<>")));
    EXPECT_FALSE(Expose::Is(&TypeOf<Shelf>(), &TypeOf<TopShelf>()) || Expose::Is(&TypeOf<Shelf>(), pair));

    EXPECT_TRUE(Expose::FromObject(exposed).IsSameAs(exposed));
    EXPECT_EQ(Expose::FromObject(nullptr).Type(), &TypeOf<Value>());
}

} // namespace
} // namespace QuenvarFramework
