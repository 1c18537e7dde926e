#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "QuenvarFramework.Utils/Reflection/Decimal.h"
#include "engine/reflection/TypeBuilder.h"

namespace QuenvarFramework {

class Expose;

namespace Detail {

struct Held;

template <class T>
concept Wrapper = std::is_class_v<T> && std::is_convertible_v<const T&, Expose>;

template <class Key>
concept TextKey = std::is_convertible_v<const Key&, std::string_view> && !std::is_null_pointer_v<Key>;

template <class L, class R>
concept WrapperOperands = Wrapper<L> || Wrapper<R>;

} // namespace Detail

/// Reaches the described members of an object or a type by name, and wraps every result again. For the main thread.
///
///     const Expose quest = Expose::FromObject(config);
///     quest["reward"] = Expose::ToInt(quest["reward"] + 5);
///     for (const Expose& id : quest.Get("questsToUnlock")) { ... }
///
/// Copies are the same wrapper. A default-made one is no wrapper at all, which is not the same as one of an empty
/// value; using it throws, as does every other failure. Arguments, keys and values may be plain or wrapped.
///
/// A `std::shared_ptr` is wrapped as the object that it shares, a `Ref` as the object that it points to until that is
/// destroyed, and anything else as a copy. A record or a list in a field is reached in place; an element that a list,
/// a map or an optional holds by value is read as a copy, and has to be written back.
class Expose {
public:
    using Arguments = std::vector<Expose>;
    using Types = std::vector<const Engine::Type*>;

    class Indexed;
    class Iterator;

    /// The bits of `Flag`, which say what a lookup by name finds.
    enum Lookup { Instance = 4, Static = 8, Public = 16, NonPublic = 32, BaseStatics = 64 };
    static constexpr int k_InstanceMemberFlags = Instance | Public | NonPublic | BaseStatics;
    static constexpr int k_StaticMemberFlags = Static | Public | NonPublic | BaseStatics;

    static void Describe(TypeBuilder<Expose>& type);

    Expose() = default;

    /// A wrapper comes back as it is. The type of nothing, as of a parameter that takes anything, is `Engine::Value`.
    template <class T>
    static Expose FromObject(T value) {
        if constexpr (Detail::Wrapper<T>)
            return value;
        else if constexpr (std::is_null_pointer_v<T>)
            return FromValue({});
        else if constexpr (std::is_convertible_v<T, const char*>)
            return value ? FromObject(std::string(value)) : FromValue({});
        else if constexpr (std::is_same_v<T, std::string_view>)
            return FromObject(std::string(value));
        else if constexpr (std::is_pointer_v<T>)
            return FromObject(Ref(value));
        else
            return FromValue(Engine::Value::Of(std::move(value)));
    }

    template <class T>
    static Expose FromObject(Ref<T> object) {
        TypeOf<std::remove_const_t<T>>(); // A `Ref` does not describe its target.
        return FromValue(Engine::Value::Of(std::move(object)));
    }

    /// For static members and `New`. No type gives no wrapper.
    static Expose FromType(const Engine::Type* type, const Types& genericTypes = {});

    /// Several keys, or the arguments of a call.
    template <class... Args>
    static Arguments Pack(const Args&... args) {
        return {FromObject(args)...};
    }

    explicit operator bool() const { return state_ != nullptr; }
    bool IsSameAs(const Expose& other) const { return state_ == other.state_; }

    const Engine::Type* Type() const;
    void SetType(const Engine::Type* type) const;

    /// Do not keep the value of an object that was reached through a `Ref`: only the wrapper knows when that is gone.
    Engine::Value Value() const;
    template <class T>
    void SetValue(const T& value) const {
        Adopt(FromObject(value));
    }

    int Flag() const;
    void SetFlag(int flag) const;

    /// Null for an empty value. Throws if the value is no `T`.
    template <class T>
    std::shared_ptr<T> As() const {
        const Engine::Value value = Value();
        return value ? value.Share<T>() : nullptr;
    }

    template <class... Args>
    Expose New(const Args&... args) const {
        return Construct(Pack(args...));
    }

