#pragma once

#include "engine/base/Asset.h"
#include "engine/base/Color.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Ref.h"
#include "engine/reflection/JsonView.h"
#include "engine/reflection/JsonWriter.h"
#include "engine/reflection/Type.h"

#include <limits>

namespace Engine {

/// Where a JSON text comes from. This base is for stored and sent records: it ignores unknown keys and knows no
/// objects or assets. The context of an asset is strict, takes enumerations by name too, and resolves references.
class ReadContext {
public:
    virtual ~ReadContext() = default;

    virtual bool IsAsset() const { return false; }

    /// The object at `path`, or its first component, that `fits`. Throws if there is none.
    virtual Object& FindObject(std::string_view path, bool (*fits)(Object&));

    /// Throws if no such asset loads.
    virtual std::shared_ptr<Asset> LoadAsset(std::string_view path, const Type& type);
};

/// Tells a copy where its references should point. This base leaves them as they are.
class CopyContext {
public:
    virtual ~CopyContext() = default;

    /// The copy of `original`, if that is being copied too.
    virtual Object* FindCopy(const Object&) { return nullptr; }
};

/// How a type that is no record is written, read and, if assigning will not do, copied. Specialise it beside the type.
template <class T>
struct Codec;

/// Records go field by field, as their description says.
struct RecordCodec {
    static void Write(const Type& type, const void* object, JsonWriter& writer);
    static void Read(const Type& type, void* object, JsonView json, ReadContext& context);
    static void Copy(const Type& type, void* to, const void* from, CopyContext& context);

private:
    static void RunHook(const Type& type, void* object, void (*Type::*hook)(void*));
};

namespace Detail {

std::int64_t ReadEnumerator(const Type& type, std::string_view name);
void WriteRecordOrPath(const Asset* asset, const Type& type, const void* record, JsonWriter& writer);

template <class T>
const Asset* AsLoadedAsset(const T* record) {
    if constexpr (std::is_base_of_v<Asset, T>)
        return record && !record->AssetPath().empty() ? record : nullptr;
    else
        return nullptr;
}

} // namespace Detail

// Vectors are [x, y] and [x, y, z], a rectangle [x, y, width, height], a rotation its three Euler angles and a colour
// "#RRGGBB" or "#RRGGBBAA".
template <class T>
concept BuiltIn = std::same_as<T, bool> || std::same_as<T, float> || std::same_as<T, double> ||
    std::same_as<T, std::string> || std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Rect> ||
    std::same_as<T, Quaternion> || std::same_as<T, Color>;

/// Compiled once for each, in Codec.cpp.
template <class T>
struct BuiltInCodec {
    static void Write(const T& value, JsonWriter& writer);
    static void Read(T& value, JsonView json, ReadContext& context);
};

template <BuiltIn T>
struct Codec<T> : BuiltInCodec<T> {};

template <class T>
requires(std::is_integral_v<T> && !BuiltIn<T>) struct Codec<T> {
    static constexpr bool IsWidestUnsigned = std::is_unsigned_v<T> && sizeof(T) == sizeof(std::uint64_t);

    static void Write(T value, JsonWriter& writer) {
        if constexpr (IsWidestUnsigned)
            writer.Unsigned(value);
        else
            writer.Integer(value);
    }
    static void Read(T& value, JsonView json, ReadContext&) {
        if constexpr (IsWidestUnsigned)
            value = json.AsUnsigned();
        else
            value = static_cast<T>(json.AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
};

/// Any value of the underlying type is kept: a newer server may know more enumerators.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    using Number = std::underlying_type_t<E>;

    static void Write(E value, JsonWriter& writer) { Codec<Number>::Write(static_cast<Number>(value), writer); }
    static void Read(E& value, JsonView json, ReadContext& context) {
        Number number{};
        if (context.IsAsset() && json.Kind() == JsonKind::String)
            number = static_cast<Number>(Detail::ReadEnumerator(TypeOf<E>(), json.AsString()));
        else
            Codec<Number>::Read(number, json, context);
        value = static_cast<E>(number);
    }
};

/// Reading replaces the whole list. A `null` element is a default one; in a list of shared records too, so that
/// nobody has to test such a list's elements.
template <class T>
struct Codec<std::vector<T>> {
    static void Write(const std::vector<T>& list, JsonWriter& writer) {
        const Type& type = TypeOf<T>();
        writer.BeginArray();
        for (const T& element : list)
            type.Write(&element, writer);
        writer.EndArray();
    }
    static void Read(std::vector<T>& list, JsonView json, ReadContext& context) {
        const Type& type = TypeOf<T>();
        const std::size_t count = json.ElementCount();
        list.clear();
        list.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            T element{};
            if (const JsonView value = json.Element(i); !value.IsNull())
                ReadWithin(i, [&] { type.Read(&element, value, context); });
            else if constexpr (requires { Codec<T>::MakeBlank(); })
                element = Codec<T>::MakeBlank();
            list.push_back(std::move(element));
        }
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, CopyContext& context) {
        to.clear();
        to.reserve(from.size());
        for (const T& original : from) {
            T element{};
            TypeOf<T>().Copy(&element, &original, context);
            to.push_back(std::move(element));
        }
    }
};

/// A map with text keys is an object. Reading replaces the whole map.
template <class Map>
requires std::same_as<typename Map::key_type, std::string> && requires {
    typename Map::mapped_type;
}
struct Codec<Map> {
    using T = typename Map::mapped_type;

