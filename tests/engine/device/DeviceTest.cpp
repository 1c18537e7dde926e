/*
 * Checks the device services: identifiers that survive a relaunch, the filter in front of opening
 * links, and the mapping from locales to language numbers. The desktop side of opening a link is a
 * function in a slot, so the test replaces it with one that records, and nothing is really opened.
 */
#include "engine/device/Device.h"
#include "engine/device/DesktopServices.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/storage/Preferences.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class DeviceTest : public Support::EngineTest {
protected:
    std::string AskAdvertisingId() {
        std::string id;
        // Answers are appended, not assigned, so a second answer would lengthen the id and fail
        // the match. The callback must wait for a later frame.
        Slot<Device>().RequestAdvertisingId([&](const AdvertisingId& answer) { id += answer.id; });
        EXPECT_EQ(id, "") << "answered inside the call";
        Step(2);
        return id;
    }
};

TEST_F(DeviceTest, IdentifiersBelongToTheDataFolder) {
    const std::string unique = Slot<Device>().UniqueId();
    const std::string advertising = AskAdvertisingId();
    EXPECT_THAT(unique, MatchesRegex("[0-9a-f]{32}"));
    EXPECT_THAT(advertising, MatchesRegex("[0-9a-f-]{36}"));

    // Wiping the preferences must not change the identifiers, so they cannot depend on what is
    // kept there.
    Slot<Preferences>().DeleteAll();
    Launch();
    EXPECT_EQ(Slot<Device>().UniqueId(), unique);
    EXPECT_EQ(AskAdvertisingId(), advertising);

    // The engine's chance has the same seed at every launch.
    std::filesystem::remove_all(DataFolder());
    Launch();
    EXPECT_NE(Slot<Device>().UniqueId(), unique);
    EXPECT_NE(AskAdvertisingId(), advertising);
}

TEST_F(DeviceTest, OnlyWebAndStoreLinksAreOpened) {
    std::vector<std::string> opened;
    Slot<DesktopServices>().openLink = [&](const std::string& url) { opened.push_back(url); };

    for (const char* url : {"", "file:///etc/passwd", "/bin/sh", "--help", "javascript:alert(1)", " http://a.test",
                            "httpx://a.test", "http://a.test/\nb"})
        EXPECT_FALSE(Slot<Device>().OpenLink(url)) << url;
    for (const char* url : {"HTTP://a.test", "https://a.test/?q=b --flag", "market://details?id=a"})
        EXPECT_TRUE(Slot<Device>().OpenLink(url)) << url;

    // The scheme is matched without regard to case, and the space inside a URL is escaped to %20,
    // so the link stays one word.
    EXPECT_THAT(opened, ElementsAre("HTTP://a.test", "https://a.test/?q=b%20--flag", "market://details?id=a"));
}

TEST(SystemLanguageTest, LocalesAndNamesMeetTheStoredNumbers) {
    const struct {
        const char* locale;
        const char* name;
        int number;
    } cases[] = {
        {"C.UTF-8", "English", 10}, {"de_AT.UTF-8", "German", 15}, {"sr_RS@latin", "SerboCroatian", 31},
        {"ru", "Russian", 30},      {"zh", "Chinese", 6},          {"zh_TW.UTF-8", "ChineseTraditional", 41},
        {"fil_PH", "Unknown", 42},  {"", "Unknown", 42},
    };
    // Both ways must meet at the same number: de_AT.UTF-8 gives 15 and the name German parses to
    // 15.
    for (const auto& [locale, name, number] : cases) {
        EXPECT_EQ(static_cast<int>(LanguageOfLocale(locale)), number) << locale;
        EXPECT_EQ(ParseEnum<SystemLanguage>(name), static_cast<SystemLanguage>(number)) << name;
    }
}

} // namespace
} // namespace Engine
