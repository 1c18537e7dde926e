/*
 * Checks how localized texts are parsed, looked up, downloaded and stored, and how the current
 * language is chosen. The parser is tested on its own; the other tests boot the application with a
 * bundled sheet and, through Start, with an address on the local server that publishes another
 * one. Launch followed by Start plays the next run of the application, which sees the files and
 * preferences the earlier run left behind.
 */
#include "engine/storage/DataFiles.h"
#include "engine/storage/Preferences.h"
#include "services/QuenvarFramework.LocalizationManager/LocalizationManager.h"
#include "services/WebTest.h"

#include <gmock/gmock.h>

namespace QuenvarFramework {

namespace {

using testing::ElementsAre;
using enum SystemLanguage;

TEST(LocalizationSheetTest, TakesTheFirstTextOfEachCellThatHasALanguage) {
    // The rows end in a mix of CR LF, a lone CR and a lone LF. Header names and keys are trimmed,
    // even of a no-break space, while texts keep their blanks, so #a gives " A ".
    std::vector<std::string> errors;
    const auto sheet = LocalizationSheet::Parse("key,\u00A0English ,german,Russian\r\n"
                                                " #a , A ,x,\r\n"
                                                "lonely\r"
                                                "#a,late,x,R,surplus\n"
                                                "#b,B\r\n",
                                                ',', [&](const std::string& error) { errors.push_back(error); });
    const auto text = [&](SystemLanguage language, const char* key) {
        const std::string* found = sheet.Find(language, key);
        return found ? *found : "(none)";
    };
    EXPECT_EQ(text(English, "#a"), " A ");
    // The first #a row has an empty Russian cell, so the second row fills it with R, yet its
    // "late" does not replace the English text already taken. The surplus cell has no header and
    // is dropped.
    EXPECT_EQ(text(Russian, "#a"), "R");
    EXPECT_EQ(text(English, "#b"), "B");
    EXPECT_EQ(text(Russian, "#b"), "(none)");
    EXPECT_FALSE(sheet.HasLanguage(German));
    // Language names are case-sensitive. The error comes twice, as often as a row has a cell in
    // that column: the two #a rows.
    EXPECT_THAT(errors, ElementsAre("Cannot parse language german", "Cannot parse language german"));
}

// The server answers on its own threads while the test thread sets the published sheet, so both
// sides take the mutex.
class LocalizationTest : public Support::WebTest {
protected:
    LocalizationTest() {
        // The bundled sheet has two deliberate gaps: #play has no German text, and the German
        // #left asks for a second argument.
        WriteAsset("localization.csv", "key\tEnglish\tGerman\n#play\tPlay\t\n#left\t{0} left\t{1} noch\n");
        server.Get("/sheet", [this](const httplib::Request&, httplib::Response& answer) {
            const std::lock_guard lock(mutex_);
            answer.body = published_;
        });
    }

    /// Boots, and steps until the server has answered with `published`.
    void Start(const std::string& published = "", const std::string& settings = R"("enableDebugLog": false)") {
        {
            const std::lock_guard lock(mutex_);
            published_ = published;
        }
        // The port is known only after SetUp, so the address cannot be written in the constructor.
        // The configuration must be in place before Boot reads it.
        WriteConfig("LocalizationConfig", R"("publishedGoogleSheetUrl": ")" + address + R"(/sheet", )" + settings);
        Boot();
        // One step is enough because BeforeFrame waits for open requests while holdTimeForRequests
        // is set.
        Step();
    }

