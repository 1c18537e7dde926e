/*
 * Runs the example game as a separate process and judges it by its exit code and its printed text.
 * Run builds a shell command whose data home lies in a temporary folder and leaves the text in
 * `output`. The next Run overwrites that text, so a test has to look at it before running the
 * program again.
 */
#include "engine/base/File.h"
#include "support/engine/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>

namespace {
using testing::HasSubstr;

class GameProgram : public testing::Test {
protected:
    /// Returns the exit code. `before` goes in front of the command.
    int Run(const std::string& arguments, const std::string& before = "") {
        const std::string command = "XDG_DATA_HOME='" + folder.Path("home") + "' " + before + " '" +
                                    Engine::ProgramFolder() + "/example-game' " + arguments + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        output.clear();
        // `c` is an int, so EOF (-1) stays distinct from a byte 255 in the text.
        for (int c = 0; (c = fgetc(pipe)) != EOF;)
            output += static_cast<char>(c);
        // pclose waits for the program and returns a wait status, in which an exit code of 1
        // appears as 256.
        return WEXITSTATUS(pclose(pipe));
    }

    Support::TempFolder folder;
    std::string output;
};

TEST_F(GameProgram, StartsAndQuitsWithoutAnError) {
    folder.Write("home/vantrel-example-game/preferences.json", R"({"privacy_policy_accepted": 1})");
    for (const char* arguments :
         {"--frames 120", "--frames 30 --scene Demo --platform ios", "--frames 30 --scene Demo --platform editor"}) {
        EXPECT_EQ(Run(std::string("--headless ") + arguments), 0);
        EXPECT_THAT(output, testing::Not(testing::ContainsRegex("(^|\n)(error|exception):")));
    }
}

TEST_F(GameProgram, SaysWhatIsWrong) {
    // With a plain file in the way, the folder file/save cannot be created.
    folder.Write("file", "");
    const std::pair<std::string, const char*> cases[] = {
        {"--scene Nowhere", "There is no scene \"Nowhere\""},
        {"--fast", "--fast"},
        {"--platform toaster", "toaster"},
        {"--data-dir '" + folder.Path("file/save") + "'", "Cannot write to the data folder"},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_NE(Run("--headless --frames 1 " + arguments), 0);
        EXPECT_THAT(output, HasSubstr(message));
    }
    EXPECT_EQ(Run("--frames 1", "SDL_VIDEODRIVER=none ASAN_OPTIONS=detect_leaks=0"), 1);
    EXPECT_THAT(output, testing::StartsWith("example-game: "));
}

} // namespace
