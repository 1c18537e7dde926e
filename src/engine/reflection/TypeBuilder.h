#pragma once

#include "engine/reflection/Codec.h"
#include "engine/reflection/ContainerAccess.h"
#include "engine/reflection/TypeRegistry.h"

#include <utility>

namespace Engine {
namespace Detail {

template <class... Args>
struct Parameters {
    static std::vector<TypeGetter> Types() { return {&TypeOf<std::remove_cvref_t<Args>>...}; }

    template <class Call>
    static decltype(auto) Apply(void* const* arguments, Call call) {
        return Apply(arguments, call, std::index_sequence_for<Args...>());
    }

    template <class Call, std::size_t... I>
    static decltype(auto) Apply([[maybe_unused]] void* const* arguments, Call call, std::index_sequence<I...>) {
        return call(*static_cast<std::remove_cvref_t<Args>*>(arguments[I])...);
    }
};

template <class R, class Owner, class... Args>
Parameters<Args...> ParametersOf(R (Owner::*)(Args...));
template <class R, class Owner, class... Args>
Parameters<Args...> ParametersOf(R (Owner::*)(Args...) const);

template <class Described>
Described* DescribedBy(void (*describe)(TypeBuilder<Described>&));

} // namespace Detail

/// What a type says of itself, once, in `static void Describe(TypeBuilder<T>& type)`. That description drives JSON,
/// assets, cloning, creation by name and bindings. A subclass with nothing to add needs none: it is taken to derive
/// from the class whose `Describe` it inherits.
///
///     void WalletView::Describe(TypeBuilder<WalletView>& type) {
///         type.Base<Component>().Field("amount", &WalletView::amount_).Method("Refresh", &WalletView::Refresh);
///     }
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(Type& type) : type_(type) {}

    /// Replace what the C++ name gives.
    TypeBuilder& Name(std::string_view name) {
        type_.name_ = name;
        return *this;
    }
    TypeBuilder& Namespace(std::string_view dottedName) {
        type_.namespace_ = dottedName;
        return *this;
    }

    /// Marks `T` as an interface.
    TypeBuilder& Interface() {
        type_.isInterface_ = true;
        return *this;
    }

    template <class B>
    TypeBuilder& Base() {
        type_.AddParent({&TypeOf<B>(), &Upcast<B>, false});
        return *this;
    }

    template <class... Interfaces>
    TypeBuilder& Implements() {
        (type_.AddParent({&TypeOf<Interfaces>(), &Upcast<Interfaces>, true}), ...);
        return *this;
    }

    template <class F, class Owner, class... Ds>
    TypeBuilder& Field(const char* name, F Owner::*member, Ds... declarations) {
        using Pointer = F Owner::*;
        const auto locate = [](void* owner, const MemberPointer& pointer) -> void* {
            return &(static_cast<T*>(owner)->*pointer.As<Pointer>());
        };
        [[maybe_unused]] Engine::Field& field = type_.AddField(name, &TypeOf<F>, MemberPointer(member), locate);
        (field.declarations.Add(std::move(declarations)), ...);
        return *this;
    }

    /// Stored like any other; only code that lists fields can tell the difference.
    template <class F, class Owner, class... Ds>
    TypeBuilder& PrivateField(const char* name, F Owner::*member, Ds... declarations) {
        Field(name, member, std::move(declarations)...);
        type_.fields_.back().isPublic = false;
        return *this;
    }

    template <class Pointer>
    TypeBuilder& Method(const char* name, Pointer method) {
        using Parameters = decltype(Detail::ParametersOf(method));
        const auto call = [](void* owner, const MemberPointer& pointer, void* const* arguments) {
            return Parameters::Apply(arguments, [&](auto&... args) {
                const auto invoke = [&] { return (static_cast<T*>(owner)->*pointer.As<Pointer>())(args...); };
                if constexpr (std::is_void_v<decltype(invoke())>) {
                    invoke();
                    return Value();
                } else {
                    return Value::Of(invoke());
                }
            });
        };
        type_.methods_.push_back({name, &type_, Parameters::Types(), MemberPointer(method), call});
        return *this;
    }

    /// A public default constructor is known without this.
    template <class... Args>
    TypeBuilder& Constructor() {
        using Parameters = Detail::Parameters<Args...>;
        const auto call = [](void* const* arguments) {
            return Parameters::Apply(arguments, [](auto&... args) -> void* { return new T(args...); });
        };
        type_.constructors_.push_back({Parameters::Types(), call});
        type_.destroy_ = [](void* object) { delete static_cast<T*>(object); };
        return *this;
    }

