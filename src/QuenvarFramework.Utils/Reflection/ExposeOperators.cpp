/*
 * Gives wrappers text, hashes, equality, order, addition and subtraction. Each operation is a
 * chain of fallbacks, mostly through Attempt, which turns an exception into "no answer" so that
 * the next step can try. The steps draw on decimals, methods that the type describes, scalars and
 * the stored form, and their order decides the result when several would apply. Numbers meet as
 * Decimal, read from their text, which is what makes different number types comparable.
 */
#include "QuenvarFramework.Utils/Reflection/Expose.h"

#include "QuenvarFramework.Utils/Reflection/MemberLookup.h"
#include "QuenvarFramework.Utils/Reflection/Scalar.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/reflection/Json.h"

namespace QuenvarFramework {
namespace {

using Detail::Scalar;

/// One step of a chain of fallbacks: what fails gives no answer.
template <class Step>
auto Attempt(Step step) -> std::optional<decltype(step())> {
    // Only exceptions derived from std::exception are caught. A step that returns an Expose
    // without a wrapper has still answered, so the chain ends there.
    try {
        return step();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Value throws if the result is no wrapper, which inside Attempt counts as no answer.
template <class T>
T Read(const Expose& result) {
    return result.Value().As<T>();
}

/// The stored form of a plain value that is no scalar, such as an enumerator, a vector or a colour.
std::optional<std::string> StoredForm(const Value& value) {
    const Type& type = *value.Get().type;
    // The value must not be empty. Containers are left out even if they have a codec, so lists and
    // maps fall through to their type name as text and to their address for equality and hash.
    return type.HasCodec() && !type.Container() ? std::optional(ToJson(value.Get())) : std::nullopt;
}

// Goes by the stored form alone: one that reads as 3 gives 3, one that is a JSON object gives
// nothing.
std::optional<std::int64_t> EnumeratorOf(const Value& value) {
    return ParseInt64(StoredForm(value).value_or(""));
}

bool IsText(const Value& value) {
    return value && *value.Get().type == TypeOf<std::string>();
}

// An empty value passes. What fails is an operand such as Add returns when nothing applies, so a
// sum without a result throws once it is used in another sum.
void RequireBoth(const Expose& l, const Expose& r) {
    if (!l || !r)
        throw Error(ErrorKind::NullReference, "An operand is no wrapper");
}

} // namespace

bool Expose::HoldsNumber(const Expose& v) {
    const Scalar* scalar = Scalar::Of(v.Contents().Get());
    return scalar && scalar->kind != Scalar::Kind::Other;
}

// Only the held type counts, so the text "12" is refused although it would parse. The wanted type
// serves the message alone.
std::string Expose::NumberText(const Expose& v, const Engine::Type& wanted) {
    if (HoldsNumber(v))
        return ValueText(v);
    const Detail::Held contents = v.Contents();
    throw Error(ErrorKind::InvalidCast, Format("{0} ({1}) can not cast to {2}.", contents.Get() ? ValueText(v) : "null",
                                               contents.RuntimeType().FullName(), wanted.FullName()));
}

Decimal Expose::ReadDecimal(const Expose& v) {
    return Decimal::Parse(NumberText(v, TypeOf<Decimal>()));
}

int Expose::ReadInt(const Expose& v) {
    const std::string text = NumberText(v, TypeOf<int>());
    if (const std::optional<int> number = ParseInt(text))
        return *number;
    // Tells two failures apart: 3000000000 is a whole number above 2147483647 and gives Overflow,
    // while 2.5 is no whole number and gives Format.
    throw Error(BigInteger::Parse(text) ? ErrorKind::Overflow : ErrorKind::Format,
                Format("\"{0}\" is no 32-bit integer.", text));
}

std::string Expose::ValueText(const Expose& v) {
    const Engine::Value value = v.Contents().Get();
    if (!value)
        return "";
    if (const Scalar* scalar = Scalar::Of(value))
        return scalar->text(value.Get().object);
    // A described ToString comes before the enumerator name and the stored form, so a type can
    // override both.
    if (const Expose text = v.AskValue("ToString"))
        return Read<std::string>(text);
    if (const std::optional<std::int64_t> enumerator = EnumeratorOf(value))
        return value.Get().type->EnumeratorName(*enumerator);
    return StoredForm(value).value_or(value.Get().type->FullName());
}

std::string Expose::ToString() const {
    if (Value())
        return ValueText(*this);
    // Without a value the type speaks for itself, as in a wrapper from FromType. ValueText gives
    // an empty text in that case, which is what joining texts needs.
    return Type() ? Type()->FullName() : "null";
}

std::size_t Expose::GetHashCode() const {
    const Engine::Value value = Value();
    if (!value)
        return 0;
    if (const Scalar* scalar = Scalar::Of(value))
        return scalar->hash(value.Get().object);
    // The method's answer is a wrapper again, so its own hash is taken, whatever number type it
    // has.
    if (const Expose hash = AskValue("GetHashCode"))
        return hash.GetHashCode();
    // Mirrors the end of AreEqual: stored form where there is one, else the address. Change both
    // together, or equal values may get different hashes.
    const std::optional<std::string> stored = StoredForm(value);
    return stored ? std::hash<std::string>()(*stored) : std::hash<void*>()(value.Get().object);
}

bool Expose::AreEqual(const Expose& l, const Expose& r, bool bothAreWrappers) {
    const Engine::Value left = l.Contents().Get();
    const Engine::Value right = r.Contents().Get();
    if (bothAreWrappers && !left)
        return !right;
    if (const auto answer = Attempt([&] { return Read<bool>(l.Call("op_Equality", r)); }))
        return *answer;
    // Answers only if both sides are numbers, as ReadDecimal throws otherwise. An int 5 and a
    // Decimal 5.0 are equal here.
    if (const auto answer = Attempt([&] { return ReadDecimal(l) == ReadDecimal(r); }))
        return *answer;
    if (const auto answer = Attempt([&] { return Read<bool>(l.Call("Equals", r)); }))
        return *answer;

    // An empty left side gets this far only if the right one was given as a plain value; two
    // wrappers were settled at the top.
    if (!left)
        return !right;
    // Unlike the call above, this goes by the held value's type instead of Type and Flag, and what
    // it throws reaches the caller.
    if (const Expose answer = l.AskValue("Equals", {r}))
        return Read<bool>(answer);
    // From here on both sides have the same type, which the scalar comparison relies on when it
    // gets two bare objects.
    if (!right || left.Get().type != right.Get().type)
        return false;
    if (const Scalar* scalar = Scalar::Of(left))
        return scalar->compare(left.Get().object, right.Get().object) == 0;
    const std::optional<std::string> stored = StoredForm(left);
    return stored ? stored == StoredForm(right) : left.Get().object == right.Get().object;
}

int Expose::CompareValues(const Expose& l, const Expose& r) {
    const Engine::Value left = l.Contents().Get();
    const Engine::Value right = r.Contents().Get();
    // An empty value sorts before any other: empty against 7 is 0 - 1 = -1, and two empty ones
    // give 0.
    if (!left || !right)
        return static_cast<bool>(left) - static_cast<bool>(right);

    const Engine::Type& type = *left.Get().type;
    if (const Scalar* scalar = Scalar::Of(type))
        return scalar->compare(left.Get().object, right.Get().CastTo(type));
    if (const std::optional<std::int64_t> own = EnumeratorOf(left)) {
        // The result is dropped. The call is there to refuse a value that does not cast to the
        // left type, since EnumeratorOf would accept an enumerator of any type.
        right.Get().CastTo(type);
        return (own > EnumeratorOf(right)) - (own < EnumeratorOf(right));
    }
    const auto comparisons = Detail::FindMembers(type, RuntimeMember::Kind::Method, "CompareTo", k_InstanceMemberFlags);
    if (comparisons.empty())
        return -1;
    // If none takes the other value, the first says why.
    const std::vector<Detail::Held> other{r.Contents()};
    const RuntimeMember* fitting = Detail::ChooseMethod(comparisons, other);
    return Read<int>(Wrap(Detail::Invoke((fitting ? *fitting : comparisons.front()).invoke, l.Contents(), other)));
}

// Looks among the static members of the left wrapper's Type and passes both operands as arguments.
// If that type is null, FromType gives no wrapper and the call throws, which the callers catch.
Expose Expose::CallOperator(std::string_view name, const Expose& l, const Expose& r) {
    return FromType(l.Type()).Call(name, l, r);
}

// The operators put the wrapper first and turn the direction to match: 5 > w arrives as w, 5 and
// -1, and asks w's type for "op_LessThan".
bool Expose::Exceeds(const Expose& l, const Expose& r, int direction) {
    RequireBoth(l, r);
    const char* name = direction > 0 ? "op_GreaterThan" : "op_LessThan";
    if (const auto answer = Attempt([&] { return Read<bool>(CallOperator(name, l, r)); }))
        return *answer;
    const auto decimals = Attempt([&] { return ReadDecimal(l) <=> ReadDecimal(r); });
    const std::strong_ordering order = decimals ? *decimals : CompareValues(l, r) <=> 0;
    return direction > 0 ? order > 0 : order < 0;
}

Expose Expose::Add(const Expose& l, const Expose& r) {
    RequireBoth(l, r);
    // Numbers never reach "op_Addition". A sum too large for Decimal throws inside Attempt and so
    // gives no wrapper.
    if (HoldsNumber(l) && HoldsNumber(r))
        return Attempt([&] { return FromObject(ReadDecimal(l) + ReadDecimal(r)); }).value_or(Expose());
    if (const auto sum = Attempt([&] { return CallOperator("op_Addition", l, r); }))
        return *sum;
    if (!IsText(l.Value()) && !IsText(r.Value()))
        return {};
    // One text is enough: 5 and "a" give "5a", and an empty value adds nothing.
    return Attempt([&] { return FromObject(ValueText(l) + ValueText(r)); }).value_or(Expose());
}

Expose Expose::Subtract(const Expose& l, const Expose& r) {
    RequireBoth(l, r);
    // The operator comes before the decimals here, the other way round from Add. If both fail, the
    // caller gets no wrapper instead of an exception.
    if (const auto difference = Attempt([&] { return CallOperator("op_Subtraction", l, r); }))
        return *difference;
    return Attempt([&] { return FromObject(ReadDecimal(l) - ReadDecimal(r)); }).value_or(Expose());
}

} // namespace QuenvarFramework
