/*
 * Runs the account's cloud features against a fake backend: script calls, wallet, synced
 * configuration, saves and the link to the web interface. A test writes its configuration, boots
 * the application, scripts the answers through http->script and then looks at modules, stored
 * preferences, sent requests and logged errors. Launch starts the application again with what it
 * had stored, whereas Reinstall starts it without. Configuration files have to be written before
 * the start that should use them.
 */
#include "QuenvarFramework.Core/Contracts/ICloudAuthentication.h"
#include "QuenvarFramework.Core/Contracts/ICloudConfigManager.h"
#include "QuenvarFramework.Core/Contracts/ICloudScriptManager.h"
#include "QuenvarFramework.Core/Contracts/IWalletManager.h"
#include "QuenvarFramework.Core/Modules/ModuleConfig.h"
#include "QuenvarFramework.Core/SharedData/Wallet.h"
#include "engine/assets/Resources.h"
#include "engine/storage/Preferences.h"
#include "support/cloud/CloudTest.h"

#include <gmock/gmock.h>

namespace {
using namespace QuenvarFramework;
using Support::FakeHttp;
using testing::HasSubstr;

// Both fields default to 1, the bundled file sets lives to 3 and the served answers set speed to
// 9, so a value tells which source it came from.
struct Tuning : ModuleConfig {
    static void Describe(TypeBuilder<Tuning>& type) {
        type.Base<ModuleConfig>().Field("speed", &Tuning::speed).Field("lives", &Tuning::lives);
    }

    int speed = 1;
    int lives = 1;
};

// Only level is described, so it is the one member that is written to and read from JSON.
struct Save : ICloudSave {
    static void Describe(TypeBuilder<Save>& type) { type.Implements<ICloudSave>().Field("level", &Save::level); }

    std::vector<std::pair<std::string, std::string>> GetValuesDescription() const override { return {}; }
    std::int64_t SaveTimestamp() const override { return 0; }

    int level = 0;
};

class CloudData : public Support::CloudTest {
protected:
    CloudData() : CloudTest({"PopUpWindow"}) {
        // Comes before the boot, so that the type is known by the time its configuration is
        // loaded.
        TypeRegistry::Add<Tuning>("Tests");
        WriteConfig("Tuning", R"("lives": 3)");
    }

    static Ref<ICloudAuthentication> Auth() { return Module<ICloudAuthentication>(); }
    static std::shared_ptr<Tuning> Tuned() { return Resources::Load<Tuning>("Configs/Tuning"); }

    void SyncTuning() { WriteConfig("PlayfabConfigManagerConfig", R"("configsToSync": ["Configs/Tuning"])"); }

    void ServeTuning(const std::string& json) {
        // The value is a string that itself contains JSON, so ToJson quotes and escapes the text
        // instead of inserting it as an object.
        const std::string answer = R"({"code":200,"data":{"Data":{"Tuning":)" + ToJson(json) + "}}}";
        http->script = FakeHttp::When("GetTitleData", FakeHttp::Answer(200, answer));
    }

