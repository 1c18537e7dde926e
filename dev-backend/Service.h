#pragma once

#include "dev-backend/Configuration.h"
#include "dev-backend/Database.h"
#include "dev-backend/Errors.h"
#include "dev-backend/Options.h"

#include <mutex>

namespace DevBackend {

struct Request {
    std::string call;
    std::string ticket;
    std::string body;
    std::string serverAddress;
};

/// An HTTP status with its JSON envelope.
struct Answer {
    int status;
    std::string body;
};

Answer Failure(const ErrorKind& kind, const std::string& message);

/// The backend without its HTTP. Calls from any thread run one at a time, each as one transaction that is committed
/// before it is answered; that is all it takes for no wallet to be overdrawn and no reward to be paid twice.
class Service {
public:
    explicit Service(const Options& options);

    Answer Handle(const Request& request);

private:
    std::string Run(const Request& request);
    std::string Authenticate(const std::string& ticket);

    const Configuration config_;
    std::mutex mutex_;
    Database db_;
    std::function<std::int64_t()> clock_;
    std::function<int(int)> random_;
};

} // namespace DevBackend
