#pragma once

#include "dev-backend/Options.h"

#include <memory>
#include <string>

namespace DevBackend {

/// The development backend, serving on the loopback interface from threads of its own for as long as the object lives.
///
///     DevBackend::Server server({.database = dataFolder / "backend.sqlite"});
///     settings.address = server.Address();
///
/// To restart it, destroy it and make another with the same port and database.
class Server {
public:
    /// Accepts connections by the time it returns. Throws std::runtime_error, with a message meant for a person, when
    /// the configuration is broken, the database cannot be used or the port is taken.
    explicit Server(Options options = {});

    /// Finishes the calls that are being answered, then stops.
    ~Server();

    int Port() const;

    /// "http://127.0.0.1:<port>"
    const std::string& Address() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace DevBackend