    /// Attaches a declaration, which subclasses inherit.
    template <class D>
    TypeBuilder& Declare(D declaration) {
        type_.declarations_.Add(std::move(declaration));
        return *this;
    }

    /// A member function to call before the fields are written or copied from.
    template <auto Hook>
    TypeBuilder& BeforeWrite() {
        type_.beforeWrite_ = &CallHook<Hook>;
        return *this;
    }

    /// A member function to call after the fields are read or copied to. It may throw to refuse them.
    template <auto Hook>
    TypeBuilder& AfterRead() {
        type_.afterRead_ = &CallHook<Hook>;
        return *this;
    }

private:
    template <class B>
    static void* Upcast(void* object) {
        return static_cast<B*>(static_cast<T*>(object));
    }

    template <auto Hook>
    static void CallHook(void* object) {
        (static_cast<T*>(object)->*Hook)();
    }

    Type& type_;
};

/// Names an enumeration's values, in a function beside it: `void Describe(EnumBuilder<Status>& type)`.
template <class E>
class EnumBuilder {
public:
    explicit EnumBuilder(Type& type) : type_(type) {}

    EnumBuilder& Value(const char* name, E value) {
        type_.enumerators_.push_back({name, static_cast<std::int64_t>(value)});
        return *this;
    }

    /// For values that count up from 0.
    EnumBuilder& Values(std::initializer_list<const char*> names) {
        for (const char* name : names)
            Value(name, static_cast<E>(type_.enumerators_.size()));
        return *this;
    }

private:
    Type& type_;
};

/// Fills in a `Type` from what the compiler knows of `T` and from its description.
struct TypeFactory {
    template <class T>
    static void Build(Type& type) {
        TypeBuilder<T> builder(type);
        if constexpr (std::is_default_constructible_v<T>)
            builder.template Constructor<>();

        if constexpr (requires { T::Describe(builder); }) {
            T::Describe(builder);
        } else if constexpr (requires { Detail::DescribedBy(&T::Describe); }) {
            builder.template Base<std::remove_pointer_t<decltype(Detail::DescribedBy(&T::Describe))>>();
        } else if constexpr (std::is_enum_v<T>) {
            EnumBuilder<T> values(type);
            if constexpr (requires { Describe(values); })
                Describe(values);
        }
        if constexpr (std::is_base_of_v<Asset, T> && !std::is_same_v<Asset, T>) {
            if (!type.Is(TypeOf<Asset>()))
                builder.template Base<Asset>();
        }
        ChooseCodec<T>(type);
    }

    template <class T>
    static void ChooseCodec(Type& type) {
        if constexpr (requires { &Codec<T>::Write; }) {
            type.hasCodec_ = true;
            if constexpr (requires { Detail::AccessTo<T>.kind; })
                type.container_ = &Detail::AccessTo<T>;
            type.write_ = [](const Type&, const void* object, JsonWriter& writer) {
                Codec<T>::Write(*static_cast<const T*>(object), writer);
            };
            type.read_ = [](const Type&, void* object, JsonView json, ReadContext& context) {
                Codec<T>::Read(*static_cast<T*>(object), json, context);
            };
            type.copy_ = [](const Type&, void* to, const void* from, [[maybe_unused]] CopyContext& context) {
                if constexpr (requires { &Codec<T>::Copy; })
                    Codec<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), context);
                else
                    *static_cast<T*>(to) = *static_cast<const T*>(from);
            };
        } else if (requires { &T::Describe; } || !type.parents_.empty()) {
            type.write_ = &RecordCodec::Write;
            type.read_ = &RecordCodec::Read;
            type.copy_ = &RecordCodec::Copy;
        }
    }
};

template <class T>
const Type& TypeOf() {
    static const Type type(typeid(T), &TypeFactory::Build<T>);
    return type;
}

/// The described name of `value`, else its number.
template <class E>
requires std::is_enum_v<E> std::string EnumName(E value) {
    return TypeOf<E>().EnumeratorName(static_cast<std::int64_t>(value));
}

/// The value with exactly this described name.
template <class E>
requires std::is_enum_v<E> std::optional<E> ParseEnum(std::string_view name) {
    for (const Type::Enumerator& enumerator : TypeOf<E>().Enumerators()) {
        if (enumerator.name == name)
            return static_cast<E>(enumerator.value);
    }
    return std::nullopt;
}

} // namespace Engine
