/*
 * Runs the development server inside the test process and ties its clock to the engine's simulated
 * time. The constructor starts it at once, but an engine reaches it only after Attach, which sets
 * the address and the transport for the running engine and copies its clock on each frame.
 */
#include "support/backend/TestBackend.h"

#include "engine/base/Time.h"
#include "engine/scene/Runtime.h"
#include "platform/backend/BackendClient.h"
#include "support/engine/SourcePath.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace Support {
using namespace Engine;

TestBackend::TestBackend() {
    Start();
}

void TestBackend::Start() {
    // The port is 0 at first, so the system picks one; keeping it below lets a later Start come
    // back at the same address.
    server_.emplace(DevBackend::Options{
        .port = port_,
        .database = folder_.Path("backend.sqlite"),
        .extraFiles = {{"localization.csv", SourcePath("src/VantrelSDK/Resources/localization.csv")}},
        .clock = [this] { return unixSeconds_ + clockOffset; },
        .random =
            [this](int count) { return nextRandom >= 0 ? nextRandom % count : static_cast<int>(chance_() % count); }});
    port_ = server_->Port();
}

Ref<FakeHttp> TestBackend::Attach() {
    const auto followClock = [this] { unixSeconds_ = Time::UtcNow().UnixSeconds(); };
    // Sets the time before the first frame, as the subscription brings it only from the next
    // Answers phase.
    followClock();
    Runtime::Current().On(FramePhase::Answers).Subscribe(Guard(this, followClock));
    Slot<Platform::BackendSettings>().address = Address();
    return &Provide<HttpTransport, FakeHttp>();
}

std::vector<std::string> TestBackend::Reports() const {
    const SQLite::Database database(folder_.Path("backend.sqlite"));
    SQLite::Statement rows(database, "SELECT kind || ' ' || json FROM reports ORDER BY rowid");
    std::vector<std::string> reports;
    while (rows.executeStep())
        reports.push_back(rows.getColumn(0).getString());
    return reports;
}

} // namespace Support