    static void Write(const Map& map, JsonWriter& writer) {
        writer.BeginObject();
        for (const auto& [key, value] : map) {
            writer.Key(key);
            TypeOf<T>().Write(&value, writer);
        }
        writer.EndObject();
    }
    static void Read(Map& map, JsonView json, ReadContext& context) {
        map.clear();
        for (std::size_t i = 0; i < json.MemberCount(); ++i) {
            if (const JsonMember member = json.Member(i); !member.value.IsNull())
                ReadWithin(member.key, [&] { TypeOf<T>().Read(&map[std::string(member.key)], member.value, context); });
        }
    }
    static void Copy(Map& to, const Map& from, CopyContext& context) {
        to.clear();
        for (const auto& [key, value] : from)
            TypeOf<T>().Copy(&to[key], &value, context);
    }
};

/// An empty optional is `null`.
template <class T>
struct Codec<std::optional<T>> {
    static void Write(const std::optional<T>& value, JsonWriter& writer) {
        value ? TypeOf<T>().Write(&*value, writer) : writer.Null();
    }
    static void Read(std::optional<T>& value, JsonView json, ReadContext& context) {
        TypeOf<T>().Read(value ? &*value : &value.emplace(), json, context);
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, CopyContext& context) {
        to.reset();
        if (from)
            TypeOf<T>().Copy(&to.emplace(), &*from, context);
    }
};

/// A shared record is overwritten in place and copied deeply. An asset may also be given by its resource path; one
/// that was loaded so belongs to everybody, and is therefore replaced instead of overwritten, and shared, not copied.
template <class T>
struct Codec<std::shared_ptr<T>> {
    using Record = std::remove_const_t<T>;

    static std::shared_ptr<Record> MakeBlank() {
        if constexpr (std::is_default_constructible_v<Record>)
            return std::make_shared<Record>();
        else
            return nullptr;
    }
    static void Write(const std::shared_ptr<T>& record, JsonWriter& writer) {
        Detail::WriteRecordOrPath(Detail::AsLoadedAsset(record.get()), TypeOf<Record>(), record.get(), writer);
    }
    static void Read(std::shared_ptr<T>& record, JsonView json, ReadContext& context) {
        if constexpr (std::is_base_of_v<Asset, Record>) {
            if (json.Kind() == JsonKind::String) {
                const std::string_view path = json.AsString();
                record =
                    path.empty() ? nullptr : std::dynamic_pointer_cast<T>(context.LoadAsset(path, TypeOf<Record>()));
                return;
            }
        }
        if (!record || Detail::AsLoadedAsset(record.get()))
            record = MakeBlank();
        if (!record)
            throw JsonError("expected a resource path");
        TypeOf<Record>().Read(const_cast<Record*>(record.get()), json, context);
    }
    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, CopyContext& context) {
        const bool isOwn = from && !Detail::AsLoadedAsset(from.get()) && !TypeOf<Record>().Fields().empty();
        const std::shared_ptr<Record> copy = isOwn ? MakeBlank() : nullptr;
        if (copy)
            TypeOf<Record>().Copy(copy.get(), from.get(), context);
        to = copy ? copy : from;
    }
};

/// In a template or a scene, the name or path of an object; "" is none. References are not stored or sent.
template <class T>
struct Codec<Ref<T>> {
    static void Write(const Ref<T>&, JsonWriter& writer) { writer.Null(); }
    static void Read(Ref<T>& ref, JsonView json, ReadContext& context) {
        const auto fits = [](Object& object) { return Narrow(&object) != nullptr; };
        ref = json.AsString().empty() ? nullptr : Narrow(&context.FindObject(json.AsString(), fits));
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, CopyContext& context) {
        Object* copy = from ? context.FindCopy(AsObject(*from)) : nullptr;
        to = copy ? Ref<T>(Narrow(copy)) : from;
    }
    static T* Narrow(Object* object) { return dynamic_cast<T*>(object); }
};

/// Any JSON value, kept as its text: for a field whose shape only the caller knows. Empty stands for `null`.
struct RawJson {
    std::string text;
};

template <>
struct Codec<RawJson> {
    static void Write(const RawJson& raw, JsonWriter& writer) {
        raw.text.empty() ? writer.Null() : writer.Raw(raw.text);
    }
    static void Read(RawJson& raw, JsonView json, ReadContext&) { raw.text = json.ToString(); }
};

} // namespace Engine