    static ILocalizationManager& Local() { return *Core()->Local(); }
    static std::string StoredChoice() { return Slot<Preferences>().GetString("SelectedLanguage"); }

private:
    std::mutex mutex_;
    std::string published_;
};

TEST_F(LocalizationTest, AMissingTextFallsBackAndWarnsOnce) {
    Start("", R"("enableDebugLog": true)");
    EXPECT_EQ(Local().GetText("#left", 3), "3 left");
    Local().SetLanguage(German);
    EXPECT_EQ(Local().GetText("#play"), "Play");
    // The repeated lookup must add no warnings: the two lines below both come from the first one.
    EXPECT_EQ(Local().GetText("#play"), "Play");
    EXPECT_THAT(log.Lines(LogLevel::Warning),
                ElementsAre("Localization key <b>#play</b> for <b>German</b> is not localized!",
                            "Using fallback language for key <b>#play</b>!"));
    // The key is trimmed, and a key without any text is answered with itself.
    EXPECT_EQ(Local().GetText(" #x "), "#x");
    // One argument fills {0} only, so {1} cannot be replaced and the text comes back unformatted
    // with an error.
    EXPECT_EQ(Local().GetText("#left", 3), "{1} noch");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Invalid format for localization key #left!"));
}

TEST_F(LocalizationTest, WithoutAnAddressNoSheetIsRead) {
    Boot();
    // Even the bundled sheet stays unread here, so the key itself comes back.
    EXPECT_EQ(Local().GetText("#play"), "#play");
    EXPECT_EQ(StoredChoice(), "");
}

TEST_F(LocalizationTest, ADownloadAddsKeysNowAndChangesTextsAtTheNextLaunch) {
    Start("key\tEnglish\r\n#play\tGo\r\n#new\tNew\r\n");
    // The download has #play as Go, but a text already present stays unchanged for this run; #new
    // is added at once.
    EXPECT_EQ(Local().GetText("#play"), "Play");
    EXPECT_EQ(Local().GetText("#new"), "New");
    Launch();
    Start();
    // This run is served an empty body, so Go can only come from the copy stored by the run
    // before.
    EXPECT_EQ(Local().GetText("#play"), "Go");

    Launch();
    // OnLaunch provides a new FakeDevice, so device settings have to follow Launch. In the editor
    // the stored copy is passed over for the bundled sheet.
    device->platform = DevicePlatform::Editor;
    Start();
    EXPECT_EQ(Local().GetText("#play"), "Play");
}

TEST_F(LocalizationTest, WhatIsNoSheetNeverTakesTheTextsAway) {
    const std::string good = "key\tEnglish\n#play\tGo\n";
    // Two markup lines with tabs that resemble rows, a header without rows, bytes that are not
    // UTF-8, and nothing at all.
    for (const char* bad : {"<html>\tWi-Fi\n<p>\tSign in</p>", "key\tEnglish\n", "\xFF\xFE", ""}) {
        DataFiles::Write("localization.csv", good);
        Start(bad);
        EXPECT_EQ(DataFiles::Read("localization.csv"), good);

        // The other direction: a bad copy already on disk must give way to the bundled sheet.
        DataFiles::Write("localization.csv", bad);
        Launch();
        Start();
        EXPECT_EQ(Local().GetText("#play"), "Play");
        Launch();
    }
}

TEST_F(LocalizationTest, TheDevicesLanguageCountsOnlyWhileNoReadableChoiceIsStored) {
    device->language = German;
    Start();
    // Languages are stored by number: 15 is German, and 10, further below, is English. The
    // device's language is stored as the choice on the first start.
    EXPECT_EQ(StoredChoice(), R"({"language":15})");

    Launch();
    device->language = French;
    Start();
    EXPECT_EQ(Local().CurrentLanguage(), German);

    // An unparsable choice costs one logged error and lets the device's language decide again,
    // even French, for which the sheet has no column.
    Slot<Preferences>().SetString("SelectedLanguage", "{");
    Launch();
    device->language = French;
    Start();
    EXPECT_EQ(Local().CurrentLanguage(), French);
    EXPECT_EQ(log.TakeErrors().size(), 1U);
}

TEST_F(LocalizationTest, EnglishOnlyOverrulesEveryChoice) {
    Slot<Preferences>().SetString("SelectedLanguage", R"({"language":15})");
    Start("", R"("allowEnglishOnly": true)");
    EXPECT_EQ(Local().CurrentLanguage(), English);
    int changes = 0;
    Local().OnLanguageChanged().Subscribe([&] { ++changes; });
    Local().SetLanguage(Russian);
    // Asking for Russian still raises the event once, but what is stored is English.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(StoredChoice(), R"({"language":10})");
}

TEST_F(LocalizationTest, TheOfferedLanguagesKeepTheirOrderAndIcons) {
    WriteAsset("Flag.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><path d="M0 0h8v8z"/></svg>)");
    Start("", R"("availableLanguages": [{"language": "German", "icon": "Flag"}, {"language": "English"}])");
    // The order is that of the configuration; the bundled sheet lists English first.
    EXPECT_THAT(Local().GetAvailableLanguages(), ElementsAre(German, English));
    EXPECT_TRUE(Local().GetLanguageIcon(German));
    EXPECT_FALSE(Local().GetLanguageIcon(Russian));
}

} // namespace

} // namespace QuenvarFramework
