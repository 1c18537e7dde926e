/*
 * Runs real HTTP and HTTPS servers on local ports and sends requests to them through the engine's
 * HttpTransport. The server answers on its own threads, while the test drives frames with Step(),
 * and response handlers run only inside those frames. WaitForResponses() waits for answers to
 * arrive without running a handler, so tests wait first and step afterwards. The /held route
 * stalls halfway until Release(), which lets a test look at a transfer in progress.
 */
#include "engine/net/CurlTransport.h"
#include "engine/net/Url.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/pem.h>

#include <future>

namespace Engine {
namespace {

using httplib::Request;
using httplib::Response;

/// Serves on a free port while it lives.
class Serving {
public:
    // Members are initialised in the order of their declaration, so the port is bound before the
    // thread starts to listen. The constructor returns only once the server runs, so the
    // destructor has a running server to stop. The server is only referenced and must outlive this
    // object.
    explicit Serving(httplib::Server& server)
        : server_(server), port_(server.bind_to_any_port("127.0.0.1")),
          thread_([&server] { server.listen_after_bind(); }) {
        while (!server.is_running())
            std::this_thread::yield();
    }
    // Stopping makes the listening call return; without it join() would block.
    ~Serving() {
        server_.stop();
        thread_.join();
    }

    // The origin carries scheme and host but no port, so one server can be reached under different
    // host names.
    std::string Url(const std::string& path, const std::string& origin = "http://127.0.0.1") const {
        return origin + ":" + std::to_string(port_) + path;
    }

private:
    httplib::Server& server_;
    int port_;
    std::thread thread_;
};

/// Writes a key and its self-signed certificate for "localhost" into one file.
void WriteCertificate(const std::string& path) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    // The name belongs to the certificate and is not freed separately. Using it as the issuer too
    // makes the certificate self-signed.
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);
    // Valid from an hour ago until an hour from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    // The signature covers the fields set above, so signing comes last.
    X509_sign(certificate, key, EVP_sha256());

    // Key and certificate share one file because the test passes the same path for both to the
    // server, and again to the transport as what to trust.
    BIO* file = BIO_new_file(path.c_str(), "w");
    PEM_write_bio_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr);
    PEM_write_bio_X509(file, certificate);
    BIO_free(file);
    X509_free(certificate);
    EVP_PKEY_free(key);
}

