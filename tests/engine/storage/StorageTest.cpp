/*
 * Tests saved preferences and the data files beneath them, including full disks, killed processes
 * and damaged files. Launch stands for restarting the game: it saves pending changes, and the next
 * use of the new Preferences slot reads the file again. Disk trouble is produced with the
 * process's file size limit, which FullDisk lowers for a scope.
 */
#include "engine/base/Error.h"
#include "engine/base/Time.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Preferences.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cfloat>
#include <cmath>
#include <csignal>
#include <filesystem>

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// While it lives, a write fails once a file has `bytes`.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        // By default this signal would kill the process; when it is ignored, the write returns an
        // error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // Just the soft limit drops. The hard one stays, as an unprivileged process could not
        // raise it again in the destructor.
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

class StorageTest : public Support::EngineTest {
protected:
    static Preferences& Store() { return Slot<Preferences>(); }
    static std::string Saved() { return DataFiles::Read("preferences.json").value_or("no file"); }
};

TEST_F(StorageTest, ValuesKeepTheirKindsOverARelaunch) {
    // The explicit length keeps the zero byte inside the text; "ü" takes two of the seven bytes.
    const std::string text("\"ü\"\n\0\\", 7);
    Store().SetString("text", text);
    Store().SetInt("integer", INT_MIN);
    Store().SetInt("deleted", 1);
    Store().DeleteKey("deleted");
    // 3 and 16777216 are whole numbers but must come back as floats, so GetInt("3") later finds
    // nothing.
    const float floats[] = {3, 0.1F, 1e10F, 16777216, -FLT_MAX, FLT_TRUE_MIN};
    for (const float value : floats)
        Store().SetFloat(testing::PrintToString(value), value);
    Store().SetFloat("infinite", INFINITY);
    Store().SetFloat("no number", NAN);

    Launch();
    EXPECT_EQ(Store().GetString("text"), text);
    EXPECT_EQ(Store().GetInt("integer"), INT_MIN);
    EXPECT_FALSE(Store().HasKey("deleted"));
    for (const float value : floats)
        EXPECT_EQ(Store().GetFloat(testing::PrintToString(value), -1), value);
    // JSON has no infinity or NaN, so they are stored as the largest float and as 0.
    EXPECT_EQ(Store().GetFloat("infinite"), FLT_MAX);
    EXPECT_EQ(Store().GetFloat("no number", -1), 0);
    EXPECT_EQ(Store().GetInt("3", -1), -1);
    EXPECT_EQ(Store().GetString("integer", "other kind"), "other kind");
    EXPECT_EQ(fs::status(DataFiles::PathOf("preferences.json")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    Store().DeleteAll();
    Launch();
    EXPECT_EQ(Saved(), "{}");
}

TEST_F(StorageTest, ChangesAreSavedSoonAndOnPause) {
    // Neither a game that stands still nor a value that keeps changing puts the save off.
    Time::SetScale(0);
    for (int frame = 0; frame < 180; ++frame) {
        Store().SetInt("a", frame);
        Step();
    }
    EXPECT_THAT(Saved(), HasSubstr("\"a\":"));

    Store().SetInt("a", -1);
    engine->SetPaused(true);
    EXPECT_EQ(Saved(), R"({"a":-1})");

    Store().SetInt("a", -2);
    // The engine is still paused here, and one frame is enough to save the change.
    Step();
    EXPECT_EQ(Saved(), R"({"a":-2})");
}

TEST_F(StorageTest, NothingIsWrittenWhenNothingChanged) {
    // The extra spaces are a marker: any rewrite would drop them.
    DataFiles::Write("preferences.json", R"({ "a": 1 })");
    Store().SetInt("a", 1);
    Store().DeleteKey("missing");
    Store().Save();
    Launch();
    EXPECT_EQ(Saved(), R"({ "a": 1 })");
}

TEST_F(StorageTest, EveryUnreadableFileIsSetAside) {
    // Cut off, empty, not an object, a nested value, and a number too large for an int. One bad
    // entry condemns the file, so the good "a" is dropped as well.
    const std::string texts[] = {R"({"a":1,"b)", "", "[1]", R"({"a":1,"b":{}})", R"({"a":1,"b":99999999999})"};
    int number = 0;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        DataFiles::Write("preferences.json", text);
        EXPECT_FALSE(Store().HasKey("a"));
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("set aside")));
        Store().SetInt("c", 2);
        Launch();
        EXPECT_EQ(Saved(), R"({"c":2})");
        // The first file set aside gets no number, the second "-2", so earlier ones are not
        // overwritten.
        const std::string suffix = ++number > 1 ? "-" + std::to_string(number) : "";
        EXPECT_EQ(DataFiles::Read("preferences.json.unreadable" + suffix), text);
    }
}

