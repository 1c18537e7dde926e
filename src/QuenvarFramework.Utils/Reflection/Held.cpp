/*
 * Reads, copies and converts values whose type is known only at run time. Follow goes from a
 * pointer, an optional or a Value to what it holds, FieldAt from an object to a field, and
 * ConvertTo makes an argument for a call. They rest on CopyOut, which copies according to the
 * type, and on the lifetime, which makes Get return nothing once a borrowed object is gone.
 */
#include "QuenvarFramework.Utils/Reflection/Held.h"

#include "QuenvarFramework.Utils/Reflection/Scalar.h"
#include "engine/base/Format.h"
#include "engine/reflection/TypeBuilder.h"

namespace QuenvarFramework::Detail {
namespace {

using Kind = ContainerAccess::Kind;

bool IsContainer(const Type& type, Kind kind) {
    return type.Container() && type.Container()->kind == kind;
}

void CopyOver(Instance to, void* from) {
    const Type& type = *to.type;
    if (IsContainer(type, Kind::Shared)) {
        // The description would copy the target too.
        const Value target = type.Container()->share(from);
        // The target may be of a derived type, so its address is cast to the pointee type first,
        // while Share keeps the same owner. An empty source empties the destination.
        type.Container()->reset(to.object, target ? target.Share(target.Get().CastTo(*PointeeOf(type))) : nullptr);
    } else {
        CopyContext context;
        type.Copy(to.object, from, context);
    }
}

} // namespace

const Type& RootType() {
    return TypeOf<Value>();
}

const Type* PointeeOf(const Type& type) {
    return type.Container() && type.Container()->reset ? type.Container()->element() : nullptr;
}

Value CopyOut(Instance element) {
    if (const Scalar* scalar = Scalar::Of(*element.type))
        return scalar->copy(element.object);
    if (*element.type == RootType())
        return Value::Of(*static_cast<Value*>(element.object));
    Value copy = element.type->Create();
    CopyOver(copy.Get(), element.object);
    return copy;
}

void Assign(Instance to, void* from) {
    if (*to.type == RootType())
        *static_cast<Value*>(to.object) = *static_cast<Value*>(from);
    else // By way of a copy: `from` may be `to`, or lie within it.
        CopyOver(to, CopyOut({from, to.type}).Get().object);
}

const Type& Held::RuntimeType() const {
    return Get() ? *value.Get().type : RootType();
}

Held Held::FieldAt(Instance field) const {
    if (Scalar::Of(*field.type) || (field.type->HasCodec() && !field.type->Container()))
        return {CopyOut(field)};
    // Shares ownership with the whole object and refers to the field in place, so a change made
    // through the result reaches the object.
    return {{value.Share(field.object), *field.type}, lifetime};
}

std::optional<Held> Held::Follow() const {
    const auto [object, type] = Get().Get();
    if (!object)
        return std::nullopt;
    if (*type == RootType())
        return Held{*static_cast<Value*>(object)};

    // From here on, an empty pointer or optional gives an empty Held, while nullopt means that the
    // type is none that can be followed.
    const ContainerAccess* access = type->Container();
    if (IsContainer(*type, Kind::Shared))
        return Held{access->share(object)};
    if (IsContainer(*type, Kind::Optional))
        return Held{access->count(object) > 0 ? CopyOut({access->at(object, 0), access->element()}) : Value()};
    if (!IsContainer(*type, Kind::Weak))
        return std::nullopt;
    const Object* target = access->object(object);
    if (!target)
        return Held{};
    const Instance borrowed = InstanceOf(*target);
    // The Value over the borrowed object owns nothing; the lifetime tells when it is over, and the
    // copy of the weak pointer becomes the handle.
    return Held{{Value().Share(borrowed.object), *borrowed.type}, target->GetLifetime(), CopyOut({object, type})};
}

Value Held::ConvertTo(const Type& parameter) const {
    Value argument = Get();
    if (parameter == RootType()) {
        if (argument && IsBorrowed())
            argument = handle ? handle : CopyOut(argument.Get());
        return Value::Of(argument);
    }
    if (argument && RuntimeType().Is(parameter))
        return argument;

    const Scalar* from = Scalar::Of(argument);
    if (const Scalar* to = Scalar::Of(parameter); from && to && from->WidensTo(*to))
        return to->make(from->read(argument.Get().object));

    const ContainerAccess* access = parameter.Container();
    if (!access || !access->reset || (argument && !access->element()))
        throw Error(ErrorKind::InvalidArgument, Format("Expected a {0}, found {1}", parameter.Name(),
                                                       argument ? "a " + RuntimeType().Name() : "nothing"));
    Value pointer = parameter.Create();
    // Nothing becomes an empty pointer or optional; for a plain int it has already thrown above.
    if (!argument)
        return pointer;
    if (access->kind == Kind::Shared && IsBorrowed())
        throw Error(ErrorKind::InvalidArgument, Format("A borrowed {0} cannot be shared", RuntimeType().Name()));

    const Type& element = *access->element();
    // The recursion lets widening and wrapping combine: an int 3 for an optional double becomes
    // 3.0 here and is then stored in the optional.
    const Value target = ConvertTo(element);
    void* address = target.Get().CastTo(element);
    access->reset(pointer.Get().object, target.Share(address));
    if (access->kind == Kind::Optional)
        Assign({access->at(pointer.Get().object, 0), &element}, address);
    return pointer;
}

} // namespace QuenvarFramework::Detail
