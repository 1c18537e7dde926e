#include "engine/storage/Preferences.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/base/Time.h"
#include "engine/reflection/JsonView.h"
#include "engine/reflection/JsonWriter.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/DataFiles.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>

namespace Engine {
namespace {

const std::string FileName = "preferences.json";
constexpr double SaveDelaySeconds = 2;

/// Always with a fraction or an exponent, which is how the file tells a float from an integer.
std::string FloatText(float value) {
    char digits[32];
    const std::string text(digits, std::to_chars(digits, std::end(digits), value).ptr);
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

bool SetFileAside() {
    std::string name = FileName + ".unreadable";
    for (int number = 2; DataFiles::Exists(name); ++number)
        name = FileName + ".unreadable-" + std::to_string(number);
    return std::rename(DataFiles::PathOf(FileName).c_str(), DataFiles::PathOf(name).c_str()) == 0 ||
           !DataFiles::Exists(FileName);
}

} // namespace

Preferences::Preferences() {
    Load();
    Runtime& runtime = Runtime::Current();
    runtime.On(FramePhase::FrameEnd).Subscribe(Bind(this, &Preferences::OnFrameEnd));
    runtime.PauseChanged().Subscribe(Bind(this, &Preferences::OnPauseChanged));
}

Preferences::~Preferences() {
    Save();
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<float>(key);
    return value ? *value : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, RepairUtf8(value));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, std::isnan(value) ? 0 : std::clamp(value, -FLT_MAX, FLT_MAX));
}

void Preferences::DeleteKey(std::string_view key) {
    if (const auto found = values_.find(key); found != values_.end()) {
        values_.erase(found);
        MarkChanged();
    }
}

void Preferences::DeleteAll() {
    if (!values_.empty()) {
        values_.clear();
        MarkChanged();
    }
}

void Preferences::Save() {
    if (!changed_)
        return;
    try {
        if (unreadableFileInTheWay_ && !SetFileAside())
            throw Error(ErrorKind::Io, "The unreadable file cannot be set aside");
        unreadableFileInTheWay_ = false;
        if (DataFiles::IsAvailable())
            DataFiles::Write(FileName, ToText());
        changed_ = false;
        failing_ = false;
    } catch (const Error& error) {
        // A disk that stays full is reported once, not at every attempt.
        if (!std::exchange(failing_, true))
            Log::Error("The preferences were not saved. " + error.Message());
        saveTime_ = Time::UnscaledElapsed() + SaveDelaySeconds;
    }
}

void Preferences::Set(std::string_view key, Entry value) {
    const auto found = values_.find(key);
    if (found == values_.end())
        values_.emplace(key, std::move(value));
    else if (found->second != value)
        found->second = std::move(value);
    else
        return;
    MarkChanged();
}

void Preferences::MarkChanged() {
    // A paused application may be killed without another word, so its changes do not wait.
    if (!std::exchange(changed_, true))
        saveTime_ = Time::UnscaledElapsed() + (Runtime::Current().IsPaused() ? 0 : SaveDelaySeconds);
}

void Preferences::Load() {
    if (!DataFiles::Exists(FileName))
        return;
    try {
        const std::optional<std::string> text = DataFiles::Read(FileName);
        if (!text)
            throw Error(ErrorKind::Io, "the file cannot be read");
        const JsonDocument document(*text);
        for (std::size_t i = 0; i < document.Root().MemberCount(); ++i) {
            const JsonMember member = document.Root().Member(i);
            Entry& entry = values_[std::string(member.key)];
            ReadWithin(member.key, [&] {
                if (member.value.Kind() != JsonKind::Number)
                    entry = std::string(member.value.AsString());
                else if (member.value.IsWrittenAsInteger())
                    entry = static_cast<int>(member.value.AsInteger(INT_MIN, INT_MAX));
                else
                    entry = member.value.AsFloat();
            });
        }
    } catch (const Error& error) {
        values_.clear();
        Log::Error(DataFiles::PathOf(FileName) + " is unreadable and is set aside: " + error.Message());
        unreadableFileInTheWay_ = !SetFileAside();
    }
}

std::string Preferences::ToText() const {
    JsonWriter json;
    json.BeginObject();
    for (const auto& [key, value] : values_) {
        json.Key(key);
        if (const auto* text = std::get_if<std::string>(&value))
            json.String(*text);
        else if (const auto* integer = std::get_if<int>(&value))
            json.Integer(*integer);
        else
            json.Raw(FloatText(std::get<float>(value)));
    }
    json.EndObject();
    return json.Take();
}

void Preferences::OnFrameEnd() {
    if (changed_ && Time::UnscaledElapsed() >= saveTime_)
        Save();
}

void Preferences::OnPauseChanged(bool paused) {
    if (paused)
        Save();
}

} // namespace Engine
