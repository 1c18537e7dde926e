#pragma once

#include "engine/base/Object.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// A slot: texts, integers and floats under keys, kept as `preferences.json` in the data folder. For the main thread.
///
/// A key holds one value; asking for another kind gives the fallback. Changes are saved within a few seconds, on pause
/// and on quit. A file that cannot be understood is set aside, never overwritten. Without a data folder the values
/// last as long as the engine.
///
///     Slot<Preferences>().SetInt("level", 3);
class Preferences : public Object {
public:
    Preferences();
    Preferences(const Preferences&) = delete;
    ~Preferences() override;

    bool HasKey(std::string_view key) const { return values_.contains(key); }

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    /// The file is JSON, so bytes that are not UTF-8 become U+FFFD.
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    /// An infinity becomes the largest float, and what is not a number 0.
    void SetFloat(std::string_view key, float value);

    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Saves now, if anything has changed. A failure is logged, leaves the old file whole and is tried again later.
    void Save();

private:
    using Entry = std::variant<std::string, int, float>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Entry value);
    void MarkChanged();
    void Load();
    std::string ToText() const;
    void OnFrameEnd();
    void OnPauseChanged(bool paused);

    std::map<std::string, Entry, std::less<>> values_;
    double saveTime_ = 0;
    bool changed_ = false;
    bool failing_ = false;
    bool unreadableFileInTheWay_ = false;
};

} // namespace Engine
