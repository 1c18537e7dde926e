#include "dev-backend/Server.h"

#include "dev-backend/ConnectionStream.h"
#include "dev-backend/Files.h"
#include "dev-backend/Service.h"
#include "dev-backend/WorkerPool.h"

#include <httplib.h>

#include <thread>

namespace DevBackend {
namespace {

constexpr const char* Host = "127.0.0.1";
constexpr std::size_t MaxBodyBytes = 1 << 20;
/// Enough for every game and test client at once, with room for the ones that hang.
constexpr std::size_t MaxWorkers = 64;
/// The time a client has to send a whole request. A game sends its request at once; a client that trickled its bytes
/// would otherwise hold its worker for as long as it liked.
constexpr std::chrono::seconds RequestTime{3};

void Send(httplib::Response& response, const Answer& answer) {
    response.status = answer.status;
    response.set_content(answer.body, "application/json");
}

/// Gives each connection a worker of its own, so that a client that sends slowly holds up no other.
class Workers final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> job) override { pool_.Run(std::move(job)); }
    void shutdown() override { pool_.Stop(); }

private:
    WorkerPool pool_{MaxWorkers};
};

/// The library's server, reading each request by one deadline.
class HttpServer final : public httplib::Server {
private:
    bool process_and_close_socket(socket_t socket) override {
        bool served = false;
        if (!IsStopping()) {
            const auto writeTimeout =
                std::chrono::seconds(write_timeout_sec_) + std::chrono::microseconds(write_timeout_usec_);
            ConnectionStream stream(socket, ConnectionStream::Clock::now() + RequestTime, writeTimeout,
                                    [this] { return IsStopping(); });
            // One request per connection: a connection kept alive would hold its worker, and delay a stop, until it
            // timed out.
            bool closed = false;
            served = process_request(stream, true, closed, nullptr);
        }
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return served;
    }

    bool IsStopping() const { return svr_sock_ == INVALID_SOCKET; }
};

} // namespace

class Server::Impl {
public:
    explicit Impl(const Options& options) : service_(options), files_(options) {
        Configure();
        Bind(options.port);
        listener_ = std::thread([this] { http_.listen_after_bind(); });
        // The library ignores a stop that comes before its loop has begun.
        while (!http_.is_running())
            std::this_thread::yield();
    }

    ~Impl() {
        http_.stop();
        listener_.join();
    }

    int Port() const { return port_; }
    const std::string& Address() const { return address_; }

private:
    void Configure() {
        http_.new_task_queue = [] { return new Workers; };
        http_.set_tcp_nodelay(true);
        // Routed by hand: the library's patterns are recursive regular expressions, costly to build and to run.
        http_.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            if (request.method == "POST" && request.path.size() < 100 && request.path.starts_with("/Client/"))
                return httplib::Server::HandlerResponse::Unhandled;
            ServeFile(request, response);
            return httplib::Server::HandlerResponse::Handled;
        });
        http_.Post("/Client/(.*)", [this](const httplib::Request& request, httplib::Response& response,
                                          const httplib::ContentReader& read) { ServeCall(request, response, read); });
    }

    void Bind(int port) {
        int listening = -1;
        // Not the library's default, SO_REUSEPORT, under which two servers would silently share one port.
        http_.set_socket_options([&listening](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            listening = socket;
        });
        port_ = port == 0 ? http_.bind_to_any_port(Host) : http_.bind_to_port(Host, port) ? port : -1;
        http_.set_socket_options(nullptr);
        if (port_ < 0)
            throw std::runtime_error("cannot listen on port " + std::to_string(port) + ": it is in use or not allowed");
        // With the library's backlog of 5, a burst of clients would wait a second for the kernel to try again.
        ::listen(listening, SOMAXCONN);
        address_ = std::string("http://") + Host + ":" + std::to_string(port_);
    }

    void ServeCall(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
        // An oversized body is still read to its end, or the client would see a reset instead of the answer.
        std::string body;
        const auto append = [&body](const char* data, std::size_t size) {
            if (body.size() <= MaxBodyBytes)
                body.append(data, size);
            return true;
        };
        if (request.is_multipart_form_data() || !read(append))
            return Send(response, Failure(Errors::InvalidParams, "The body cannot be read"));
        if (body.size() > MaxBodyBytes)
            return Send(response, Failure(Errors::BodyTooLarge, "The body is too large"));
        Send(response, service_.Handle({.call = request.matches[1],
                                        .ticket = request.get_header_value("X-Authorization"),
                                        .body = std::move(body),
                                        .serverAddress = address_}));
    }

    void ServeFile(const httplib::Request& request, httplib::Response& response) const {
        constexpr std::string_view prefix = "/files/";
        const bool wanted = (request.method == "GET" || request.method == "HEAD") && request.path.starts_with(prefix);
        if (const auto file = wanted ? files_.Find(request.path.substr(prefix.size())) : std::nullopt)
            response.set_content(file->content, file->mediaType);
        else
            Send(response, Failure(Errors::NoSuchAddress, "Nothing is served at this address"));
    }

    Service service_;
    Files files_;
    HttpServer http_;
    int port_ = 0;
    std::string address_;
    std::thread listener_;
};

Server::Server(Options options) : impl_(std::make_unique<Impl>(options)) {}

Server::~Server() = default;

int Server::Port() const {
    return impl_->Port();
}

const std::string& Server::Address() const {
    return impl_->Address();
}

} // namespace DevBackend
