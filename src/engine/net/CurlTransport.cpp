/*
 * Runs the transfers on one thread with libcurl's multi interface. Start queues a transfer and
 * wakes the thread, which wraps it in an exchange, drives it and passes the response to Finish.
 * The mutex guards the queue and the closing flag; the exchanges are touched by the thread alone.
 */
#include "engine/net/CurlTransport.h"

#include "engine/net/CurlExchange.h"

#include <curl/curl.h>
#include <pthread.h>

#include <csignal>
#include <thread>

namespace Engine {
namespace {

constexpr int LongestSleepMilliseconds = 60'000;

CURLM* NewMulti() {
    // A static is initialised once, even with several callers, so libcurl is set up before the
    // first handle exists.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

/// A write to a connection that the server has closed must fail, not end the process.
void IgnoreBrokenPipes() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

} // namespace

/// The network thread. It sleeps until a socket, a time-out or the main thread wakes it.
class CurlTransport::Loop {
public:
    explicit Loop(CurlTransport& owner) : owner_(owner), multi_(NewMulti()), thread_(&Loop::Run, this) {}

    ~Loop() {
        {
            const std::lock_guard lock(mutex_);
            closing_ = true;
            // Waking under the lock keeps multi_ alive for this call: the thread must take the
            // mutex to see closing_, and only then frees it.
            curl_multi_wakeup(multi_);
        }
        thread_.join();
    }

    void Add(HttpTransferPtr transfer) {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(transfer));
        curl_multi_wakeup(multi_);
    }

private:
    void Run() {
        // A signal mask belongs to one thread, so it must be set from within this one.
        IgnoreBrokenPipes();
        while (BeginWaiting()) {
            int running = 0;
            curl_multi_perform(multi_, &running);
            FinishEnded();
            // A wake-up sent before the poll begins still ends it at once, so a transfer added
            // after BeginWaiting is not left lying.
            curl_multi_poll(multi_, nullptr, 0, LongestSleepMilliseconds, nullptr);
        }
        // The order matters: handles leave the multi handle, then the exchanges free them, then
        // the multi handle goes.
        for (const auto& [handle, exchange] : exchanges_)
            curl_multi_remove_handle(multi_, handle);
        exchanges_.clear();
        curl_multi_cleanup(multi_);
    }

    /// Says whether the loop goes on.
    bool BeginWaiting() {
        std::unique_lock lock(mutex_);
        if (closing_)
            return false;
        const std::vector<HttpTransferPtr> transfers = std::exchange(waiting_, {});
        // The exchanges are built without the lock, so Add need not wait for them.
        lock.unlock();

        for (const HttpTransferPtr& transfer : transfers) {
            auto exchange = std::make_unique<CurlExchange>(transfer, owner_.trustedCertificates_);
            CURL* handle = exchange->Handle();
            if (const CURLMcode code = curl_multi_add_handle(multi_, handle); code == CURLM_OK)
                exchanges_.emplace(handle, std::move(exchange));
            else
                owner_.Finish(transfer, HttpResponse::Failed(HttpFailure::Network, curl_multi_strerror(code)));
        }
        return true;
    }

    void FinishEnded() {
        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
            // The extracted node keeps the exchange alive until its handle has been removed. The
            // message is invalid after that removal, so its result is read before.
            const auto ended = exchanges_.extract(message->easy_handle);
            CurlExchange& exchange = *ended.mapped();
            owner_.Finish(exchange.Transfer(), exchange.TakeResponse(message->data.result));
            curl_multi_remove_handle(multi_, exchange.Handle());
        }
    }

    CurlTransport& owner_;
    CURLM* multi_;
    std::map<CURL*, std::unique_ptr<CurlExchange>> exchanges_;

    std::mutex mutex_;
    std::vector<HttpTransferPtr> waiting_;
    bool closing_ = false;

    // Declared last, because the thread starts in the constructor and uses the other members
    // straight away.
    std::thread thread_;
};

CurlTransport::CurlTransport(std::string trustedCertificates) : trustedCertificates_(std::move(trustedCertificates)) {}

// loop_ is declared after the certificates, so the thread is joined before they are destroyed.
CurlTransport::~CurlTransport() = default;

void CurlTransport::Start(const HttpTransferPtr& transfer) {
    if (!loop_)
        loop_ = std::make_unique<Loop>(*this);
    loop_->Add(transfer);
}

} // namespace Engine
