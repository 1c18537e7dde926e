#pragma once

#include "engine/base/Event.h"
#include "engine/reflection/TypeBuilder.h"

#include <functional>

// What a type may tell of itself beyond its stored fields and plain methods, for code that reaches members by name.
// It is all declarations, so only a description that includes this header pays for it.
//
//     type.Declare(RuntimeMembers{
//         RuntimeMember::Property("Count", &Bag::Count),
//         RuntimeMember::Indexer(&Bag::At, &Bag::SetAt),
//         RuntimeMember::Method("Find", &Bag::Find<Key>).With<Key>(),
//         RuntimeMember::Field("made", &Bag::made_).NonPublic(),
//     });
namespace Engine {

/// Something to call on a target, which a static member ignores. There must be one argument for each parameter, of
/// exactly its type; the target is checked.
struct Operation {
    std::vector<TypeGetter> parameters;
    std::function<Value(Instance target, void* const* arguments)> call;
};

namespace Detail {

/// What `produce` returns: a copy, or for a reference to an `Object`, a `Ref` to it.
template <class Produce>
Value ResultOf(Produce produce) {
    using Result = decltype(produce());
    using Plain = std::remove_cvref_t<Result>;
    if constexpr (std::is_void_v<Result>)
        return produce(), Value();
    else if constexpr (std::is_lvalue_reference_v<Result> && std::is_base_of_v<Object, Plain>)
        return TypeOf<Plain>(), Value::Of(Ref<Plain>(const_cast<Plain*>(&produce())));
    else
        return Value::Of<Plain>(produce());
}

template <class Owner>
Owner& TargetAs(Instance target) {
    return *static_cast<Owner*>(target.CastTo(TypeOf<Owner>()));
}

/// `body` takes the target, then the arguments.
template <class... Args, class Body>
Operation MakeOperation(Parameters<Args...>, Body body) {
    return {Parameters<Args...>::Types(), [body](Instance target, void* const* arguments) {
                return Parameters<Args...>::Apply(arguments, [&](auto&... args) {
                    return ResultOf([&]() -> decltype(auto) { return body(target, args...); });
                });
            }};
}

template <class Function, class Owner>
Operation OperationOf(Function Owner::*method) {
    return MakeOperation(decltype(ParametersOf(method))(), [method](Instance target, auto&... args) -> decltype(auto) {
        return (TargetAs<Owner>(target).*method)(args...);
    });
}

template <class R, class... Args>
Operation OperationOf(R (*function)(Args...)) {
    return MakeOperation(Parameters<Args...>(), [function](Instance, auto&... args) -> R { return function(args...); });
}

inline Operation OperationOf(std::nullptr_t) {
    return {};
}

/// The kinds of field that can be called like a method.
template <class F>
struct Callables;

template <class R, class... Args>
struct Callables<Delegate<R(Args...)>> : Parameters<Args...> {
    static bool Any(const Delegate<R(Args...)>& held) { return static_cast<bool>(held); }
    static R Call(Delegate<R(Args...)> held, auto&... args) { return held(args...); }
};

template <class R, class... Args>
struct Callables<std::vector<Delegate<R(Args...)>>> : Parameters<Args...> {
    static bool Any(const std::vector<Delegate<R(Args...)>>& held) { return !held.empty(); }
    static R Call(std::vector<Delegate<R(Args...)>> held, auto&... args) {
        for (std::size_t i = 0; i + 1 < held.size(); ++i)
            held[i](args...);
        return held.back()(args...);
    }
};

template <class... Args>
struct Callables<Event<Args...>> : Parameters<Args...> {
    static bool Any(const Event<Args...>& held) { return held.Count() > 0; }
    static void Call(Event<Args...>& held, auto&... args) { held.Raise(args...); }
};

} // namespace Detail

/// One such member. It is static if it is made from a plain pointer, not from a pointer to a member.
struct RuntimeMember {
    enum class Kind { Field, Property, Indexer, Method };

    /// A field that is not stored. A `Delegate`, a list of them or an `Event` can also be called.
    template <class F, class Owner>
    static RuntimeMember Field(const char* name, F Owner::*field) {
        return FieldAt<F>(name, false,
                          [field](Instance target) -> F& { return Detail::TargetAs<Owner>(target).*field; });
    }
    template <class F>
    static RuntimeMember Field(const char* name, F* field) {
        return FieldAt<F>(name, true, [field](Instance) -> F& { return *field; });
    }

