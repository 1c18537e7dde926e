/*
 * Starts the game on a desktop computer. Command-line options are parsed into one structure, and
 * Play then sets up the data folder, the backend, the engine, the device and the window before it
 * loads the first scene and runs the loop. The order matters: addresses must be written into the
 * settings before a scene can read them. Failures are thrown as exceptions and end in main as a
 * message and exit code 1.
 */
#include "RegisterTypes.h"
#include "dev-backend/Server.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Scenes.h"
#include "engine/base/File.h"
#include "engine/base/Slot.h"
#include "engine/desktop/Desktop.h"
#include "engine/desktop/QuitSignals.h"
#include "engine/device/DesktopDevice.h"
#include "engine/scene/Runtime.h"
#include "platform/backend/BackendClient.h"
#include "services/QuenvarFramework.LocalizationManager/LocalizationConfig.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <filesystem>
#include <iostream>

namespace {
using namespace Engine;
namespace fs = std::filesystem;

// These are the defaults that apply when an option is not given. A frame count of 0 can only be
// the default, because the command line accepts positive numbers only.
struct Options {
    std::string scene = "Boot";
    fs::path dataFolder;
    std::string backend;
    DevicePlatform platform = DevicePlatform::Android;
    bool headless = false;
    std::int64_t frames = 0;
    std::string screenshot;
};

// An empty XDG_DATA_HOME is treated like an unset one. With it set to /d the result is
// /d/vantrel-example-game; otherwise, with HOME=/home/u, it is
// /home/u/.local/share/vantrel-example-game. Without either, the path starts at the current
// directory.
fs::path DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return (data && *data ? fs::path(data) : fs::path(home ? home : ".") / ".local/share") / "vantrel-example-game";
}

fs::path SharedFolder(const char* name) {
    // Relative to the program, so the game finds its resources from any working directory.
    return fs::path(ProgramFolder()) / "../share" / name;
}

void PrepareDataFolder(const fs::path& folder) {
    std::error_code error;
    // True only if a folder was created, so the permissions of an existing one are left alone.
    // Errors are not examined here, because the check below decides by the outcome.
    if (fs::create_directories(folder, error))
        fs::permissions(folder, fs::perms::owner_all, error);
    if (!fs::is_directory(folder, error) || access(folder.c_str(), W_OK | X_OK) != 0)
        throw std::runtime_error("Cannot write to the data folder " + folder.string());
}

void Play(const Options& options) {
    PrepareDataFolder(options.dataFolder);
    ExampleGame::RegisterGameTypes();

    // Made before the engine, so that it still answers what the engine sends while it quits.
    std::optional<DevBackend::Server> server;
    // The embedded server, with its database in the data folder, is started only if no other
    // backend was named.
    if (options.backend.empty()) {
        server.emplace(DevBackend::Options{
            .database = options.dataFolder / "backend.sqlite",
            .extraFiles = {{"localization.csv", SharedFolder("vantrel-sdk") / "localization.csv"}}});
    }
    std::string backend = server ? server->Address() : options.backend;
    // Paths appended later begin with a slash, so a single trailing one is removed here to avoid a
    // double slash.
    if (backend.ends_with('/'))
        backend.pop_back();

    Runtime engine({options.dataFolder, {SharedFolder("example-game"), SharedFolder("vantrel-sdk")}});
    // Called for its side effect: asking for the slot creates the object.
    Slot<QuitSignals>();
    if (!Scenes::Exists(options.scene))
        throw std::runtime_error("There is no scene \"" + options.scene + "\"");
    Provide<Device, DesktopDevice>(DesktopDeviceSettings{.platform = options.platform});

    // A shipped game has these two addresses in its configuration assets; ours are known only now.
    Slot<Platform::BackendSettings>().address = backend;
    const auto localization = Resources::Load<QuenvarFramework::LocalizationConfig>("Configs/LocalizationConfig");
    if (!localization)
        throw std::runtime_error("The SDK's resources are not in " + SharedFolder("vantrel-sdk").string());
    // Changes the loaded object in memory, and so must come before the first scene, whose code may
    // read it.
    localization->publishedGoogleSheetUrl = backend + "/files/localization.csv";

    std::optional<Desktop> desktop;
    if (!options.headless)
        desktop.emplace(WindowOptions{.title = "Pelmora Pairs"});

    Scenes::Load(options.scene);
    engine.Run(options.frames);

    // Without a desktop there is no window to capture, so an offscreen one is made just for the
    // picture.
    if (!options.screenshot.empty())
        (desktop ? desktop->GetWindow().Capture() : Window({.offscreen = true}).Capture()).SavePng(options.screenshot);
}

} // namespace

int main(int argc, char** argv) try {
    // The folder is set before the options are declared, because capture_default_str records the
    // value held at that moment for the help text.
    Options options{.dataFolder = DefaultDataFolder()};
    const std::map<std::string, DevicePlatform> platforms = {
        {"android", DevicePlatform::Android}, {"ios", DevicePlatform::IPhone}, {"editor", DevicePlatform::Editor}};
    std::string platform = "android";

    CLI::App app("A pair-matching game that hosts the Vantrel SDK.");
    app.add_option("--scene", options.scene, "The first scene; Demo is the SDK's demonstration")->capture_default_str();
    app.add_option("--data-dir", options.dataFolder, "Where the save is kept")->capture_default_str();
    app.add_option("--backend", options.backend, "A backend's address, in place of the embedded one");
    // Read as text and translated after parsing. The check admits only the map's keys, so the
    // later at() cannot fail.
    app.add_option("--platform", platform, "What this computer plays")
        ->check(CLI::IsMember(platforms))
        ->capture_default_str();
    app.add_flag("--headless", options.headless, "Open no window");
    app.add_option("--frames", options.frames, "Quit after this many frames")->check(CLI::PositiveNumber);
    app.add_option("--screenshot", options.screenshot, "Save the last frame as this PNG file");
    // Returns from main by itself, with CLI11's exit code, on a parse error or a request for help.
    CLI11_PARSE(app, argc, argv);
    options.platform = platforms.at(platform);

    Play(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "example-game: " << error.what() << '\n';
    return 1;
}