    /// A text names a property, else a field, else it is a key. Any other key goes to the indexer.
    template <class Key>
    Expose Get(const Key& key) const {
        if constexpr (Detail::TextKey<Key>)
            return GetMember(std::string(key));
        else
            return Get(Pack(key));
    }
    Expose Get(const Arguments& keys) const;

    /// A number is widened to the member's type, never narrowed.
    template <class Key, class T>
    void Set(const Key& key, const T& value) const {
        if constexpr (Detail::TextKey<Key>)
            SetMember(std::string(key), FromObject(value));
        else if constexpr (std::is_same_v<Key, Arguments>)
            SetIndexed(key, FromObject(value));
        else
            SetIndexed(Pack(key), FromObject(value));
    }

    /// `Get` or `Set`, as the result is read or assigned to.
    template <class Key>
    Indexed operator[](const Key& key) const;

    /// Calls a method, else the callables in a field, else a static method with the value as its first argument.
    /// With type arguments it is the next form.
    template <class... Generic, class... Args>
    Expose Call(std::string_view methodName, const Args&... args) const {
        if constexpr (sizeof...(Generic) == 0)
            return CallMethod(methodName, Pack(args...));
        else
            return CallGeneric({&TypeOf<Generic>()...}, methodName, Pack(args...));
    }

    /// Tries the described instantiations for `genericTypes` in turn, and drops what they throw.
    template <class... Args>
    Expose Call(const Types& genericTypes, std::string_view methodName, const Args&... args) const {
        return CallGeneric(genericTypes, methodName, Pack(args...));
    }

    /// A registered type by its short, full or qualified name; null if there is none. Throws if there are several.
    static const Engine::Type* GetType(std::string_view name);

    /// The registered instantiation of the first type for the others; a single plain type is itself.
    static const Engine::Type* GetType(const Types& types);
    template <class... Names>
    static const Engine::Type* GetType(std::string_view definition, std::string_view argument, const Names&... more) {
        return GetType(Types{GetType(definition), GetType(argument), GetType(more)...});
    }

    /// Whether an `actual` can stand for an `expected`. A class template stands for all of its instantiations.
    static bool Is(const Engine::Type* actual, const Engine::Type* expected);

    /// The elements of a list, the entries of a map (each with a "Key" and a "Value"), or those of what the value's
    /// method "GetEnumerator" returns, as they are now. Anything else has none.
    Arguments GetEnumerator() const;
    Iterator begin() const;
    std::default_sentinel_t end() const { return {}; }

    /// Integers, floats and `Decimal`. The conversions go through the number's text, and throw if that does not parse.
    static bool IsNumber(const auto& v) { return HoldsNumber(FromObject(v)); }
    static Decimal ToDecimal(const auto& v) { return ReadDecimal(FromObject(v)); }
    static int ToInt(const auto& v) { return ReadInt(FromObject(v)); }

    /// Numbers are equal across types. Other values are asked ("op_Equality", "Equals"), or must be the same object.
    template <class T>
    static bool Equals(const Expose& left, const T& right) {
        return AreEqual(left, FromObject(right), Detail::Wrapper<T>);
    }
    bool Equals(const auto& other) const { return Equals(*this, other); }

    /// These ask the value's methods of the same names, and "CompareTo". What cannot be compared comes first.
    std::size_t GetHashCode() const;
    std::string ToString() const;
    static int Compare(const Expose& left, const auto& right) { return Compare_Impl(left, right); }
    static int Compare_Impl(const auto& lv, const auto& rv) { return CompareValues(FromObject(lv), FromObject(rv)); }

    template <class L, class R>
    requires Detail::WrapperOperands<L, R>
    friend bool operator==(const L& l, const R& r) {
        if constexpr (Detail::Wrapper<L>)
            return Equals(l, r);
        else
            return Equals(r, l);
    }

