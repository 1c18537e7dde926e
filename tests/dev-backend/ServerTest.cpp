/*
 * Tests the server as a whole over real connections: error answers, file serving, simultaneous and
 * slow clients, restarts and broken configurations. Most requests go through the fixture's
 * helpers, while a hand-written socket client leaves requests unfinished on purpose. Options count
 * from the moment the server starts, so tests that change files, the database or the dice do so
 * before their first login or call to Port. Failures are checked twice where possible, by the
 * answer and by the state left behind.
 */
#include "ServerFixture.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <deque>
#include <fstream>
#include <thread>

namespace DevBackend::Testing {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using ServerTest = ServerFixture;
using namespace std::chrono_literals;

/// A client that writes its request by hand, as slowly as it likes.
class HandClient {
public:
    explicit HandClient(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        // Port and address have to be in network byte order.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect");
    }
    // A copy would close the same socket twice. Declaring this also rules out moving, so clients
    // must be built in place.
    HandClient(const HandClient&) = delete;
    ~HandClient() { ::close(socket_); }

    /// False once the server no longer takes it.
    bool Send(std::string_view text) const {
        // MSG_NOSIGNAL turns writing to a closed connection into an error result instead of a
        // signal that would end the test process. A partial send counts as failure too.
        return ::send(socket_, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
    }

    /// Whether the server has answered or closed the connection, waiting up to `wait` for it.
    bool IsEnded(std::chrono::milliseconds wait = 0ms) const {
        pollfd connection{.fd = socket_, .events = POLLIN, .revents = 0};
        // A closed or broken connection makes poll return just as an answer does, so no byte has
        // to be read. The default wait of 0 only looks at the present state.
        return ::poll(&connection, 1, static_cast<int>(wait.count())) != 0;
    }

private:
    int socket_;
};

/// Headers in full and the first byte of a body.
constexpr std::string_view HalfSentRequest = "POST /Client/GetUserData HTTP/1.1\r\nContent-Length: 100\r\n\r\n{";

// Opened as binary and copied character by character, so that a database file arrives unchanged,
// including its whitespace and zero bytes.
std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST_F(ServerTest, AnswersBadRequestsWithAnErrorAndKeepsServing) {
    const Player player = LogIn();
    const std::string& ticket = player.ticket;
    // A missing ticket and an unknown one have different error codes, 1074 and 1100. The other
    // entries cover broken, deeply nested and badly encoded JSON, a body of over 3 MB, and values
    // just outside their range, such as 101 results where 100 are allowed.
    const struct {
        std::string call, body, ticket;
        int status, errorCode;
    } cases[] = {
        {"GetUserData", "{}", "", 401, 1074},
        {"GetUserData", "{}", "' OR '1'='1", 401, 1100},
        {"LoginWithCustomID", R"({"TitleId":"OTHER","CustomId":"a","CreateAccount":true})", "", 400, 1004},
        {"LoginWithCustomID", R"({"TitleId":"DEMO","CustomId":"nobody"})", "", 400, 1001},
        {"LoginWithCustomID", R"({"TitleId":"DEMO","CustomId":"","CreateAccount":true})", "", 400, 1000},
        {"LoginWithCustomID", R"({"TitleId":"DEMO","CustomId":7,"CreateAccount":true})", "", 400, 1000},
        {"GetUserData", R"({"Keys":)", ticket, 400, 1000},
        {"GetUserData", "[]", ticket, 400, 1000},
        {"GetUserData", std::string(100'000, '['), ticket, 400, 1000},
        {"GetUserData", "{\"Keys\":[\"\xFF\"]}", ticket, 400, 1000},
        {"UpdateUserData", R"({"Data":{"a":")" + std::string(3 << 20, 'x') + "\"}}", ticket, 413, 1000},
        {"UpdateUserData", R"({"Data":{"a":"kept?","b":5}})", ticket, 400, 1000},
        {"GetLeaderboard", R"({"StatisticName":"score","StartPosition":-1})", ticket, 400, 1000},
        {"GetLeaderboard", R"({"StatisticName":"score","MaxResultsCount":101})", ticket, 400, 1000},
        {"UpdatePlayerStatistics", R"({"Statistics":[{"StatisticName":"s","Value":1e10}]})", ticket, 400, 1000},
        {"Nothing", "{}", ticket, 404, 1000},
    };
    for (const auto& c : cases) {
        // Shortened because one of the bodies is several megabytes long.
        SCOPED_TRACE(c.call + " " + c.body.substr(0, 80));
        const HttpReply reply = Post(Port(), c.call, c.body, c.ticket);
        // Stops here on a wrong status, since the body of an unreachable server is empty and could
        // not be parsed below.
        ASSERT_EQ(reply.status, c.status);
        EXPECT_EQ(Json(reply.body).at("code"), c.status);
        EXPECT_EQ(Json(reply.body).at("errorCode"), c.errorCode);
    }
    // One of the updates had a valid entry "a" beside an invalid "b". The empty data shows that an
    // update is refused as a whole.
    EXPECT_EQ(player.Call("GetUserData", "{}"), Json(R"({"Data":{}})"));
}

TEST_F(ServerTest, TellsAMissingScriptFromAFailingOneAndUndoesTheFailure) {
    // Has to be in place before LogIn starts the server.
    options.random = [](int) -> int { throw std::logic_error("no dice"); };
    const Player player = LogIn();
    // The value is returned as a copy, because the reply it comes from ends with the statement.
    // Both errors arrive with HTTP status 200; otherwise Call would throw.
    const auto errorOf = [&](const char* body) {
        return player.Call("ExecuteCloudScript", body).at_pointer("/Error/Error");
    };

    EXPECT_EQ(errorOf(R"({"FunctionName":"Nothing"})"), "CloudScriptNotFound");
    EXPECT_EQ(errorOf(R"({"FunctionName":"RollSlotMachine","FunctionParameter":{"bet":10}})"), "JavascriptException");
    // The script failed in the middle of a bet of 10, and the full 100 shows that nothing of it
    // was kept.
    EXPECT_EQ(player.Balance(), 100);
}

TEST_F(ServerTest, ServesItsFilesAndNothingBeyondThem) {
    // Must come first: it creates the copied configuration folder into which the following lines
    // write.
    Configure("files/note.csv", "inside");
    std::ofstream(folder / "sheet.csv") << "extra";
    // The link lies inside the served folder but leads out of it, so checking its name alone would
    // not be enough.
    create_symlink(options.configuration / "settings.json", options.configuration / "files/link.json");
    // The name begins with that of the served folder. A plain comparison of path beginnings would
    // take it for a part of "files".
    create_directory(options.configuration / "files-private");
    std::ofstream(options.configuration / "files-private/secret") << "secret";
    // Published under this one name only; a request with the file's real path must give 404 like
    // the rest.
    options.extraFiles["localization.csv"] = folder / "sheet.csv";

    EXPECT_EQ(Get(Port(), "/files/note.csv").body, "inside");
    EXPECT_EQ(Get(Port(), "/files/localization.csv").body, "extra");
    // Covers climbing out in plain and encoded form, the link, an absolute path, a folder, an
    // empty name and a name of 5000 characters. The files aimed at do exist, so a 404 is not just
    // the result of a wrong path.
    const std::string outside[] = {"../settings.json",
                                   "%2e%2e%2fsettings.json",
                                   "avatars/../../settings.json",
                                   "../files-private/secret",
                                   "link.json",
                                   folder / "sheet.csv",
                                   "avatars",
                                   "",
                                   std::string(5000, 'a')};
    for (const std::string& name : outside)
        EXPECT_EQ(Get(Port(), "/files/" + name).status, 404) << name;
}

TEST_F(ServerTest, GivesOutPictureAddressesThatItServes) {
    const Player player = LogIn();
    const json::value offers = player.Run("GetOfferWalls");
    const json::value board = player.Call("GetLeaderboard", R"({"StatisticName":"score","MaxResultsCount":100})");
    // A set, because several rows may share a picture and each address needs only one request.
    std::set<std::string> urls;
    for (const json::value& offer : offers.at("offers").as_array())
        urls.emplace(offer.at_pointer("/config/iconUrl").as_string().subview());
    for (const json::value& row : board.at("Leaderboard").as_array())
        urls.emplace(row.at_pointer("/Profile/AvatarUrl").as_string().subview());

    // Keeps the loop below from succeeding with hardly anything to check.
    ASSERT_GT(urls.size(), 3u);
    for (const std::string& url : urls) {
        ASSERT_TRUE(url.starts_with(server->Address())) << url;
        // Cutting off the server's address leaves the path to request. The letters PNG are part of
        // the signature at the start of such an image.
        EXPECT_THAT(Get(Port(), url.substr(server->Address().size())).body, HasSubstr("PNG")) << url;
    }
}

TEST_F(ServerTest, ManyClientsAtOnceNeitherOverdrawNorArePaidTwice) {
    const Player player = LogIn();
    const auto countAccepted = [&](const std::string& script, const std::string& argument) {
        std::atomic<int> accepted = 0;
        std::vector<std::jthread> clients;
        for (int i = 0; i < 32; ++i)
            clients.emplace_back([&] { accepted += !player.IsRefused(script, argument); });
        // Destroying a jthread joins it, so the counter is final when it is read.
        clients.clear();
        return accepted.load();
    };

    // 100 / 7 allows 14 payments and leaves 2. Of the 32 quest claims only one may be paid, which
    // adds 25.
    EXPECT_EQ(countAccepted("SpendKeplets", R"("{\"amount\":7}")"), 14);
    EXPECT_EQ(countAccepted("ClaimQuestReward", R"({"data":{"id":"test_quest","progress":3}})"), 1);
    EXPECT_EQ(player.Balance(), 2 + 25);
}

TEST_F(ServerTest, AnswersAPlayerWhileRequestsThatArriveSlowlyAreStillOpen) {
    const Player player = LogIn();
    // A deque builds its elements in place and does not move them when it grows, as HandClient
    // requires.
    std::deque<HandClient> slow;
    // Each of these has promised 100 bytes of body and sent one, so the server is still waiting
    // for all 16 when the player calls.
    for (int i = 0; i < 16; ++i)
        ASSERT_TRUE(slow.emplace_back(Port()).Send(HalfSentRequest));

    // The player's client gives up after 5 s. The slow requests still being open shows that the answer did not
    // merely wait for the server to drop them.
    EXPECT_EQ(player.Balance(), 100);
    for (const HandClient& client : slow)
        EXPECT_FALSE(client.IsEnded()) << "the player was answered only once the slow requests were dropped";
}

TEST_F(ServerTest, EndsARequestThatTakesTooLongThoughNoPauseInItIsLong) {
    const HandClient headers(Port()), body(Port());
    // One client stays in the middle of a header line and the other in the middle of its body, as
    // the two phases must be limited separately.
    ASSERT_TRUE(headers.Send("POST /Client/GetUserData HTTP/1.1\r\nX-Padding: "));
    ASSERT_TRUE(body.Send(HalfSentRequest));

    // A byte every quarter of a second: each comes in good time, and the whole would take 25 s.
    for (int i = 0; i < 60 && !(headers.IsEnded() && body.IsEnded()); ++i) {
        // The result is ignored, because one connection may already be closed while the other is
        // still being fed.
        headers.Send("x");
        body.Send(" ");
        std::this_thread::sleep_for(250ms);
    }
    EXPECT_TRUE(headers.IsEnded()) << "the headers were awaited for 15 s";
    EXPECT_TRUE(body.IsEnded()) << "the body was awaited for 15 s";
}

TEST_F(ServerTest, RestartsOnItsPortWithItsSessionsAndKeepsNoSecretInTheClear) {
    options.database = folder / "backend.sqlite";
    const Player player = LogIn("secret-login-id");
    player.Run("SpendKeplets", R"("{\"amount\":30}")");
    // The login id is sent here a second time, as a device id, so reports are covered by the
    // search below as well.
    player.Run("ReportRewardedAd", R"({"placement":"shop-placement","advertisementId":"secret-login-id"})");

    // The port must be read before the reset, since calling Port afterwards would start a new
    // server. Storing it makes the next start use the same one.
    options.port = Port();
    // Stops the server, so that the file is read after the last writes.
    server.reset();
    const std::string stored = ReadAll(options.database);
    // Finding the harmless placement proves that the report is in this file and readable. Without
    // that, not finding the secrets would mean nothing.
    EXPECT_TRUE(stored.find("shop-placement") != std::string::npos);
    EXPECT_TRUE(stored.find("secret-login-id") == std::string::npos);
    EXPECT_TRUE(stored.find(player.ticket) == std::string::npos);

    // This call starts the second server. The player below still uses the ticket from the first
    // one and finds 100 - 30 = 70.
    ASSERT_EQ(Port(), player.port);
    EXPECT_EQ(player.Balance(), 70);
    EXPECT_EQ(LogIn("secret-login-id").id, player.id);
    EXPECT_EQ(player.Call("GetLeaderboard", R"({"StatisticName":"score","StartPosition":100})").at("Leaderboard"),
              json::array())
        << "the sample players were added again";
}

TEST_F(ServerTest, NamesThePlaceWhereAConfigurationIsBroken) {
    // Each message must lead to the place, by file, entry and index. The chances 600 and 401 make
    // 1001, one more than allowed, and the consolation prize has a maximum below its minimum.
    const struct {
        const char *file, *text, *message;
    } cases[] = {
        {"settings.json", "{", "settings.json is not valid JSON"},
        {"settings.json", "{}", "settings.titleId must be a text"},
        {"offers.json", R"([{"id":"a","titleId":"A","title":"A","reward":-5}])", "offers[0].reward must be"},
        {"title-data/Other.json", "nonsense", "Other.json is not valid JSON"},
        {"title-data/ProgressTrackerConfig.json", R"({"achievements":[{"id":"a"}]})", "achievements[0].steps must be"},
        {"title-data/LotteryConfig.json", R"({"dailyLottery":{"totalNumbersAmount":3}})", "numbersToPickAmount"},
        {"title-data/LotteryConfig.json", R"({"testMode":true,"dayInSeconds":0})", "dayInSeconds must be"},
        {"title-data/LotteryConfig.json",
         R"({"instantLotteries":[{"id":"a","possibleRewards":[{"chance":600},{"chance":401}]}]})", "add up to 1000"},
        {"title-data/LotteryConfig.json",
         R"({"instantLotteries":[{"id":"a","giveConsolatoryPrize":true,"minConsolatoryPrize":3,
             "maxConsolatoryPrize":2}]})",
         "maxConsolatoryPrize must be"},
    };
    for (const auto& c : cases) {
        Configure(c.file, c.text);
        // The configuration is checked while the server is being built, so the constructor itself
        // must throw.
        EXPECT_THAT([&] { Server broken(options); }, ThrowsMessage<std::runtime_error>(HasSubstr(c.message)));
        // Makes the next Configure start from a new copy, so that each case has only its own
        // broken file.
        remove_all(options.configuration);
    }
}

} // namespace
} // namespace DevBackend::Testing
