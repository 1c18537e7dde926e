#include "services/QuenvarFramework.JsonSerializator/JsonSerializator.h"

#include "QuenvarFramework.Core/Modules/Declarations.h"
#include "engine/base/Log.h"
#include "engine/base/Slot.h"
#include "engine/reflection/Json.h"
#include "engine/storage/Preferences.h"

namespace QuenvarFramework {

namespace {

template <class Reader>
void ReadStored(const Type& type, Reader read) {
    const Preferences& preferences = Slot<Preferences>();
    if (!preferences.HasKey(type.Name()))
        return;
    try {
        read(preferences.GetString(type.Name()));
    } catch (const std::exception& error) {
        Log::Error("Cannot deserialize object of type <b>" + type.Name() + "</b>: " + error.what());
    }
}

} // namespace

void JsonSerializator::Describe(TypeBuilder<JsonSerializator>& type) {
    type.Namespace("QuenvarFramework.LocalCacheManager")
        .Base<Module>()
        .Implements<ISerializator>()
        .Declare(DefaultModule{});
}

Value JsonSerializator::Deserialize(const Type& type) {
    Value record;
    ReadStored(type, [&](const std::string& text) { record = FromJson(text, type); });
    return record;
}

void JsonSerializator::Overwrite(Instance record) {
    ReadStored(*record.type, [&](const std::string& text) { OverwriteFromJson(text, record); });
}

void JsonSerializator::Serialize(Instance data, const Type& type, bool overwrite) {
    if (!overwrite && Exists(type))
        return Engine::Log::Error("Cannot serialize object of type <b>" + type.Name() + "</b>. Already exists!");
    auto& preferences = Slot<Preferences>();
    preferences.SetString(type.Name(), ToJson(data));
    preferences.Save();
}

bool JsonSerializator::Exists(const Type& type) {
    return Slot<Preferences>().HasKey(type.Name());
}

void JsonSerializator::Delete(const Type& type) {
    Slot<Preferences>().DeleteKey(type.Name());
}

} // namespace QuenvarFramework
