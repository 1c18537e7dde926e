/*
 * Waits with poll before touching the socket, so that neither a read nor a write blocks without
 * limit. Small reads are served from a buffer that one recv fills; begin_ and end_ mark the bytes
 * not yet handed over, and the socket is asked again once the two meet. All waiting goes through
 * Await, which reads call with the shared deadline and the stop check, and writes with a fresh
 * timeout and no stop check.
 */
#include "dev-backend/ConnectionStream.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace DevBackend {
namespace {

using std::chrono::milliseconds;

/// How long a read waits before it looks again whether the server is stopping.
constexpr milliseconds StopCheck{50};

using AddressOf = int (*)(int, sockaddr*, socklen_t*);

// Leaves ip and port as they were when either lookup fails. The numeric flags keep getnameinfo
// from asking a name server, which could stall the call.
void NameAddress(socket_t socket, AddressOf addressOf, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (addressOf(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        getnameinfo(reinterpret_cast<sockaddr*>(&address), size, host.data(), host.size(), service.data(),
                    service.size(), NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return;
    ip = host.data();
    port = std::atoi(service.data());
}

} // namespace

ConnectionStream::ConnectionStream(socket_t socket, Clock::time_point readDeadline, Clock::duration writeTimeout,
                                   std::function<bool()> stopping)
    : socket_(socket), readDeadline_(readDeadline), writeTimeout_(writeTimeout), stopping_(std::move(stopping)) {}

bool ConnectionStream::is_readable() const {
    // Buffered bytes must count first: poll sees only what is still in the kernel, and would wait
    // for data that recv has already taken.
    return begin_ < end_ || Await(POLLIN, readDeadline_, true);
}

bool ConnectionStream::is_writable() const {
    return Await(POLLOUT, Clock::now() + writeTimeout_, false);
}

ssize_t ConnectionStream::read(char* data, size_t size) {
    if (begin_ == end_) {
        if (!Await(POLLIN, readDeadline_, true))
            return -1;
        // A large read goes straight to the caller; only small ones need the buffer.
        char* target = size < buffer_.size() ? buffer_.data() : data;
        // Asked for 1 byte, recv may take up to 4096 into the buffer; asked for 5000, it writes up
        // to 5000 to the caller's memory.
        const std::size_t room = size < buffer_.size() ? buffer_.size() : size;
        ssize_t received = 0;
        do
            received = ::recv(socket_, target, room, 0);
        while (received < 0 && errno == EINTR);
        // Zero, the end of the connection, and errors return before begin_ and end_ change, so the
        // buffer still counts as empty.
        if (received <= 0 || target == data)
            return received;
        begin_ = 0;
        end_ = static_cast<std::size_t>(received);
    }
    // May hand over less than was asked for: with 300 bytes buffered, a request for 1000 gets 300.
    const std::size_t count = std::min(size, end_ - begin_);
    std::memcpy(data, buffer_.data() + begin_, count);
    begin_ += count;
    return static_cast<ssize_t>(count);
}

ssize_t ConnectionStream::write(const char* data, size_t size) {
    if (!is_writable())
        return -1;
    ssize_t sent = 0;
    do
        sent = ::send(socket_, data, size, MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    // May be less than size, as send can accept a part; the caller has to offer the rest again.
    return sent;
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    NameAddress(socket_, ::getpeername, ip, port);
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
    NameAddress(socket_, ::getsockname, ip, port);
}

bool ConnectionStream::Await(short events, Clock::time_point until, bool stopEarly) const {
    for (;;) {
        if (stopEarly && stopping_())
            return false;
        // Rounded up, so that 0.3 ms left polls for 1 ms instead of counting as expired.
        const auto left = std::chrono::ceil<milliseconds>(until - Clock::now());
        if (left <= milliseconds::zero())
            return false;
        pollfd connection{.fd = socket_, .events = events, .revents = 0};
        const int ready = ::poll(&connection, 1, static_cast<int>(std::min(left, StopCheck).count()));
        // A closed or failed connection counts as ready: the read or write that follows reports it.
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

} // namespace DevBackend
