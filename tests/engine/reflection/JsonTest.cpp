/*
 * Checks the conversion between described types and JSON text in both directions. Each type lists
 * its fields in a Describe function, which serves reading, writing and cloning alike. One record,
 * Quest, covers the kinds of field, and the text Full is written exactly as ToJson() writes it, so
 * comparing with Full checks a whole record at once.
 */
#include "engine/reflection/Json.h"

#include <gmock/gmock.h>

#include <map>

using namespace Engine;

namespace {

enum class Status { Active, Done };

// Names follow the values from 0, so Done is written as the number 1.
void Describe(EnumBuilder<Status>& type) {
    type.Values({"Active", "Done"});
}

struct Item {
    std::string id;
    static void Describe(TypeBuilder<Item>& type) { type.Field("id", &Item::id); }
};

struct Quest : Item {
    int progress = 3;
    std::int64_t unlockAt = 0;
    float chance = 0;
    Status status = Status::Active;
    std::vector<std::shared_ptr<Item>> items;
    // The elements are packed bits and cannot be referenced as ordinary bools.
    std::vector<bool> flags;
    std::optional<Item> bonus;
    std::map<std::string, int> counts;

    static void Describe(TypeBuilder<Quest>& type) {
        // The base is named after progress on purpose: its id must still be written first.
        type.Field("progress", &Quest::progress).Base<Item>().Field("unlockAt", &Quest::unlockAt);
        type.Field("chance", &Quest::chance).Field("status", &Quest::status).Field("items", &Quest::items);
        type.Field("flags", &Quest::flags).Field("bonus", &Quest::bonus).Field("counts", &Quest::counts);
    }
};

// Every field differs from its default, so one that is lost shows up. The unlockAt value is the
// largest 64-bit integer, which a double cannot hold exactly.
constexpr const char* Full = R"({"id":"q","progress":-1,"unlockAt":9223372036854775807,"chance":0.1,"status":1,)"
                             R"("items":[{"id":"a"},{"id":"b"}],"flags":[true,false],"bonus":{"id":"x"},)"
                             R"("counts":{"k":2}})";

} // namespace

TEST(Json, RoundTripsCompactlyWithBaseFieldsFirst) {
    const auto quest = FromJson<Quest>(Full);
    EXPECT_EQ(ToJson(quest), Full);
    EXPECT_EQ(EnumName(quest.status), "Done");
    // A value without a name falls back to its number.
    EXPECT_EQ(EnumName(Status{7}), "7");
}

TEST(Json, AlwaysWritesWhatCanBeReadBack) {
    // Control characters are escaped, é stays as it is, and the byte FF, which is not valid UTF-8,
    // becomes the replacement character.
    EXPECT_EQ(ToJson(Item{"\"\\\n\x01 é \xFF"}), "{\"id\":\"\\\"\\\\\\n\\u0001 é \uFFFD\"}");
    EXPECT_EQ(ToJson(std::vector<double>{NAN, 2, 1e300}), "[null,2,1e+300]");
    EXPECT_EQ(FromJson<float>(ToJson(std::numeric_limits<float>::max())), std::numeric_limits<float>::max());
}

TEST(Json, KeepsAnOutsideTextReadableWhenItHoldsNumbersTooLargeForADouble) {
    struct Reply {
        RawJson result;
        static void Describe(TypeBuilder<Reply>& type) { type.Field("result", &Reply::result); }
    };
    // Numbers beyond a double's range turn into null, and writing the result a second time changes
    // nothing.
    const auto reply = FromJson<Reply>(R"({"result":{"x":1e999,"y":[-1e999,123123e100000],"z":1.5,"n":-7}})");
    const std::string written = ToJson(reply);
    EXPECT_EQ(written, R"({"result":{"x":null,"y":[null,null],"z":1.5E0,"n":-7}})");
    EXPECT_EQ(ToJson(FromJson<Reply>(written)), written);
}

TEST(Json, IgnoresUnknownKeysAndLeavesMissingFieldsAlone) {
    // Null leaves progress at its default of 3, 5.0 is whole and so passes as an integer, and a
    // null list element still yields an object.
    const auto quest = FromJson<Quest>(R"({"new":[{}],"progress":null,"unlockAt":5.0,"items":[null]})");
    EXPECT_EQ(quest.progress, 3);
    EXPECT_EQ(quest.unlockAt, 5);
    ASSERT_TRUE(quest.items.at(0));
}

TEST(Json, SaysWhereATextIsWrongAndOverwritesNothing) {
    // Texts with a bad field put a new id before it, so a partial overwrite would show. The
    // integers are one past their type's limit, and 1e39 exceeds a float. The deep nesting sits
    // under an unknown key, so skipped values are limited too.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"id":"new","items":[{"id":"a"},{"id":5}]})", "items[1].id: expected a string, found a number"},
        {R"({"id":"new","progress":2147483648})", "progress: 2147483648 is out of range"},
        {R"({"id":"new","progress":1.5})", "progress: expected an integer"},
        {R"({"id":"new","unlockAt":9223372036854775808})", "unlockAt: 9223372036854775808 is out of range"},
        {R"({"id":"new","chance":1e39})", "chance: "},
        {R"({"id":"new","chance":-1e999})", "chance: -Infinity is out of range"},
        {R"({"id":"new","status":"Done"})", "status: expected a number"},
        {R"({"id":"new","counts":{"k":[]}})", "counts.k: expected a number, found an array"},
        {"{\"id\":\"new\",\n  oops}", "line 2, column 3"},
        {R"({"id":"new")", "line 1"},
        {R"({"id":"new"} x)", "line 1"},
        {"", "line 1"},
        {"null", "expected an object"},
        {"{\"x\":" + std::string(100'000, '['), "too deep"},
    };
    for (const auto& [text, message] : cases) {
        auto quest = FromJson<Quest>(Full);
        // A named reference, because not every compiler lets a lambda capture a structured
        // binding.
        const std::string& json = text;
        EXPECT_THAT([&] { OverwriteFromJson(json, quest); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)));
        EXPECT_EQ(ToJson(quest), Full);
    }
}

TEST(Json, AClonedRecordSharesNothing) {
    const auto quest = FromJson<Quest>(Full);
    const std::shared_ptr<Quest> clone = CloneRecord(quest);
    EXPECT_EQ(ToJson(*clone), Full);
    // Items are held by shared pointers, so a plain copy would change the original here as well.
    clone->items[0]->id = "changed";
    // An empty list replaces the old flags, while fields not mentioned stay.
    OverwriteFromJson(R"({"flags":[]})", *clone);
    EXPECT_EQ(clone->progress, -1);
    EXPECT_TRUE(clone->flags.empty());
    EXPECT_EQ(ToJson(quest), Full);
}