    /// The wrapper's type is asked first ("op_GreaterThan", "op_LessThan"), then decimals compare, then `Compare`.
    template <class L, class R>
    requires Detail::WrapperOperands<L, R>
    friend bool operator>(const L& l, const R& r) {
        return Detail::Wrapper<L> ? Exceeds(FromObject(l), FromObject(r), 1)
                                  : Exceeds(FromObject(r), FromObject(l), -1);
    }
    template <class L, class R>
    requires Detail::WrapperOperands<L, R>
    friend bool operator<(const L& l, const R& r) {
        return Detail::Wrapper<L> ? Exceeds(FromObject(l), FromObject(r), -1)
                                  : Exceeds(FromObject(r), FromObject(l), 1);
    }
    template <class L, class R>
    requires Detail::WrapperOperands<L, R>
    friend bool operator>=(const L& l, const R& r) { return !(l < r); }
    template <class L, class R>
    requires Detail::WrapperOperands<L, R>
    friend bool operator<=(const L& l, const R& r) { return !(l > r); }

    /// Numbers give a `Decimal`, texts are joined, and other types are asked ("op_Addition", "op_Subtraction").
    /// If nothing applies there is no wrapper.
    template <class L, class R>
    requires Detail::WrapperOperands<L, R>
    friend Expose operator+(const L& l, const R& r) { return Add(FromObject(l), FromObject(r)); }
    template <class L, class R>
    requires Detail::WrapperOperands<L, R>
    friend Expose operator-(const L& l, const R& r) { return Subtract(FromObject(l), FromObject(r)); }

private:
    struct State;

    static Expose FromValue(Engine::Value value);
    static Expose Wrap(Detail::Held held);
    static std::vector<Detail::Held> Unwrap(const Arguments& arguments);

    State& Self() const;
    const Engine::Type& RequireType() const;

    /// Empty also if there is no wrapper.
    Detail::Held Contents() const;
    void Adopt(const Expose& value) const;

    Expose Construct(const Arguments& arguments) const;
    Expose GetMember(const std::string& memberName) const;
    void SetMember(const std::string& memberName, const Expose& value) const;
    void SetIndexed(const Arguments& keys, const Expose& value) const;
    Expose CallMethod(std::string_view methodName, const Arguments& arguments) const;
    Expose CallGeneric(const Types& genericTypes, std::string_view methodName, const Arguments& arguments) const;

    /// The result of the value's own method, whatever `Type` and `Flag` say; no wrapper if it has no such method.
    Expose AskValue(std::string_view methodName, const Arguments& arguments = {}) const;

    static bool HoldsNumber(const Expose& v);
    static Decimal ReadDecimal(const Expose& v);
    static int ReadInt(const Expose& v);
    static std::string NumberText(const Expose& v, const Engine::Type& wanted);
    static std::string ValueText(const Expose& v);
    static bool AreEqual(const Expose& l, const Expose& r, bool bothAreWrappers);
    static int CompareValues(const Expose& l, const Expose& r);
    static Expose CallOperator(std::string_view name, const Expose& l, const Expose& r);

    /// Whether `l` is greater (`direction` 1) or less (-1) than `r`.
    static bool Exceeds(const Expose& l, const Expose& r, int direction);
    static Expose Add(const Expose& l, const Expose& r);
    static Expose Subtract(const Expose& l, const Expose& r);

    std::shared_ptr<State> state_;
};

/// A member or an element that has been named, but not yet read or written.
class Expose::Indexed {
public:
    Indexed(const Indexed&) = default;

    operator Expose() const { return get_(); }
    Indexed operator[](const auto& key) const { return get_()[key]; }

    void operator=(const auto& value) const { set_(FromObject(value)); }
    void operator=(const Indexed& value) const { set_(value); }

private:
    friend class Expose;

    Indexed(Delegate<Expose()> get, Action<const Expose&> set) : get_(std::move(get)), set_(std::move(set)) {}

    Delegate<Expose()> get_;
    Action<const Expose&> set_;
};

template <class Key>
Expose::Indexed Expose::operator[](const Key& key) const {
    const std::conditional_t<Detail::TextKey<Key>, std::string, Key> kept(key);
    return {[self = *this, kept] { return self.Get(kept); },
            [self = *this, kept](const Expose& value) { self.Set(kept, value); }};
}

class Expose::Iterator {
public:
    explicit Iterator(Arguments elements) : elements_(std::move(elements)) {}

    const Expose& operator*() const { return elements_[next_]; }
    void operator++() { ++next_; }
    bool operator==(std::default_sentinel_t) const { return next_ == elements_.size(); }

private:
    Arguments elements_;
    std::size_t next_ = 0;
};

} // namespace QuenvarFramework
