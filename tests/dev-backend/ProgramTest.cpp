/*
 * Runs the dev-backend executable as a separate process and checks what only a real process can
 * show: that acknowledged calls survive a SIGKILL, and that a failed start ends with one message
 * and exit code 1. A small wrapper spawns the program, reads its output line by line through a
 * pipe and collects its exit code. The tests learn the port from the first line of output, so that
 * line has to be read before a client can connect.
 */
#include "ServerFixture.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace DevBackend::Testing {
namespace {

/// The dev-backend program as a child process, with both of its output streams in one pipe.
class Program {
public:
    // The program is looked up beside the running test executable and becomes argument 0. The
    // arguments are taken by value because argv points into their strings, which must stay in
    // place until the spawn; hence the insertion comes first.
    explicit Program(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), fs::read_symlink("/proc/self/exe").replace_filename("dev-backend"));
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);

        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        const int error = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent must give up its own writing end. Otherwise the pipe would stay open after
        // the child's death and ReadLine would wait forever instead of reaching the end.
        close(ends[1]);
        output_ = ends[0];
        // posix_spawn returns its error number directly and does not report through errno.
        if (error != 0)
            throw std::system_error(error, std::generic_category(), arguments[0]);
    }

    ~Program() {
        // After Stop the process id is 0, which kill would take for the caller's whole process
        // group. For the same reason Stop may be called only once.
        if (pid_ != 0)
            Stop(SIGKILL);
        close(output_);
    }

    /// Empty once the program has ended.
    std::string ReadLine() {
        std::string line;
        // Reading single bytes leaves whatever follows the line break in the pipe for the next
        // call.
        for (char c; read(output_, &c, 1) == 1 && c != '\n';)
            line += c;
        return line;
    }

    int ReadPort() {
        // Blocks until the program has announced its address. With "--port 0" the number is not
        // known beforehand; the last colon is searched because "http:" contains one too.
        const std::string line = ReadLine();
        EXPECT_THAT(line, testing::MatchesRegex("listening on http://127\\.0\\.0\\.1:[0-9]+"));
        return std::stoi(line.substr(line.rfind(':') + 1));
    }

    /// Waits for the end and answers the exit code, or -1 after death by a signal. Signal 0 only waits.
    int Stop(int signal) {
        kill(pid_, signal);
        int status = 0;
        // The id is cleared as the child is reaped, so the destructor does not signal an id that
        // may belong to another process by then.
        waitpid(std::exchange(pid_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = 0;
    int output_;
};

using ProgramTest = ServerFixture;

// Each call pays 50 on top of the initial 100. With 40 acknowledged calls the restarted program
// must therefore report 2100, or 2150 if one more was committed.
TEST_F(ProgramTest, ComesBackFromAKillWithAllThatItAcknowledged) {
    // Writing to a connection of the killed program can raise SIGPIPE, whose default action would
    // end the test process.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string> arguments{"--port", "0", "--db", folder / "backend.sqlite"};
    Program first(arguments);
    Player player(first.ReadPort(), "device");

    std::atomic<int> acknowledged = 0;
    std::thread earner([&] {
        const std::string request = R"({"FunctionName":"CompleteOfferWallAction"})";
        // Ends by itself after the kill, since an unreachable server gives status 0.
        while (Post(player.port, "ExecuteCloudScript", request, player.ticket).status == 200)
            ++acknowledged;
    });
    while (acknowledged < 40)
        std::this_thread::yield();
    first.Stop(SIGKILL);
    // Only after the join is the count final and fit to be compared.
    earner.join();

    Program second(arguments);
    // The restarted program may get another port, while the ticket from before the kill must still
    // be accepted.
    player.port = second.ReadPort();
    // The call that was under way may have been committed without an answer.
    EXPECT_THAT((player.Balance() - 100) / 50, testing::AnyOf(acknowledged.load(), acknowledged + 1));
    EXPECT_EQ(second.Stop(SIGTERM), 0);
    // The pipe keeps unread output after the process has ended, so an empty line here covers
    // everything written since the port line.
    EXPECT_EQ(second.ReadLine(), "") << "nothing about the calls is logged";
}

TEST_F(ProgramTest, FailsToStartWithOneClearMessage) {
    const std::string good = folder / "good.sqlite", garbage = folder / "garbage.sqlite";
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the program opens the file.
    std::ofstream(garbage) << std::string(500, 'x');
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--port", std::to_string(Port()), "--db", good}, "cannot listen on port"},
        {{"--port", "0", "--db", garbage}, "cannot use the database"},
        {{"--port", "0", "--db", folder / "missing/a.sqlite"}, "cannot use the database"},
        {{"--port", "0", "--db", good, "--config", folder}, "settings.json is missing"},
    };
    for (const auto& [arguments, message] : cases) {
        Program program(arguments);
        ASSERT_THAT(program.ReadLine(), testing::HasSubstr(message));
        EXPECT_EQ(program.ReadLine(), "");
        // Signal 0 is not delivered, so the 1 is the program's own exit code and not the effect of
        // the test.
        EXPECT_EQ(program.Stop(0), 1);
    }
    // A file that is not a database must be refused without being overwritten.
    EXPECT_EQ(fs::file_size(garbage), 500u);
}

} // namespace
} // namespace DevBackend::Testing