    int LevelToPlay() {
        const auto save = Await(Auth()->GetSaveData<Save>([] { return Save(); }));
        // -1 stands for no save at all, which keeps that case apart from the default save with
        // level 0.
        return save ? save->level : -1;
    }
};

TEST_F(CloudData, TheGatewayTurnsEveryOutcomeIntoACode) {
    using enum CloudScriptResponseCode;
    // Wraps the members in an answer that succeeded as a request, so a failure of the script shows
    // only inside the body.
    const auto data = [](const std::string& members) {
        return FakeHttp::Answer(200, R"({"code":200,"data":{)" + members + "}}");
    };
    // An error outweighs a result sent along with it: the JavascriptException row has credits but
    // must yield none. No members at all is EmptyResponse, while 7 is valid JSON that does not fit
    // a Wallet and is the one case that is logged.
    const std::pair<FakeHttp::Fate, CloudScriptResponseCode> cases[] = {
        {FakeHttp::ScriptResult(R"("{\"pyxaCredits\":5}")"), OK},
        {data(R"("Error":{"Error":"CloudScriptNotFound"})"), CloudFunctionNotFound},
        {data(R"("FunctionResult":{"pyxaCredits":5},"Error":{"Error":"JavascriptException"})"), ScriptException},
        {data(R"("Error":{"Error":"Other"})"), BadRequest},
        {data(""), EmptyResponse},
        {FakeHttp::ScriptResult("7"), InvalidJson},
        {FakeHttp::Answer(400, R"({"code":400,"errorCode":1000,"errorMessage":"no"})"), BadRequest},
        {FakeHttp::Refuse(), NoInternet},
    };
    Boot();
    const auto run = [&] { return Await(Module<ICloudScriptManager>()->ExecuteCloudScript<Wallet>("Probe")); };
    for (const auto& [fate, code] : cases) {
        http->script = FakeHttp::When("Probe", fate);
        const CloudScriptResult<Wallet> result = run();
        EXPECT_EQ(result.code, code);
        EXPECT_EQ(result.reply.pyxaCredits, code == OK ? 5 : 0);
        EXPECT_EQ(log.TakeErrors().size(), code == InvalidJson ? 1U : 0U);
        // Only a refused connection counts as a disconnect; an error answer from the server does
        // not.
        EXPECT_EQ(Auth()->Connected().Value(), code != NoInternet);
    }
    Auth()->Logout();
    EXPECT_EQ(run().code, NotLoggedIn);
}

TEST_F(CloudData, TheWalletViewFollowsTheBalanceWhichAResumeRefreshes) {
    WriteAsset("Hud.json",
               R"({"base": "Ui/RootCanvas", "children": [{"name": "Balance", "base": "Views/WalletView"}]})");
    // The view exists before the wallet module has started, so it has to pick up the balance when
    // that arrives.
    Instantiate(Resources::Load<SceneObject>("Hud"));
    Boot();
    EXPECT_EQ(ui.TextOf("Balance"), "100");
    // Sets the balance on the client only. The backend still has 100, so the return to 100 after
    // the resume proves a new read.
    Module<IWalletManager>()->ForceRefresh(7);
    EXPECT_EQ(ui.TextOf("Balance"), "7");
    EXPECT_EQ(Slot<Preferences>().GetString("Wallet"), R"({"pyxaCredits":7,"country":"US"})");

    engine->SetPaused(true);
    engine->SetPaused(false);
    Step(4);
    EXPECT_EQ(ui.TextOf("Balance"), "100");
    // One request from the boot and one from the resume; ForceRefresh sent none.
    EXPECT_EQ(http->Count("GetWallet"), 2);
}

TEST_F(CloudData, ARelaunchWithoutTheServerHasTheStoredProfileWalletAndConfiguration) {
    SyncTuning();
    ServeTuning(R"({"speed": 9})");
    Boot();
    const std::string id = Auth()->Profile()->Id();
    EXPECT_EQ(Tuned()->speed, 9);

    // Stopped before the relaunch, so what is found below can only come from storage or from the
    // bundled files.
    backend.Stop();
    Launch();
    Boot();
    EXPECT_FALSE(Auth()->Connected().Value());
    EXPECT_EQ(Auth()->Profile()->Id(), id);
    EXPECT_EQ(Balance(), 100);
    EXPECT_EQ(Module<IWalletManager>()->Country(), "US");
    EXPECT_EQ(Tuned()->speed, 9);
    // Speed 9 was stored from the server's answer, while lives 3 still comes from the bundled file
    // beneath it.
    EXPECT_EQ(Tuned()->lives, 3);
}

TEST_F(CloudData, UnreadableRecordsCountAsNone) {
    for (const char* key : {"PlayfabProfile", "Wallet", "Save"})
        Slot<Preferences>().SetString(key, "{broken");
    backend.Stop();
    Boot();
    EXPECT_FALSE(Auth()->LoggedIn());
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(LevelToPlay(), 0);
    // One error for each of the three broken records; none of them stops the boot.
    EXPECT_EQ(log.TakeErrors().size(), 3U);
}

TEST_F(CloudData, ConfigurationIsOverlaidOrMadeAnewAndSurvivesBadData) {
    Boot();
    const Ref<ICloudConfigManager> configs = Module<ICloudConfigManager>();
    EXPECT_FALSE(Await(configs->LoadConfig<Tuning>())); // The backend has no such key.

    ServeTuning(R"({"speed": 9})");
    // Given an object, LoadConfig overlays it and leaves members that the answer lacks, so lives
    // stays 3. Without one it builds a new object, where lives has the default 1.
    EXPECT_TRUE(Resolves(configs->LoadConfig(Tuned())));
    EXPECT_EQ(Tuned()->lives, 3);
    EXPECT_EQ(Await(configs->LoadConfig<Tuning>())->lives, 1);

    // The speed is valid but lives is not a number. The answer is dropped as a whole, so speed
    // stays 9 rather than 4, and the promise still resolves with one logged error.
    ServeTuning(R"({"speed": 4, "lives": "many"})");
    EXPECT_TRUE(Resolves(configs->LoadConfig(Tuned())));
    EXPECT_EQ(Tuned()->speed, 9);
    EXPECT_EQ(log.TakeErrors().size(), 1U);
}

TEST_F(CloudData, LoginsLeadToOneReadChainAndNoFurtherLogins) {
    SyncTuning();
    backend.Stop();
    Boot();
    backend.Start();
    // Drops the requests of the failed boot, so that the counts below start with the three logins.
    http->requests.clear();
    for (int i = 0; i < 3; ++i)
        Await(Auth()->LoginWithDeviceId());
    StepFor(1);
    EXPECT_EQ(http->Count("LoginWithCustomID"), 3);

    http->requests.clear();
    StepFor(95, 0.1);
    // Three reads are what a single chain makes in this time. If each login had started its own,
    // there would be several times as many.
    EXPECT_EQ(http->Count("GetTitleData"), 3);
    EXPECT_EQ(http->Count("LoginWithCustomID"), 0);
}

TEST_F(CloudData, ARejectedLoginCountsAsAFailedOne) {
    Boot();
    // Makes the next cloud call log in again, which then meets the answer scripted below.
    Auth()->NotifyAboutDisconnect();
    const auto withoutPayload = FakeHttp::Answer(200, R"({"code":200,"data":{"SessionTicket":"t"}})");
    http->script = FakeHttp::When("LoginWithCustomID", withoutPayload);
    EXPECT_TRUE(Resolves(Module<ICloudConfigManager>()->LoadConfig(Tuned())));
    EXPECT_EQ(LevelToPlay(), 0);
    // After the failed login neither call goes on to send its own request, yet both still finish
    // with the local values.
    EXPECT_EQ(http->Count("GetTitleData") + http->Count("UserData"), 0);
}

TEST_F(CloudData, ACloudSaveComesBackToANewInstallAndStays) {
    Boot();
    EXPECT_EQ(LevelToPlay(), 0);
    // Lets the upload of the new default save go out before its body is examined.
    Step(2);
    EXPECT_THAT(http->LastBody("UpdateUserData"), HasSubstr("Public"));
    Save save;
    save.level = 12;
    ASSERT_TRUE(Resolves(Auth()->UploadSaveData(save)));
    // The first call stored level 0 locally, and that is preferred to the 12 now in the cloud.
    EXPECT_EQ(LevelToPlay(), 0) << "A local save wins";

    Reinstall();
    Boot();
    // "UserData" is part of both GetUserData and UpdateUserData, so reading and writing are both
    // refused.
    http->script = FakeHttp::When("UserData", FakeHttp::Refuse());
    EXPECT_EQ(LevelToPlay(), 0) << "Without an answer, the default";
    Launch();
    Boot();
    EXPECT_EQ(LevelToPlay(), 12) << "which does not hide the cloud's save the next time";
    backend.Stop();
    Launch();
    Boot();
    // The previous start stored the downloaded save, so the level is found without the server.
    EXPECT_EQ(LevelToPlay(), 12);
}

TEST_F(CloudData, ASaveThatCannotBeReadIsNotOverwritten) {
    Boot();
    EXPECT_EQ(Rejection(Auth()->GetData("save_data")), "Cannot get data with key save_data");
    EXPECT_THAT(Rejection(Auth()->DownloadSaveData(TypeOf<Tuning>())), HasSubstr("Tuning should implement"));
    ASSERT_TRUE(Resolves(Auth()->UploadData("save_data", "{newer format")));
    // The unreadable save is either received, which logs one error, or not received, which logs
    // none. In both cases the player gets the default save.
    for (const bool reachable : {true, false}) {
        Reinstall();
        Boot();
        if (!reachable)
            http->script = FakeHttp::When("GetUserData", FakeHttp::Refuse());
        EXPECT_EQ(LevelToPlay(), 0);
        // Gives an upload the time to be sent, as the count of 0 would otherwise prove little:
        // uploading the default would destroy the save in the cloud.
        Step(2);
        EXPECT_EQ(http->Count("UpdateUserData"), 0);
        EXPECT_EQ(log.TakeErrors().size(), reachable ? 1U : 0U);
    }
}

TEST_F(CloudData, TheWebLinkCarriesTheEncryptedIdOnlyWithTheCipherSettingsAndAWarningSaysSo) {
    const std::string salt = R"(, "cipherSalt": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13])";
    // The first row has a password of 16 characters and a salt of 13 bytes. The others lack both,
    // have a password of 15 characters, or a salt of 12 bytes, and each of these leaves the id out
    // of the link.
    const std::pair<std::string, const char*> cases[] = {
        // The id was encrypted with "openssl kdf ... PBKDF2" and "openssl enc -aes-256-cbc".
        {R"(, "cipherPassword": "0123456789abcdef")" + salt, "id=hBzMjxTFFqJyRzeB6vXDC09Gx02qIc90TTiEjG3ubMI%3D&"},
        {"", ""},
        {R"(, "cipherPassword": "0123456789abcde")" + salt, ""},
        {R"(, "cipherPassword": "0123456789abcdef", "cipherSalt": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12])", ""},
    };
    const auto warnings = [this] { return log.Count("cipherPassword and cipherSalt"); };
    for (const auto& [cipher, id] : cases) {
        // The spaces around the title must be gone in the link, which has titleId=DEMO.
        ConfigureLogin(R"("titleId": " DEMO ", "host": "https://web.example.com")" + cipher);
        const int before = warnings();
        Launch();
        Boot();
        // The dialog is cancelled first and confirmed second, so exactly one opened link shows
        // that Cancel opens nothing.
        for (const char* button : {"Cancel", "Okay"}) {
            Auth()->OpenWebInterface();
            ui.Tap(button);
            Settle();
        }
        EXPECT_THAT(device->openedLinks,
                    testing::ElementsAre(Format("https://web.example.com/user?{0}titleId=DEMO&platform=android", id)));
        // *id is the first character, which is the terminating zero for an empty text, so a row
        // without an id expects one new warning. The difference is used because the log keeps the
        // warnings of earlier rows.
        EXPECT_EQ(warnings() - before, *id ? 0 : 1) << cipher;
    }
    EXPECT_THAT(log.Lines(LogLevel::Warning),
                testing::Contains(HasSubstr("the web interface's link carries no player id")));

    // Without a web interface there is no link to warn of.
    ConfigureLogin("");
    const int before = warnings();
    Launch();
    Boot();
    EXPECT_EQ(warnings(), before);
}

} // namespace
