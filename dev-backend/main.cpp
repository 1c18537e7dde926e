#include "dev-backend/Server.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) try {
    DevBackend::Options options{.port = 8750, .database = "dev-backend.sqlite"};

    CLI::App app("A local backend for developing games on the SDK. Not for production.");
    app.option_defaults()->always_capture_default();
    app.add_option("--port", options.port, "Port on 127.0.0.1; 0 takes any free one")->check(CLI::Range(0, 65535));
    app.add_option("--db", options.database, "SQLite file, created when missing");
    app.add_option("--config", options.configuration, "Configuration folder");
    CLI11_PARSE(app, argc, argv);

    // The SDK downloads its texts from here; installed beside this program, it brings the sheet to serve.
    const auto sheet = DevBackend::ShippedConfiguration().parent_path() / "vantrel-sdk" / "localization.csv";
    if (std::filesystem::is_regular_file(sheet))
        options.extraFiles.emplace("localization.csv", sheet);

    // Blocked before the server's threads start, which inherit the mask, so that only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const DevBackend::Server server(options);
    std::cout << "listening on " << server.Address() << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "dev-backend: " << error.what() << '\n';
    return 1;
}