    template <class Getter, class Setter = std::nullptr_t>
    static RuntimeMember Property(const char* name, Getter getter, Setter setter = nullptr) {
        return {.kind = Kind::Property,
                .name = name,
                .isStatic = std::is_pointer_v<Getter>,
                .get = Detail::OperationOf(getter),
                .set = Detail::OperationOf(setter)};
    }

    /// The getter takes the keys; the setter the keys, then the value.
    template <class Getter, class Setter = std::nullptr_t>
    static RuntimeMember Indexer(Getter getter, Setter setter = nullptr) {
        RuntimeMember indexer = Property("Item", getter, setter);
        indexer.kind = Kind::Indexer;
        return indexer;
    }

    /// Overloads are listed one by one, under one name.
    template <class Function>
    static RuntimeMember Method(const char* name, Function function) {
        return {.kind = Kind::Method,
                .name = name,
                .isStatic = std::is_pointer_v<Function>,
                .invoke = Detail::OperationOf(function)};
    }

    /// Marks a method as the instantiation of a template for these arguments.
    template <class... TypeArguments>
    RuntimeMember With() && {
        typeArguments = {&TypeOf<TypeArguments>...};
        return std::move(*this);
    }

    RuntimeMember NonPublic() && {
        isPublic = false;
        return std::move(*this);
    }

    Kind kind;
    std::string name;
    bool isStatic = false;
    bool isPublic = true;
    std::vector<TypeGetter> typeArguments;

    /// What the member cannot do is empty. A field's `get` gives the field itself, and does not own it.
    Operation get;
    Operation set;
    Operation invoke;

    /// Whether a callable field holds anything, without which it must not be invoked.
    std::function<bool(Instance target)> holdsCallable;

private:
    template <class F, class Locate>
    static RuntimeMember FieldAt(const char* name, bool isStatic, Locate locate) {
        using Plain = std::remove_const_t<F>;
        RuntimeMember field{.kind = Kind::Field, .name = name, .isStatic = isStatic};
        field.get.call = [locate](Instance target, void* const*) {
            return Value(Value().Share(const_cast<Plain*>(&locate(target))), TypeOf<Plain>());
        };
        if constexpr (std::is_copy_assignable_v<F>) {
            field.set = Detail::MakeOperation(Detail::Parameters<F>(),
                                              [locate](Instance target, const F& value) { locate(target) = value; });
        }
        if constexpr (requires { &Detail::Callables<Plain>::Any; }) {
            using Callables = Detail::Callables<Plain>;
            field.holdsCallable = [locate](Instance target) { return Callables::Any(locate(target)); };
            field.invoke = Detail::MakeOperation(Callables(), [locate](Instance target, auto&... args) {
                return Callables::Call(locate(target), args...);
            });
        }
        return field;
    }
};

/// A type declares at most one such list. Its subclasses have those members too.
struct RuntimeMembers {
    RuntimeMembers(std::initializer_list<RuntimeMember> listed) : members(listed) {}

    std::vector<RuntimeMember> members;
};

/// On the type that stands for a class template itself.
struct GenericDefinition {};

/// That type: `Generic<Pair>` goes by the name "Pair<>".
template <template <class...> class Template>
struct Generic {
    static void Describe(TypeBuilder<Generic>& type) {
        // The one place where the template's name can be read is between the brackets of another's.
        const std::string& bracketed = TypeOf<Named<Template>>().Name();
        const std::string dotted = bracketed.substr(bracketed.find('<') + 1);
        const std::size_t dot = dotted.rfind('.');
        type.Namespace(dotted.substr(0, dot == std::string::npos ? 0 : dot))
            .Name(dotted.substr(dot + 1, dotted.size() - dot - 2) + "<>")
            .Declare(GenericDefinition{});
    }

private:
    template <template <class...> class>
    struct Named {};
};

/// On an instantiation of a class template. Only those that are registered can be found from their arguments.
struct Instantiation {
    template <template <class...> class Template, class... Arguments>
    static Instantiation Of() {
        return {&TypeOf<Generic<Template>>, {&TypeOf<Arguments>...}};
    }

    TypeGetter definition;
    std::vector<TypeGetter> arguments;
};

} // namespace Engine