TEST_F(StorageTest, AFullDiskKeepsTheOldFileAndTheSaveIsTriedAgain) {
    Store().SetInt("a", 1);
    Store().Save();
    {
        const FullDisk full(10);
        Store().SetString("b", "does not fit");
        Store().Save();
        // Retries keep failing during these ten seconds, yet the failure is logged once.
        StepFor(10);
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("not saved")));
    EXPECT_EQ(Saved(), R"({"a":1})");
    // The failed attempts leave no partial file beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(DataFolder()), {}), 1);

    StepFor(3);
    EXPECT_EQ(Saved(), R"({"a":1,"b":"does not fit"})");
}

TEST_F(StorageTest, AProcessKilledInTheMiddleOfASaveLeavesTheOldFile) {
    const std::string old(100, 'o');
    Store().SetString("a", old);
    Store().Save();
    // The new file would have 108 bytes, 8 around a value of 100, so even the last limit stops it
    // one byte short.
    for (const rlim_t bytesWritten : {0, 1, 50, 107}) {
        const pid_t child = fork();
        if (child == 0) {
            const FullDisk limit(bytesWritten);
            // Must follow FullDisk, whose constructor ignores the signal. Now the process dies in
            // the middle of the write.
            std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
            Store().SetString("a", std::string(100, 'n'));
            Store().Save();
            // Reached only if the save was not interrupted, which fails the assertion below; _exit
            // keeps the child from running the rest of the tests.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        Launch();
        EXPECT_EQ(Store().GetString("a"), old);
    }

    // Shorter than what the killed saves wrote, so any leftover bytes of theirs would show.
    Store().SetString("a", "short");
    Store().Save();
    EXPECT_EQ(Saved(), R"({"a":"short"})");
}

TEST_F(StorageTest, AFailedAppendAddsNothing) {
    DataFiles::Append("logs/events", "one\n");
    {
        // The file has 4 bytes, so 2 of the next 4 fit and must be taken back.
        const FullDisk full(6);
        EXPECT_THROW(DataFiles::Append("logs/events", "two\n"), Error);
    }
    DataFiles::Append("/logs/events", "three\n");
    EXPECT_EQ(DataFiles::Read("logs/events"), "one\nthree\n");
}

TEST_F(StorageTest, NoNameLeadsOutOfTheDataFolder) {
    using namespace std::string_literals;
    // The last name holds a zero byte, at which a C function would read just "..".
    for (const std::string& name : {"../out"s, "a/../../out"s, "//etc/passwd"s, ""s, "..\0a"s}) {
        EXPECT_THROW(DataFiles::Write(name, "x"), Error) << name;
        EXPECT_THROW(DataFiles::Read(name), Error) << name;
    }
}

TEST(StorageWithoutAFolder, KeepsValuesInMemory) {
    const Support::LogCapture log;
    const Runtime engine;
    Slot<Preferences>().SetInt("a", 1);
    Slot<Preferences>().Save();
    EXPECT_EQ(Slot<Preferences>().GetInt("a"), 1);
    EXPECT_THROW(DataFiles::Write("file", "x"), Error);
}

} // namespace
} // namespace Engine
