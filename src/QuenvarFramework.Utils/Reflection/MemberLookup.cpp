/*
 * Finds the members of a type by kind, name and flags, picks an overload and calls it. FindMembers
 * turns fields, methods and container access into RuntimeMember objects, filters them and goes on
 * through the parents. ChooseMethod and Takes test held arguments against parameter types, and
 * Invoke has Convert make fitting values before it passes their addresses to the member's
 * operation. The operations take untyped addresses, so they rely on Convert for the types of their
 * arguments.
 */
#include "QuenvarFramework.Utils/Reflection/MemberLookup.h"

#include "QuenvarFramework.Utils/Reflection/Expose.h"
#include "QuenvarFramework.Utils/Reflection/Scalar.h"
#include "engine/base/Format.h"

#include <algorithm>

namespace QuenvarFramework::Detail {
namespace {

using Kind = RuntimeMember::Kind;

// The lambdas refer to the owner and the field and copy neither, so both descriptions have to
// outlive the member.
RuntimeMember Adapt(const Type& owner, const Field& field) {
    const auto locate = [&owner, &field](Instance target) {
        return Instance{field.Address(target.CastTo(owner)), &field.type()};
    };
    const auto get = [locate](Instance target, void* const*) {
        const Instance found = locate(target);
        // The value refers to the field in place and owns nothing, so the target has to live for
        // as long as the result is used.
        return Value(Value().Share(found.object), *found.type);
    };
    const auto set = [locate](Instance target, void* const* arguments) {
        Assign(locate(target), arguments[0]);
        return Value();
    };
    return {.kind = Kind::Field,
            .name = field.name,
            .isPublic = field.isPublic,
            .get = {{}, get},
            .set = {{field.type}, set}};
}

RuntimeMember Adapt(const Method& method) {
    const auto call = [&method](Instance target, void* const* arguments) {
        return method.call(target.CastTo(*method.owner), method.member, arguments);
    };
    return {.kind = Kind::Method, .name = method.name, .invoke = {method.parameters, call}};
}

/// Throws for a place that a list lacks. A map gains a missing key only if `create` is set.
Instance ElementOf(const Type& type, Instance target, void* key, bool create) {
    const ContainerAccess& access = *type.Container();
    void* container = target.CastTo(type);
    if (access.keys) {
        const auto& name = *static_cast<const std::string*>(key);
        if (!create && std::ranges::count(access.keys(container), name) == 0)
            throw Error(ErrorKind::NotFound, Format("There is no entry \"{0}\"", name));
        return {access.entry(container, name), access.element()};
    }
    const int index = *static_cast<const int*>(key);
    // A list of 3 elements takes the indexes 0 to 2, for writing as well as reading, so `create`
    // does not lengthen it.
    if (index < 0 || static_cast<std::size_t>(index) >= access.count(container))
        throw Error(ErrorKind::OutOfRange, Format("There is no element {0}", index));
    return {access.at(container, static_cast<std::size_t>(index)), access.element()};
}

void AddContainerMembers(const Type& type, std::vector<RuntimeMember>& members) {
    const ContainerAccess& access = *type.Container();
    const auto count = [&type, &access](Instance target, void* const*) {
        void* container = target.CastTo(type);
        return Value::Of(static_cast<int>(access.keys ? access.keys(container).size() : access.count(container)));
    };
    const auto get = [&type](Instance target, void* const* arguments) {
        return CopyOut(ElementOf(type, target, arguments[0], false));
    };
    // Only the container knows its element's type, so the value arrives as it is and is converted here.
    const auto set = [&type, &access](Instance target, void* const* arguments) {
        // Converted before the element is looked up, so that a value that does not fit throws
        // without leaving a new key in the map.
        const Value element = static_cast<const Held*>(arguments[1])->ConvertTo(*access.element());
        Assign(ElementOf(type, target, arguments[0], true), element.Get().CastTo(*access.element()));
        return Value();
    };
    const TypeGetter key = access.keys ? &TypeOf<std::string> : &TypeOf<int>;
    members.push_back({.kind = Kind::Property, .name = "Count", .get = {{}, count}});
    members.push_back({.kind = Kind::Indexer, .name = "Item", .get = {{key}, get}, .set = {{key, &TypeOf<Held>}, set}});
}

std::vector<RuntimeMember> OwnMembers(const Type& type, std::string_view name) {
    std::vector<RuntimeMember> members;
    for (const Field& field : type.Fields()) {
        // A field with upcasts is left out here; inherited members come from the parents, which
        // FindMembers visits itself.
        if (field.name == name && field.upcasts.empty())
            members.push_back(Adapt(type, field));
    }
    for (const Method& method : type.Methods()) {
        if (method.name == name)
            members.push_back(Adapt(method));
    }
    if (const auto* declared = type.OwnDeclarations().Find<RuntimeMembers>()) {
        std::ranges::copy_if(declared->members, std::back_inserter(members),
                             [&](const RuntimeMember& member) { return member.name == name; });
    }
    // A container with `reset` is a pointer or an optional and gets neither member. For the others
    // both are added whatever the name is, and FindMembers drops what was not asked for.
    if (type.Container() && !type.Container()->reset)
        AddContainerMembers(type, members);
    return members;
}

} // namespace

std::vector<RuntimeMember> FindMembers(const Type& type, Kind kind, std::string_view name, int flag) {
    std::vector<RuntimeMember> found = OwnMembers(type, name);
    // The flags need a bit from each pair: Instance with Public keeps public instance members,
    // while Public alone keeps nothing.
    std::erase_if(found, [&](const RuntimeMember& member) {
        return member.kind != kind || member.name != name ||
               !(flag & (member.isStatic ? Expose::Static : Expose::Instance)) ||
               !(flag & (member.isPublic ? Expose::Public : Expose::NonPublic));
    });
    // Static is cleared for the parents unless BaseStatics is set, and the cleared flag is handed
    // on to each further level.
    const int inherited = flag & Expose::BaseStatics ? flag : flag & ~Expose::Static;
    // Nothing is merged, so a redeclared member is followed by its base version, and a parent
    // reached by two paths gives its members twice.
    for (const Type::Parent& parent : type.Parents())
        std::ranges::move(FindMembers(*parent.type, kind, name, inherited), std::back_inserter(found));
    return found;
}

bool IsInvokable(const std::vector<TypeGetter>& parameters, std::span<const Held> arguments) {
    // Only the common length is compared: a single int fits (int, std::string), and no arguments
    // fit any list. An empty argument counts as the root type.
    for (std::size_t i = 0; i < std::min(parameters.size(), arguments.size()); ++i) {
        if (!Expose::Is(&arguments[i].RuntimeType(), &parameters[i]()))
            return false;
    }
    return true;
}

const RuntimeMember* ChooseMethod(const std::vector<RuntimeMember>& methods, std::span<const Held> arguments) {
    const RuntimeMember* first = nullptr;
    for (const RuntimeMember& method : methods) {
        if (!method.typeArguments.empty() || !IsInvokable(method.invoke.parameters, arguments))
            continue;
        // For one int, a method (int, int) is only remembered, and a later (int) is returned. If
        // none has the right count, Convert reports the mismatch for the remembered one. The
        // pointer leads into `methods`, which has to stay alive and unchanged.
        if (method.invoke.parameters.size() == arguments.size())
            return &method;
        first = first ? first : &method;
    }
    return first;
}

bool Takes(const std::vector<TypeGetter>& parameters, std::span<const Held> arguments, bool widen) {
    return std::ranges::equal(parameters, arguments, [widen](TypeGetter parameter, const Held& argument) {
        const Scalar* from = Scalar::Of(argument.Get());
        const Scalar* to = Scalar::Of(parameter());
        return Expose::Is(&argument.RuntimeType(), &parameter()) || (widen && from && to && from->WidensTo(*to));
    });
}

std::vector<Value> Convert(const std::vector<TypeGetter>& parameters, std::span<const Held> arguments) {
    if (parameters.size() != arguments.size()) {
        throw Error(ErrorKind::InvalidArgument,
                    Format("Expected {0} argument(s), found {1}", parameters.size(), arguments.size()));
    }
    std::vector<Value> converted;
    for (const Held& argument : arguments) {
        const Type& parameter = parameters[converted.size()]();
        // A parameter of type Held gets the argument as it is, which leaves the conversion to the
        // callee, as the setter of Item needs.
        converted.push_back(parameter == TypeOf<Held>() ? Value::Of(argument) : argument.ConvertTo(parameter));
    }
    return converted;
}

Held Invoke(const Operation& operation, const Held& target, std::span<const Held> arguments) {
    if (!operation.call)
        throw Error(ErrorKind::InvalidOperation, "The member is read-only");
    const std::vector<Value> converted = Convert(operation.parameters, arguments);
    std::vector<void*> addresses;
    addresses.reserve(converted.size());
    // A converted value may be of a derived type, so its address is cast to the parameter's type.
    // The addresses lead to objects held by `converted`, which has to live until the call returns.
    for (const Value& argument : converted)
        addresses.push_back(argument.Get().CastTo(operation.parameters[addresses.size()]()));
    // Held for the call, which may drop every other holder.
    const Value object = target.Get();
    return {operation.call(object.Get(), addresses.data())};
}

} // namespace QuenvarFramework::Detail
