#include "engine/reflection/Type.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/reflection/JsonView.h"
#include "engine/reflection/JsonWriter.h"
#include "engine/reflection/TypeRegistry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

namespace Engine {
namespace {

std::string DottedName(const std::type_info& id) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return ReplaceAll(ReplaceAll(name ? name.get() : id.name(), "(anonymous namespace)::", ""), "::", ".");
}

std::string ReadableName(const std::type_info& id) {
    static const std::string text = DottedName(typeid(std::string));
    return ReplaceAll(DottedName(id), text, "std.string");
}

/// Where the short name begins: after the last dot that stands outside template arguments.
std::size_t ShortNameStart(std::string_view name) {
    int depth = 0;
    for (std::size_t i = name.size(); i > 0; --i) {
        const char c = name[i - 1];
        depth += (c == '>') - (c == '<');
        if (c == '.' && depth == 0)
            return i;
    }
    return 0;
}

std::vector<void*> Addresses(const std::vector<TypeGetter>& parameters, std::span<const Value> arguments) {
    std::vector<void*> addresses;
    addresses.reserve(arguments.size());
    for (const Value& argument : arguments)
        addresses.push_back(argument.Get().CastTo(parameters[addresses.size()]()));
    return addresses;
}

[[noreturn]] void ThrowNotStorable(const Type& type) {
    throw Error(ErrorKind::NotSupported, Format("{0} has neither a description nor a codec", type.FullName()));
}

} // namespace

Type::Type(const std::type_info& id, void (*build)(Type&)) {
    const std::string dotted = ReadableName(id);
    const std::size_t start = ShortNameStart(dotted);
    name_ = dotted.substr(start);
    namespace_ = dotted.substr(0, start > 0 ? start - 1 : 0);
    write_ = [](const Type& type, const void*, JsonWriter&) { ThrowNotStorable(type); };
    read_ = [](const Type& type, void*, JsonView, ReadContext&) { ThrowNotStorable(type); };
    copy_ = [](const Type& type, void*, const void*, CopyContext&) { ThrowNotStorable(type); };
    build(*this);
    TypeRegistry::Remember(id, *this);
}

std::string Type::FullName() const {
    return namespace_.empty() ? name_ : namespace_ + "." + name_;
}

std::string Type::QualifiedName() const {
    return library_.empty() ? FullName() : FullName() + ", " + library_;
}

const Type* Type::Base() const {
    const auto base = std::ranges::find(parents_, false, &Parent::isInterface);
    return base != parents_.end() ? base->type : nullptr;
}

bool Type::Is(const Type& other) const {
    return *this == other ||
           std::ranges::any_of(parents_, [&](const Parent& parent) { return parent.type->Is(other); });
}

void* Type::Cast(void* object, const Type& target) const {
    if (*this == target)
        return object;
    for (const Parent& parent : parents_) {
        if (void* cast = parent.type->Cast(parent.upcast(object), target))
            return cast;
    }
    return nullptr;
}

const Method* Type::FindMethod(std::string_view name) const {
    if (const auto method = std::ranges::find(methods_, name, &Method::name); method != methods_.end())
        return &*method;
    for (const Parent& parent : parents_) {
        if (const Method* method = parent.type->FindMethod(name))
            return method;
    }
    return nullptr;
}

std::string Type::EnumeratorName(std::int64_t value) const {
    const auto found = std::ranges::find(enumerators_, value, &Enumerator::value);
    return found != enumerators_.end() ? found->name : std::to_string(value);
}

Value Type::Create(std::span<const Value> arguments) const {
    return {std::shared_ptr<void>(Construct(arguments), destroy_), *this};
}

void Type::Read(void* object, JsonView json, ReadContext& context) const {
    read_(*this, object, json, context);
}

void Type::AddParent(Parent parent) {
    parents_.push_back(parent);
    auto firstOwn = std::ranges::find_if(fields_, [](const Field& field) { return field.upcasts.empty(); });
    for (Field field : parent.type->fields_) {
        field.upcasts.insert(field.upcasts.begin(), parent.upcast);
        firstOwn = fields_.insert(firstOwn, std::move(field)) + 1;
    }
}

Field& Type::AddField(const char* name, TypeGetter type, MemberPointer member, decltype(Field::locate) locate) {
    JsonWriter key;
    key.Key(name);
    return fields_.emplace_back(
        Field{.name = name, .type = type, .isPublic = true, .member = member, .locate = locate, .jsonKey = key.Take()});
}

void* Type::Construct(std::span<const Value> arguments) const {
    for (const Constructor& constructor : constructors_) {
        if (Accepts(constructor.parameters, arguments))
            return constructor.call(Addresses(constructor.parameters, arguments).data());
    }
    throw Error(ErrorKind::MissingMember,
                Format("{0} has no constructor that takes the {1} given argument(s)", FullName(), arguments.size()));
}

void* Type::NewAs(const Type& target, std::span<const Value> arguments) const {
    if (!Is(target))
        throw Error(ErrorKind::InvalidCast, Format("{0} is not described as a {1}", FullName(), target.Name()));
    return Cast(Construct(arguments), target);
}

void* Instance::CastTo(const Type& target) const {
    if (!object)
        throw Error(ErrorKind::NullReference, Format("Expected a {0}, found nothing", target.Name()));
    if (void* cast = type->Cast(object, target))
        return cast;
    throw Error(ErrorKind::InvalidCast, Format("Expected a {0}, found a {1}", target.Name(), type->Name()));
}

const void* Declarations::Find(const std::type_info& kind) const {
    const auto entry = std::ranges::find_if(entries_, [&](const Entry& e) { return *e.kind == kind; });
    return entry != entries_.end() ? entry->declaration.get() : nullptr;
}

Value Method::Invoke(Instance target, std::span<const Value> arguments) const {
    if (!Accepts(parameters, arguments))
        throw Error(ErrorKind::InvalidArgument, Format("The arguments do not fit {0}.{1}", owner->Name(), name));
    return call(target.CastTo(*owner), member, Addresses(parameters, arguments).data());
}

bool Accepts(const std::vector<TypeGetter>& parameters, std::span<const Value> arguments) {
    return std::ranges::equal(parameters, arguments, [](TypeGetter parameter, const Value& argument) {
        return argument && argument.Get().type->Is(parameter());
    });
}

} // namespace Engine
