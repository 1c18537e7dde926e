/*
 * Exercises text, image and raw downloads against a real local server, including failures,
 * timeouts, caching and progress. The routes run on server threads and are steered by atomics: a
 * request to a blocking route stays open until the test calls Release, which lets a test act in
 * the middle of a transfer. While such a request is open, holdTimeForRequests has to be off, or
 * each frame would wait for an answer that cannot come yet.
 */
#include "QuenvarFramework.Core/Contracts/INetworkManager.h"
#include "engine/base/File.h"
#include "engine/graphics/Texture.h"
#include "services/WebTest.h"
#include "support/engine/SourcePath.h"

#include <gmock/gmock.h>

namespace QuenvarFramework {

namespace {

using httplib::Request;
using httplib::Response;
using testing::ElementsAre;
using testing::HasSubstr;

// A real picture is needed because DownloadImage rejects a body that is not an image.
const std::string Image = Engine::ReadFile(Support::SourcePath("dev-backend/config/files/avatars/owl.png")).value();

class NetworkTest : public Support::WebTest {
protected:
    NetworkTest() {
        server.Get("/text", [](const Request&, Response& answer) { answer.body = "hello"; });
        server.Get("/empty", [](const Request&, Response&) {});
        server.Get("/silent", [this](const Request&, Response& answer) {
            released.wait(false);
            answer.body = Image;
        });
        server.Get("/image", [this](const Request&, Response& answer) {
            // The first request fails, so a retry shows that failures are not cached. The counter
            // is atomic since overlapping requests may run on different server threads.
            if (++imageRequests == 1)
                answer.status = 404;
            answer.body = Image;
        });
        server.Get("/halves", [this](const Request&, Response& answer) {
            // The body of 8 bytes goes out in two writes of 4: the first waits until the test
            // listens, the second until Release.
            answer.set_content_provider(8, "text/plain", [this](size_t offset, size_t, httplib::DataSink& sink) {
                (offset == 0 ? listening : released).wait(false);
                return sink.write("half", 4);
            });
        });
    }

    void SetUp() override {
        WebTest::SetUp();
        Boot();
        net = Core()->Net();
    }

    void TearDown() override {
        // Release comes first, because stopping the server and joining its thread would otherwise
        // wait for a handler that is still blocked.
        Release();
        WebTest::TearDown();
    }

    void Release() {
        // The value is set before the notification, since a woken waiter looks at it again and
        // sleeps on if it is still false.
        released = true;
        released.notify_all();
    }

    Ref<INetworkManager> net;
    std::atomic<bool> released = false;
    std::atomic<bool> listening = false;
    std::atomic<int> imageRequests = 0;
};

TEST_F(NetworkTest, GetGivesTheTextOrSaysWhatWentWrong) {
    EXPECT_EQ(Await(net->Get(address + "/text", 10)), "hello");
    EXPECT_EQ(Rejection(net->Get(address + "/empty", 10)), "Empty response");
    EXPECT_THAT(Rejection(net->Get(address + "/missing", 10)), HasSubstr("404"));
    // This route answers only after Release, so the limit of 1 is what ends the request.
    EXPECT_THAT(Rejection(net->Get(address + "/silent", 1)), testing::ContainsRegex("[Tt]ime"));
}

TEST_F(NetworkTest, OnlyTheFirstImageThatArrivesIsCached) {
    EXPECT_EQ(Rejection(net->DownloadImage(address + "/text")), "Empty response");
    EXPECT_THAT(Rejection(net->DownloadImage(address + "/image")), HasSubstr("404"));

    const auto first = net->DownloadImage(address + "/image");
    // The first image has not arrived yet, so this call finds nothing cached and goes to the
    // server as well, giving a second, distinct image.
    const auto overlapping = net->DownloadImage(address + "/image");
    ASSERT_TRUE(Await(first) && Await(overlapping));
    EXPECT_NE(Await(first), Await(overlapping));

    const auto later = net->DownloadImage(address + "/image");
    EXPECT_FALSE(later.IsPending());
    // Either of the two may have arrived first, so both are accepted.
    EXPECT_THAT(Await(later), testing::AnyOf(Await(first), Await(overlapping)));
    // One request got the 404 and two overlapped; the later call added none.
    EXPECT_EQ(imageRequests, 3);
}

TEST_F(NetworkTest, ARawDownloadReportsChangesOnly) {
    EXPECT_TRUE(Await(net->DownloadRaw(address + "/empty")).empty());

    holdTimeForRequests = false;
    std::vector<std::int64_t> counts;
    std::vector<float> fractions;
    const auto download = net->DownloadRaw(address + "/halves", [&](std::int64_t bytes) { counts.push_back(bytes); });
    download.Progress([&](float fraction) { fractions.push_back(fraction); });
    listening = true; // A half that came sooner would be reported to nobody.
    listening.notify_all();
    while (fractions.empty() && download.IsPending())
        Step();
    // Nothing new arrives during these frames, so they must not report the same 4 bytes again.
    Step(5);

    holdTimeForRequests = true;
    Release();
    EXPECT_THAT(Await(download), testing::ElementsAreArray(std::string("halfhalf")));
    EXPECT_THAT(counts, ElementsAre(4));
    // 4 of 8 bytes make 0.5. Completion is told by the promise alone, with no final 8 or 1.
    EXPECT_THAT(fractions, ElementsAre(0.5F));
}

TEST_F(NetworkTest, ARequestOutlivesTheModule) {
    holdTimeForRequests = false;
    const auto image = net->DownloadImage(address + "/silent");
    net->Unload();
    Step();
    // The Ref turns empty once the module is gone, while the request already under way still
    // delivers its image.
    EXPECT_FALSE(net);

    holdTimeForRequests = true;
    Release();
    EXPECT_TRUE(Await(image));
}

} // namespace

} // namespace QuenvarFramework
