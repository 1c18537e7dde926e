/*
 * Turns values and described records into JSON and back, and copies records. A record is walked
 * field by field: each field's type gets the field's address and does the work, so nested records
 * and containers come back through the same functions. Hooks frame the walk, one before fields are
 * taken from a record and one after they have been filled in. Text that does not fit is reported
 * by throwing JsonError, which can leave a record half read.
 */
#include "engine/reflection/Codec.h"

#include "engine/base/Format.h"

namespace Engine {
namespace {

void WriteFloats(JsonWriter& writer, std::initializer_list<float> numbers) {
    writer.BeginArray();
    for (const float number : numbers)
        writer.Float(number);
    writer.EndArray();
}

// The count must match exactly and is checked before anything is stored. An element of the wrong
// kind still throws midway: [1, "a", 3] sets the first number and leaves the other two.
void ReadFloats(JsonView json, std::initializer_list<float*> numbers) {
    if (json.ElementCount() != numbers.size())
        throw JsonError(Format("expected {0} numbers, found {1}", numbers.size(), json.ElementCount()));
    std::size_t index = 0;
    for (float* number : numbers)
        *number = json.Element(index++).AsFloat();
}

/// Texts mostly list the fields in order, so the search starts after the one found last.
const Field* FindNext(const std::vector<Field>& fields, std::string_view name, std::size_t& next) {
    // `next` stays one past the field found and wraps at the end, so keys in declaration order
    // match at the first try. With fields a, b, c, finding c leaves `next` at 3, and a search for
    // a then wraps to 0. A miss tries each field once and ends at the same place in the round.
    for (std::size_t tried = 0; tried < fields.size(); ++tried) {
        if (next == fields.size())
            next = 0;
        if (const Field& field = fields[next++]; field.name == name)
            return &field;
    }
    return nullptr;
}

} // namespace

template <class T>
void BuiltInCodec<T>::Write(const T& value, JsonWriter& writer) {
    if constexpr (std::same_as<T, bool>)
        writer.Bool(value);
    else if constexpr (std::same_as<T, float>)
        writer.Float(value);
    else if constexpr (std::same_as<T, double>)
        writer.Double(value);
    else if constexpr (std::same_as<T, std::string>)
        writer.String(value);
    else if constexpr (std::same_as<T, Vector2>)
        WriteFloats(writer, {value.x, value.y});
    else if constexpr (std::same_as<T, Vector3>)
        WriteFloats(writer, {value.x, value.y, value.z});
    else if constexpr (std::same_as<T, Rect>)
        WriteFloats(writer, {value.x, value.y, value.width, value.height});
    else if constexpr (std::same_as<T, Quaternion>)
        Codec<Vector3>::Write(value.EulerAngles(), writer);
    else
        writer.String(value.ToString());
}

template <class T>
void BuiltInCodec<T>::Read(T& value, JsonView json, ReadContext&) {
    if constexpr (std::same_as<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::same_as<T, float>) {
        value = json.AsFloat();
    } else if constexpr (std::same_as<T, double>) {
        value = json.AsDouble();
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.AsString();
    } else if constexpr (std::same_as<T, Vector2>) {
        ReadFloats(json, {&value.x, &value.y});
    } else if constexpr (std::same_as<T, Vector3>) {
        ReadFloats(json, {&value.x, &value.y, &value.z});
    } else if constexpr (std::same_as<T, Rect>) {
        ReadFloats(json, {&value.x, &value.y, &value.width, &value.height});
    } else if constexpr (std::same_as<T, Quaternion>) {
        // Read into a temporary, so the rotation changes only once all three angles are good.
        Vector3 angles;
        ReadFloats(json, {&angles.x, &angles.y, &angles.z});
        value = Quaternion::Euler(angles);
    } else {
        const std::optional<Color> color = Color::Parse(json.AsString());
        if (!color)
            throw JsonError(Format("{0} is no colour; write #RRGGBB or #RRGGBBAA", json));
        value = *color;
    }
}

// The members are defined in this file, so other files can link only to the instantiations made
// here. A type added to the `BuiltIn` concept needs its line too.
template struct BuiltInCodec<bool>;
template struct BuiltInCodec<float>;
template struct BuiltInCodec<double>;
template struct BuiltInCodec<std::string>;
template struct BuiltInCodec<Vector2>;
template struct BuiltInCodec<Vector3>;
template struct BuiltInCodec<Rect>;
template struct BuiltInCodec<Quaternion>;
template struct BuiltInCodec<Color>;

// Parents run before the type itself, so a hook finds its base part already prepared. Each
// parent's hook gets the pointer from `upcast`, since a base may lie at another address within the
// object.
void RecordCodec::RunHook(const Type& type, void* object, void (*Type::*hook)(void*)) {
    for (const Type::Parent& parent : type.parents_)
        RunHook(*parent.type, parent.upcast(object), hook);
    if (type.*hook)
        (type.*hook)(object);
}

void RecordCodec::Write(const Type& type, const void* object, JsonWriter& writer) {
    void* record = const_cast<void*>(object);
    // Has to come before the fields are visited, because the hook may update the very fields that
    // are written.
    RunHook(type, record, &Type::beforeWrite_);
    writer.BeginObject();
    for (const Field& field : type.fields_) {
        writer.RawKey(field.jsonKey);
        field.type().Write(field.Address(record), writer);
    }
    writer.EndObject();
}

// A missing or null member leaves its field as it was. An unknown key is an error only in an
// asset, where "$type" is still let through. If a field throws, the fields before it stay changed
// and the after-read hooks do not run.
void RecordCodec::Read(const Type& type, void* object, JsonView json, ReadContext& context) {
    std::size_t next = 0;
    for (std::size_t i = 0, count = json.MemberCount(); i < count; ++i) {
        const JsonMember member = json.Member(i);
        const Field* field = FindNext(type.fields_, member.key, next);
        if (field && !member.value.IsNull())
            ReadWithin(member.key, [&] { field->type().Read(field->Address(object), member.value, context); });
        else if (!field && context.IsAsset() && member.key != "$type")
            throw JsonError(Format("{0} has no field \"{1}\"", type.Name(), member.key));
    }
    RunHook(type, object, &Type::afterRead_);
}

// Acts like a write followed by a read, without the text: the source gets the before-write hooks
// and the target the after-read hooks. The source can thus be changed by its own hooks, although
// it is passed as const.
void RecordCodec::Copy(const Type& type, void* to, const void* from, CopyContext& context) {
    void* original = const_cast<void*>(from);
    RunHook(type, original, &Type::beforeWrite_);
    for (const Field& field : type.fields_)
        field.type().Copy(field.Address(to), field.Address(original), context);
    RunHook(type, to, &Type::afterRead_);
}

Object& ReadContext::FindObject(std::string_view, bool (*)(Object&)) {
    throw JsonError("only a template or a scene can refer to an object");
}

std::shared_ptr<Asset> ReadContext::LoadAsset(std::string_view, const Type&) {
    throw JsonError("only an asset can refer to another by its path");
}

std::int64_t Detail::ReadEnumerator(const Type& type, std::string_view name) {
    // Collects the names passed over, so that the error can list them all.
    std::string known;
    for (const Type::Enumerator& enumerator : type.Enumerators()) {
        if (enumerator.name == name)
            return enumerator.value;
        known += " " + enumerator.name;
    }
    throw JsonError(Format("{0} has no value \"{1}\"; it has:{2}", type.Name(), name, known));
}

void Detail::WriteRecordOrPath(const Asset* asset, const Type& type, const void* record, JsonWriter& writer) {
    if (!record)
        writer.Null();
    else if (asset && type.Fields().empty())
        writer.String(asset->AssetPath());
    else
        type.Write(record, writer);
}

} // namespace Engine
