#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <functional>

namespace DevBackend {

/// One client's connection, for the HTTP library to read a request from and write its answer to. Reading the whole
/// request, headers and body, must end by one deadline, however the client spaces its bytes; writing is bounded only
/// for each write, so that an answer that waited long for its turn is still sent whole. A read also gives up once
/// `stopping` says so, within a fraction of a second. The socket stays open: its owner closes it.
class ConnectionStream final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    ConnectionStream(socket_t socket, Clock::time_point readDeadline, Clock::duration writeTimeout,
                     std::function<bool()> stopping);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* data, size_t size) override;
    ssize_t write(const char* data, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return socket_; }

private:
    /// Whether the socket is ready for `events` before `until`.
    bool Await(short events, Clock::time_point until, bool stopEarly) const;

    socket_t socket_;
    Clock::time_point readDeadline_;
    Clock::duration writeTimeout_;
    std::function<bool()> stopping_;
    // The library reads the request line and headers a byte at a time.
    std::array<char, 4096> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

} // namespace DevBackend
