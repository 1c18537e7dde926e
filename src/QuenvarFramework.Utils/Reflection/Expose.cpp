/*
 * Reads, writes, calls and constructs by name at run time, and hands results back as wrappers.
 * Arguments are unwrapped to Held values, a member is looked up by the wrapper's type,
 * Detail::Invoke runs it, and Wrap packs what comes out. Copies of a wrapper share one State, so
 * SetType, SetFlag and Adopt show through all of them although they are const. Type and contents
 * are stored apart, which lets a wrapper for static members have a type and no value. AskValue is
 * the exception among the lookups: it goes by the value itself.
 */
#include "QuenvarFramework.Utils/Reflection/Expose.h"

#include "QuenvarFramework.Utils/Reflection/MemberLookup.h"
#include "engine/base/Format.h"

#include <algorithm>

namespace QuenvarFramework {
namespace {

using Detail::Held;
using Kind = RuntimeMember::Kind;

/// What a walk over a map yields.
struct MapEntry {
    static void Describe(TypeBuilder<MapEntry>& type) {
        type.Declare(RuntimeMembers{RuntimeMember::Field("Key", &MapEntry::key),
                                    RuntimeMember::Field("Value", &MapEntry::value)});
    }

    std::string key;
    // Holds a finished wrapper. Reading "Value" through GetMember gives this one back, since Wrap
    // does not wrap an Expose a second time.
    Expose value;
};

// The hint follows the full stop directly, so one that is not empty has to begin with a space.
[[noreturn]] void ThrowMissing(std::string_view typeName, std::string_view member, std::string_view hint = {}) {
    throw Error(ErrorKind::MissingMember, Format("Member '{0}.{1}' not found.{2}", typeName, member, hint));
}

/// A property, else a field.
std::optional<RuntimeMember> FindData(const Type& type, std::string_view name, int flag) {
    for (const Kind kind : {Kind::Property, Kind::Field}) {
        if (std::vector<RuntimeMember> found = Detail::FindMembers(type, kind, name, flag); !found.empty())
            return std::move(found.front());
    }
    return std::nullopt;
}

// A key without a value fits no indexer and leads straight to the error. Otherwise all indexers
// are tried without widening before any is tried with it, so a fit further down the list wins over
// an earlier one that needs widening. The wrapper's own flag plays no part.
RuntimeMember FindIndexer(const Type& type, std::span<const Held> keys) {
    constexpr int Flag = Expose::Instance | Expose::Static | Expose::Public;
    if (std::ranges::all_of(keys, [](const Held& key) { return static_cast<bool>(key.Get()); })) {
        for (const bool widen : {false, true}) {
            for (RuntimeMember& indexer : Detail::FindMembers(type, Kind::Indexer, "Item", Flag)) {
                if (Detail::Takes(indexer.get.parameters, keys, widen))
                    return std::move(indexer);
            }
        }
    }
    ThrowMissing(type.Name(), "Indexer");
}

} // namespace

struct Expose::State {
    const Engine::Type* type;
    Held contents;
    int flag;
};

void Expose::Describe(TypeBuilder<Expose>& type) {
    type.Namespace("QuenvarFramework.Utils");
}

Expose Expose::FromValue(Engine::Value value) {
    return Wrap({std::move(value)});
}

// Follows targets until there are no more, so that type and contents describe the last object and
// not what led to it. If that is an Expose, it is returned and keeps sharing its state; anything
// else gets a new state with the flags for instance members.
Expose Expose::Wrap(Held held) {
    while (std::optional<Held> target = held.Follow())
        held = std::move(*target);
    const Engine::Type& type = held.RuntimeType();
    if (type == TypeOf<Expose>())
        return held.value.As<Expose>();
    Expose wrapper;
    wrapper.state_ = std::make_shared<State>(State{&type, std::move(held), k_InstanceMemberFlags});
    return wrapper;
}

// Starts from an empty value, then replaces its type and flag. Type arguments count only for a
// generic definition: D with {int, float} asks GetType for {D, int, float}, while a plain type
// ignores them.
Expose Expose::FromType(const Engine::Type* type, const Types& genericTypes) {
    if (!type)
        return {};
    Types parts = genericTypes;
    parts.insert(parts.begin(), type);
    const Expose wrapper = FromValue({});
    wrapper.SetType(type->FindDeclaration<GenericDefinition>() && !genericTypes.empty() ? GetType(parts) : type);
    wrapper.SetFlag(k_StaticMemberFlags);
    return wrapper;
}

std::vector<Held> Expose::Unwrap(const Arguments& arguments) {
    std::vector<Held> contents;
    for (const Expose& argument : arguments)
        contents.push_back(argument.Contents());
    return contents;
}

Expose::State& Expose::Self() const {
    if (!state_)
        throw Error(ErrorKind::NullReference, "There is no wrapper");
    return *state_;
}

// SetType also takes null, so a wrapper can exist and have no type. GetMember and SetMember pass
// through here first, which is why their handlers can use Type()->Name() without a check.
const Type& Expose::RequireType() const {
    if (!Type())
        throw Error(ErrorKind::NullReference, "The wrapper has no type");
    return *Type();
}

Held Expose::Contents() const {
    return state_ ? state_->contents : Held();
}

// Replaces the contents alone. After a wrapper made from an int adopts a text, Value gives the
// text, but Type and the lookups by name still go by int.
void Expose::Adopt(const Expose& value) const {
    Self().contents = value.Contents();
}

const Type* Expose::Type() const {
    return Self().type;
}

void Expose::SetType(const Engine::Type* type) const {
    Self().type = type;
}

Value Expose::Value() const {
    return Self().contents.Get();
}

int Expose::Flag() const {
    return Self().flag;
}

void Expose::SetFlag(int flag) const {
    Self().flag = flag;
}

Expose Expose::Construct(const Arguments& arguments) const {
    const Engine::Type& type = RequireType();
    const std::vector<Held> given = Unwrap(arguments);
    // The pass without widening covers all constructors before the second pass begins, so the
    // order of declaration decides only between constructors that fit in the same pass.
    for (const bool widen : {false, true}) {
        for (const Constructor& constructor : type.Constructors()) {
            if (Detail::Takes(constructor.parameters, given, widen))
                return FromValue(type.Create(Detail::Convert(constructor.parameters, given)));
        }
    }
    std::string names;
    for (const Held& argument : given)
        names += (names.empty() ? "" : ", ") + argument.RuntimeType().FullName();
    ThrowMissing(type.FullName(), Format(".ctor({0})", names));
}

Expose Expose::GetMember(const std::string& memberName) const {
    if (const std::optional<RuntimeMember> member = FindData(RequireType(), memberName, Flag())) {
        const Held result = Detail::Invoke(member->get, Contents());
        if (member->kind == Kind::Property)
            return Wrap(result);
        // A field is reached through the contents that own it, or through an empty Held if it is
        // static and has no owner. Wrapping the result directly, as for a property, would lose
        // that tie.
        return Wrap((member->isStatic ? Held() : Contents()).FieldAt(result.value.Get()));
    }
    try {
        // With no such property or field, the name itself becomes the key of an indexer. Whatever
        // goes wrong here is reported as a missing member, whereas an error from a getter above
        // reaches the caller unchanged.
        return Get(Pack(memberName));
    } catch (const std::exception&) {
        ThrowMissing(Type()->Name(), memberName);
    }
}

Expose Expose::Get(const Arguments& keys) const {
    const std::vector<Held> given = Unwrap(keys);
    return Wrap(Detail::Invoke(FindIndexer(RequireType(), given).get, Contents(), given));
}

void Expose::SetMember(const std::string& memberName, const Expose& value) const {
    if (const std::optional<RuntimeMember> member = FindData(RequireType(), memberName, Flag())) {
        Detail::Invoke(member->set, Contents(), Unwrap({value}));
        return;
    }
    try {
        SetIndexed(Pack(memberName), value);
    } catch (const std::exception&) {
        ThrowMissing(Type()->Name(), memberName);
    }
}

void Expose::SetIndexed(const Arguments& keys, const Expose& value) const {
    std::vector<Held> given = Unwrap(keys);
    const RuntimeMember indexer = FindIndexer(RequireType(), given);
    // Added only after the indexer is chosen, so that the keys alone decide which one it is. The
    // setter takes the value as its last argument.
    given.push_back(value.Contents());
    Detail::Invoke(indexer.set, Contents(), given);
}

Expose Expose::CallMethod(std::string_view methodName, const Arguments& arguments) const {
    const Engine::Type& type = RequireType();
    std::vector<Held> given = Unwrap(arguments);
    const std::vector<RuntimeMember> methods = Detail::FindMembers(type, Kind::Method, methodName, Flag());
    if (const RuntimeMember* method = Detail::ChooseMethod(methods, given))
        return Wrap(Detail::Invoke(method->invoke, Contents(), given));

    // Reached only if no method fits. A field counts if holdsCallable is set and confirms that
    // this object's field has something to call, and if the arguments fit.
    for (const RuntimeMember& field : Detail::FindMembers(type, Kind::Field, methodName, Flag())) {
        if (field.holdsCallable && field.holdsCallable(Value().Get()) &&
            Detail::IsInvokable(field.invoke.parameters, given))
            return Wrap(Detail::Invoke(field.invoke, Contents(), given));
    }

    // Last attempt: the same methods again, now with the contents as first argument and no object
    // to call on. A call with (a, b) looks for a method that takes (contents, a, b).
    given.insert(given.begin(), Contents());
    if (const RuntimeMember* method = Detail::ChooseMethod(methods, given))
        return Wrap(Detail::Invoke(method->invoke, {}, given));
    ThrowMissing(type.Name(), methodName);
}

Expose Expose::CallGeneric(const Types& genericTypes, std::string_view methodName, const Arguments& arguments) const {
    const Engine::Type& type = RequireType();
    const std::vector<Held> given = Unwrap(arguments);
    // Only picks the error text. It stays false if type arguments were given and no method has
    // exactly these, in this order.
    bool instantiated = genericTypes.empty();
    for (const RuntimeMember& method : Detail::FindMembers(type, Kind::Method, methodName, Flag())) {
        if (!std::ranges::equal(method.typeArguments, genericTypes, {}, [](TypeGetter get) { return &get(); }))
            continue;
        instantiated = true;
        // A candidate that throws counts as one that does not fit, so the caller sees its error
        // only as a missing member.
        try {
            if (Detail::IsInvokable(method.invoke.parameters, given))
                return Wrap(Detail::Invoke(method.invoke, Contents(), given));
        } catch (const std::exception&) {
            continue;
        }
    }
    ThrowMissing(type.Name(), methodName, instantiated ? "" : " No instantiation for these types is described.");
}

Expose Expose::AskValue(std::string_view methodName, const Arguments& arguments) const {
    const Held contents = Contents();
    const std::vector<Held> given = Unwrap(arguments);
    const auto methods = Detail::FindMembers(contents.RuntimeType(), Kind::Method, methodName, k_InstanceMemberFlags);
    const RuntimeMember* method = Detail::ChooseMethod(methods, given);
    // The number of parameters must match exactly, so a question without arguments is not answered
    // by an overload that declares some. What the chosen method throws is passed on.
    if (!method || method->invoke.parameters.size() != given.size())
        return {};
    return Wrap(Detail::Invoke(method->invoke, contents, given));
}

Expose::Arguments Expose::GetEnumerator() const {
    // An answer replaces the value even if it is empty, and then there are no elements. Only
    // without such a method is the value itself walked.
    const Expose sequence = AskValue("GetEnumerator");
    const Engine::Value value = sequence ? sequence.Value() : Value();
    const ContainerAccess* access = value ? value.Get().type->Container() : nullptr;
    if (!access)
        return {};

    Arguments elements;
    // Points into what value holds, so value has to live until the loops are done.
    void* container = value.Get().object;
    // Each element is copied out before it is wrapped, so the result does not depend on the
    // container afterwards.
    const auto wrap = [&](void* element) { return FromValue(Detail::CopyOut({element, access->element()})); };
    if (access->keys) {
        for (const std::string& key : access->keys(container))
            elements.push_back(FromObject(MapEntry{key, wrap(access->entry(container, key))}));
    } else {
        for (std::size_t i = 0; i < access->count(container); ++i)
            elements.push_back(wrap(access->at(container, i)));
    }
    return elements;
}

// The elements are collected here, once for each walk, and the iterator owns them. Changes to the
// container during a loop do not alter what the loop visits.
Expose::Iterator Expose::begin() const {
    return Iterator(GetEnumerator());
}

} // namespace QuenvarFramework