class HttpTest : public Support::EngineTest {
protected:
    // Routes are registered before the serving thread starts, as its handlers may run from then
    // on.
    HttpTest() {
        server.Get("/text", [](const Request&, Response& out) { out.body = "hello"; });
        server.Get("/missing", [](const Request&, Response& out) {
            out.status = 404;
            out.body = "not here";
        });
        server.Get("/redirect", [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
        server.Get("/loop", [](const Request&, Response& out) { out.set_redirect("/loop"); });
        server.Post("/echo",
                    [](const Request& in, Response& out) { out.body = in.get_header_value("X-Tag") + in.body; });
        // Sends a quarter, and the rest once it is released.
        server.Get("/held", [this](const Request&, Response& out) {
            // The length of 400 is announced up front and each call writes 100 bytes. The first
            // goes out at once, so a held download stands at exactly a quarter; later calls have a
            // higher offset and wait.
            out.set_content_provider(400, "text/plain",
                                     [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (offset > 0)
                                             released_.wait();
                                         return sink.write(std::string(100, 'x').data(), 100);
                                     });
        });
        serving.emplace(server);
    }

    // A handler still waiting in /held would keep the server's thread from ending, so it is
    // released first. The server is then stopped here explicitly, because released_, which the
    // handlers use, would otherwise be destroyed before serving.
    ~HttpTest() override {
        Release();
        serving.reset();
    }

    // Replacing the promise abandons the old one, which makes its future ready and wakes every
    // waiter; wait() does not throw for that. Calling it again does no harm, since nobody waits on
    // the new promise.
    void Release() { release_ = {}; }

    static HttpTransport& Http() { return Slot<HttpTransport>(); }

    // Sends one request and returns its answer. It also checks that waiting alone does not call
    // the handler and that two frames call it exactly once.
    HttpResponse Fetch(HttpRequest request) {
        std::vector<HttpResponse> responses;
        Http().Send(std::move(request), [&](const HttpResponse& response) { responses.push_back(response); });
        EXPECT_TRUE(Http().WaitForResponses(30));
        EXPECT_TRUE(responses.empty()) << "answered outside a frame";
        Step(2);
        EXPECT_EQ(responses.size(), 1U);
        return responses.at(0);
    }

    // The target is encoded so that its own punctuation cannot break up the query it travels in.
    std::string RedirectTo(const std::string& url) const { return serving->Url("/redirect?to=" + UrlEncode(url)); }

    httplib::Server server;
    std::optional<Serving> serving;

private:
    std::promise<void> release_;
    std::shared_future<void> released_ = release_.get_future();
};

TEST_F(HttpTest, PostsAnyBytesWithHeaders) {
    // The explicit length of 3 keeps the zero byte, at which a plain literal would end.
    const std::string body = std::string("a\0\xff", 3) + std::string(2'000'000, 'b');
    const HttpResponse response = Fetch({.url = serving->Url("/echo"),
                                         .method = HttpMethod::Post,
                                         .headers = {{"X-Tag", "tag"}, {"Content-Type", "application/octet-stream"}},
                                         .body = body});
    EXPECT_EQ(response.status, 200);
    // A plain comparison keeps two megabytes out of the failure message.
    EXPECT_TRUE(response.body == "tag" + body);
}

TEST_F(HttpTest, EachOutcomeHasItsKind) {
    folder.Write("secret", "secret");
    const std::string file = "file://" + folder.Path("secret");
    const std::string text = serving->Url("/text");
    // Omitted fields mean status 0 and an empty body, which is what a request without a usable
    // answer must report. The limit is inclusive: "hello" fits in 5 bytes but not in 4. A 404
    // keeps its body, and a redirect left unfollowed is no failure. Schemes are checked on
    // redirect targets as well as on the first address, and a line break in a header value is
    // refused because it would start another header.
    const struct {
        HttpRequest request;
        HttpFailure failure;
        int status = 0;
        std::string body = {};
    } cases[] = {
        {{.url = text + "?a b", .maxBodyBytes = 5}, HttpFailure::None, 200, "hello"},
        {{.url = text, .maxBodyBytes = 4}, HttpFailure::TooLarge},
        {{.url = serving->Url("/missing")}, HttpFailure::Status, 404, "not here"},
        {{.url = RedirectTo(text)}, HttpFailure::None, 200, "hello"},
        {{.url = RedirectTo(text), .followRedirects = false}, HttpFailure::None, 302},
        {{.url = serving->Url("/loop")}, HttpFailure::Network},
        {{.url = serving->Url("/held"), .timeoutSeconds = 0.05}, HttpFailure::Timeout},
        {{.url = "http://127.0.0.1:1/"}, HttpFailure::Network},
        {{.url = ""}, HttpFailure::Refused},
        {{.url = "http://"}, HttpFailure::Refused},
        {{.url = file}, HttpFailure::Refused},
        {{.url = RedirectTo(file)}, HttpFailure::Refused},
        {{.url = RedirectTo("ftp://127.0.0.1:1/")}, HttpFailure::Refused},
        {{.url = text, .headers = {{"X-Tag", "a\r\nX-Other: b"}}}, HttpFailure::Refused},
    };
    for (const auto& [request, failure, status, body] : cases) {
        SCOPED_TRACE(request.url);
        const HttpResponse response = Fetch(request);
        EXPECT_EQ(response.failure, failure) << response.error;
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, body);
        // An error text is present exactly when the request did not succeed.
        EXPECT_EQ(response.error.empty(), response.Succeeded());
    }
}

TEST_F(HttpTest, ACertificateMustBeTrustedAndNameTheHost) {
    const std::string pem = folder.Path("server.pem");
    WriteCertificate(pem);
    httplib::SSLServer secure(pem.c_str(), pem.c_str());
    secure.Get("/", [](const Request&, Response& out) { out.body = "private"; });
    // Declared after the server, so it is destroyed first and stops it in time.
    const Serving site(secure);

    // The fixture's own transport does not know this certificate, so it must reject it.
    EXPECT_THAT(Fetch({site.Url("/", "https://localhost")}).error, testing::HasSubstr("certificate"));

    Launch();
    Provide<HttpTransport, CurlTransport>(pem);
    EXPECT_EQ(Fetch({site.Url("/", "https://localhost")}).body, "private");
    // The same server and trusted certificate, but the certificate names only localhost.
    EXPECT_THAT(Fetch({site.Url("/", "https://127.0.0.1")}).error, testing::HasSubstr("certificate"));
    Quit();
}

TEST_F(HttpTest, FramesGoOnWhileADownloadReportsItsProgress) {
    const HttpTransferPtr transfer = Http().Send({serving->Url("/held")}, nullptr);
    // Checking IsDone() as well ends the loop if the transfer fails before any data arrives.
    while (transfer->DownloadFraction() == 0 && !transfer->IsDone())
        Step();
    EXPECT_EQ(transfer->DownloadedBytes(), 100U);
    EXPECT_EQ(transfer->DownloadFraction(), 0.25F);
    EXPECT_FALSE(Http().WaitForResponses(0));

    Release();
    ASSERT_TRUE(Http().WaitForResponses(30));
    // The answer has arrived but still counts as in flight until a frame delivers it.
    EXPECT_EQ(Http().InFlight(), 1U);
    Step();
    EXPECT_TRUE(transfer->IsDone());
    EXPECT_EQ(transfer->DownloadFraction(), 1);
    EXPECT_EQ(Http().InFlight(), 0U);
}

// One frame delivers all the answers: the handler of a destroyed receiver is skipped, and an
// exception is logged without holding up the others. Requests sent from a handler have no address
// and so need no network, yet they are answered in the next frame, not in the current one.
TEST_F(HttpTest, HandlersMayThrowSendAgainOrBeGone) {
    const HttpRequest request{serving->Url("/text")};
    int answered = 0;
    auto receiver = std::make_unique<Object>();
    Http().Send(request, Guard(receiver.get(), [](const HttpResponse&) { ADD_FAILURE() << "the receiver is gone"; }));
    receiver.reset();
    Http().Send(request, [](const HttpResponse&) { throw Error("broken handler"); });
    for (int i = 0; i < 4; ++i)
        Http().Send(request, [&](const HttpResponse&) { Http().Send({}, [&](const HttpResponse&) { ++answered; }); });

    ASSERT_TRUE(Http().WaitForResponses(30));
    Step();
    EXPECT_EQ(answered, 0);
    Step();
    EXPECT_EQ(answered, 4);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken handler")));
}

TEST_F(HttpTest, QuittingDropsRequestsInFlight) {
    const HttpTransferPtr transfer =
        Http().Send({serving->Url("/held")}, [](const HttpResponse&) { ADD_FAILURE() << "answered"; });
    while (transfer->DownloadedBytes() == 0 && !transfer->IsDone())
        Step();
    Quit();
    // The test holds the last reference, so the transport has let go of the transfer.
    EXPECT_EQ(transfer.use_count(), 1);
}

TEST(UrlTest, EncodesEveryByteThatIsNotPlain) {
    // A space becomes %20 rather than a plus sign, and ü becomes its two UTF-8 bytes.
    EXPECT_EQ(UrlEncode("aZ09-._~+/= &ü"), "aZ09-._~%2B%2F%3D%20%26%C3%BC");
}

} // namespace
} // namespace Engine
