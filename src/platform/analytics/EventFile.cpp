/*
 * Builds one event as a single line of JSON in memory, then hands it to DataFiles in one append.
 * The event's parameters and the user's go through the same helper, each as a nested object. A
 * failed write is caught here and its line is dropped, not kept for a retry.
 */
#include "platform/analytics/EventFile.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/reflection/JsonWriter.h"
#include "engine/storage/DataFiles.h"

#include <utility>

namespace Platform {

using namespace Engine;

namespace {

void WriteList(JsonWriter& writer, std::string_view key, const EventParameters& list) {
    if (list.empty())
        return;
    writer.Key(key);
    writer.BeginObject();
    for (const auto& [name, value] : list) {
        writer.Key(name);
        if (const auto* text = std::get_if<std::string>(&value))
            writer.String(*text);
        else if (const auto* integer = std::get_if<std::int64_t>(&value))
            writer.Integer(*integer);
        else
            writer.Double(std::get<double>(value));
    }
    writer.EndObject();
}

} // namespace

void EventFile::Append(std::string_view event, const EventParameters& parameters, const EventParameters& user) {
    if (!DataFiles::IsAvailable())
        return;

    JsonWriter writer;
    writer.BeginObject();
    writer.Key("time");
    writer.String(Time::UtcNow().ToString());
    writer.Key("event");
    writer.String(event);
    WriteList(writer, "parameters", parameters);
    WriteList(writer, "user", user);
    writer.EndObject();

    try {
        DataFiles::Append(name_, writer.Take() + '\n');
        failing_ = false;
    } catch (const Error& error) {
        // The exchange sets the flag and yields its old value: three failures in a row log once,
        // and a success in between lets the next failure log again.
        if (!std::exchange(failing_, true))
            Log::Warning("Analytics events are being lost: " + error.Message());
    }
}

} // namespace Platform
