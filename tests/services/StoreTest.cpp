/*
 * Checks how records are kept in the preferences under their type name, and how a stateful module
 * builds on that store. The tests write through the serializator or put raw text into the
 * Preferences slot, then compare what is read back, what is stored and what is logged. Save and
 * LongSave form a small hierarchy for telling static from run-time type; Purse is a module whose
 * state is a Wallet.
 */
#include "QuenvarFramework.Core/Modules/StatefullBehaviourModule.h"
#include "QuenvarFramework.Core/SharedData/Wallet.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Preferences.h"
#include "support/app/AppTest.h"

#include <gmock/gmock.h>

namespace QuenvarFramework {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

struct Save {
    static void Describe(TypeBuilder<Save>& type) { type.Field("level", &Save::level); }

    // The virtual destructor makes the type polymorphic, so the run-time type can be found through
    // a Save reference.
    virtual ~Save() = default;

    int level = 1;
};

struct LongSave : Save {
    static void Describe(TypeBuilder<LongSave>& type) { type.Base<Save>().Field("stars", &LongSave::stars); }

    int stars = 2;
};

class Purse : public StatefullBehaviourModule<Wallet> {
    Wallet GetDefaultState() override { return {50, "SE"}; }
};

class StoreTest : public Support::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Boot();
    }

    static ISerializator& Store() { return *Core()->Serializator(); }
    static std::string Stored(const std::string& key) { return Slot<Preferences>().GetString(key); }
};

TEST_F(StoreTest, ARecordIsOnDiskAtOnceAndReplacedOnlyWhenAsked) {
    EXPECT_EQ(Store().Deserialize<Wallet>(), nullptr);
    Store().Serialize(Wallet{5, "Narnia"}, false);
    // Read without a step or an explicit save in between, so Serialize itself must have written
    // the file.
    EXPECT_THAT(DataFiles::Read("preferences.json").value_or(""), HasSubstr("Narnia"));

    Store().Serialize(Wallet{6, ""}, false);
    // Refusing to overwrite is logged, and the record of 5 credits stays.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Cannot serialize object of type <b>Wallet</b>. Already exists!"));
    EXPECT_EQ(Stored("Wallet"), R"({"pyxaCredits":5,"country":"Narnia"})");

    Store().Serialize(Wallet{7, ""}, true);
    // A new launch proves that the record is read from storage.
    Launch();
    Boot();
    EXPECT_EQ(Store().Deserialize<Wallet>()->pyxaCredits, 7);
    Store().Delete<Wallet>();
    EXPECT_FALSE(Store().Exists<Wallet>());
}

TEST_F(StoreTest, AnUnreadableTextIsNoRecordAndOverwritesNothing) {
    for (const char* text : {"{", "", R"({"pyxaCredits":9,"country":4})"}) {
        Slot<Preferences>().SetString("Wallet", text);
        Wallet wallet{1, "DE"};
        EXPECT_EQ(Store().Deserialize<Wallet>(), nullptr);
        // The third text has a valid 9 before its bad country, yet the wallet keeps 1: a failed
        // read changes nothing, not even in part.
        EXPECT_EQ(Store().Deserialize(wallet).pyxaCredits, 1);
        const auto line = StartsWith("Cannot deserialize object of type <b>Wallet</b>: ");
        // One line for each of the two Deserialize calls.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(line, line)) << text;
    }
}

TEST_F(StoreTest, WritingGoesByTheStaticTypeAndOverwritingByTheRunTimeType) {
    // LongSave has to be registered so that its fields are found when it is handled as a Save.
    TypeRegistry::Add<LongSave>("Tests");
    LongSave save;
    Store().Serialize<Save>(save, true);
    // The key comes from the static type Save, while the content holds all fields of the LongSave.
    EXPECT_EQ(Stored("Save"), R"({"level":1,"stars":2})");

    Slot<Preferences>().SetString("LongSave", R"({"stars":3})");
    save.level = 8;
    Store().Deserialize<Save>(save);
    // Here the key is the run-time type, LongSave. Its text has no level, so the 8 set before is
    // kept.
    EXPECT_EQ(save.level, 8);
    EXPECT_EQ(save.stars, 3);
}

TEST_F(StoreTest, AStatefulModuleStartsFromTheStoreOrElseFromItsDefault) {
    const auto makePurse = [] {
        const Ref<Purse> purse = SceneObject::Create("Purse")->AddComponent<Purse>();
        // Purse is not in the manifest, so SetUp is called here by hand.
        purse->SetUp(*Core());
        return purse;
    };
    const Ref<Purse> first = makePurse();
    first->State().pyxaCredits += 1;
    // SetUp has already stored the default of 50; the change to 51 stays in memory until
    // SaveState.
    EXPECT_EQ(Store().Deserialize<Wallet>()->pyxaCredits, 50);
    first->SaveState();
    EXPECT_EQ(makePurse()->State().pyxaCredits, 51);

    Slot<Preferences>().SetString("Wallet", "broken");
    // The broken text costs one error and yields the default, which SaveState then writes over it.
    makePurse()->SaveState();
    EXPECT_EQ(log.TakeErrors().size(), 1U);
    EXPECT_EQ(Store().Deserialize<Wallet>()->pyxaCredits, 50);
}

} // namespace

} // namespace QuenvarFramework
