#include "VantrelSDK/Vantrel.h"
#include "benchmarks/Allocations.h"
#include "dev-backend/Server.h"
#include "engine/base/File.h"
#include "engine/base/Log.h"
#include "engine/base/Slot.h"
#include "engine/net/HttpTransport.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/Preferences.h"
#include "platform/backend/BackendClient.h"

#include <unistd.h>

#include <filesystem>

namespace Benchmarks {
namespace {

using namespace VantrelSDK;

/// A first launch of the SDK as it ships, with consent given, against a real backend that answers by the next frame.
class Launch {
public:
    explicit Launch(const DevBackend::Server& server) {
        RegisterSdkTypes();
        engine.emplace(RuntimeSettings{dataFolder_, {ProgramFolder() + "/../share/vantrel-sdk"}});
        Slot<Platform::BackendSettings>().address = server.Address();
        Slot<Preferences>().SetInt("privacy_policy_accepted", 1);
        log_ = Log::Redirect(&silence_);
    }

    ~Launch() {
        engine.reset();
        Log::Redirect(log_);
        std::filesystem::remove_all(dataFolder_);
    }

    void Step() {
        Slot<HttpTransport>().WaitForResponses(10);
        engine->Step();
    }

    /// Returns how many frames that took.
    int Start() {
        int frames = 0;
        for (Vantrel::Init(); !Vantrel::Initialized(); ++frames)
            Step();
        return frames;
    }

    std::optional<Runtime> engine;

private:
    struct Silence : LogSink {
        void Write(LogLevel, std::string_view) override {}
    };

    std::filesystem::path dataFolder_ =
        std::filesystem::temp_directory_path() / ("vantrel-benchmark-" + std::to_string(getpid()));
    Silence silence_;
    LogSink* log_ = nullptr;
};

void SdkStart(benchmark::State& state) {
    const DevBackend::Server server;
    double frames = 0;
    for (auto _ : state) {
        Launch launch(server);
        frames += launch.Start();
        if (!Vantrel::Connected().Value())
            return state.SkipWithError("The SDK did not connect");
    }
    state.counters["frames"] = {frames, benchmark::Counter::kAvgIterations};
}

void SdkFrame(benchmark::State& state) {
    const DevBackend::Server server;
    Launch launch(server);
    launch.Start();
    // The ads load, and the last requests of the start-up end.
    for (int i = 0; i < 600; ++i) {
        launch.Step();
        usleep(1000);
    }

    const AllocationCounter allocations(state);
    for (auto _ : state)
        launch.engine->Step(1.0 / 90);
}

BENCHMARK(SdkStart)->Unit(benchmark::kMillisecond)->UseRealTime();
// Fifty seconds of frames: the syncs that come every few minutes are no idle frames.
BENCHMARK(SdkFrame)->Name("SdkFrame/idle")->Iterations(4500);

} // namespace
} // namespace Benchmarks
