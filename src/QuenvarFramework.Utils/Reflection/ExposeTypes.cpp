/*
 * Looks types up by name or by their generic parts, and tells whether one type counts as another.
 * Both lookups scan TypeRegistry, and the one by name first adds the scalars and the wrapper's own
 * types to it. PartsOf takes an instantiation apart, which serves both the lookup by parts and the
 * test in Is.
 */
#include "QuenvarFramework.Utils/Reflection/Expose.h"

#include "QuenvarFramework.Utils/Reflection/Held.h"
#include "QuenvarFramework.Utils/Reflection/Scalar.h"
#include "engine/base/Format.h"
#include "engine/reflection/RuntimeMembers.h"

#include <algorithm>

namespace QuenvarFramework {
namespace {

constexpr std::string_view OwnLibrary = "QuenvarFramework.Utils";
constexpr std::string_view StandardLibrary = "Standard";

/// The template that `type` is an instantiation of, then its arguments; nothing for any other type.
Expose::Types PartsOf(const Type& type) {
    // A list names its element through its container access, so it needs no Instantiation entry;
    // std::vector<int> gives Generic<std::vector>, then int.
    if (const ContainerAccess* access = type.Container(); access && access->kind == ContainerAccess::Kind::List)
        return {&TypeOf<Generic<std::vector>>(), access->element()};
    Expose::Types parts;
    if (const auto* instantiation = type.OwnDeclarations().Find<Instantiation>()) {
        parts.push_back(&instantiation->definition());
        for (const TypeGetter argument : instantiation->arguments)
            parts.push_back(&argument());
    }
    return parts;
}

[[noreturn]] void ThrowBadTypes(const char* message) {
    throw Error(ErrorKind::InvalidArgument, Format("{0} (Parameter 'genericTypes')", message));
}

/// Registered here, on first use, so that a program that looks no type up links nothing of the wrapper.
void RegisterOwnTypes() {
    for (const Detail::Scalar& scalar : Detail::Scalar::All())
        TypeRegistry::Add(*scalar.type, StandardLibrary);
    TypeRegistry::Add<Value, Generic<std::vector>>(StandardLibrary);
    TypeRegistry::Add<Expose>(OwnLibrary);
}

} // namespace

const Type* Expose::GetType(std::string_view name) {
    RegisterOwnTypes();
    const Types all = TypeRegistry::All();
    // The wrapper's library comes before the standard one, and a full name found in either wins at
    // once, even if other libraries have a type of that name.
    for (const std::string_view library : {OwnLibrary, StandardLibrary}) {
        for (const Engine::Type* type : all) {
            if (type->Library() == library && type->FullName() == name)
                return type;
        }
    }

    // A type outside any namespace answers to the name twice, and so is found only by its qualified name.
    const Engine::Type* found = nullptr;
    int uses = 0;
    for (const Engine::Type* type : all) {
        if (type->QualifiedName() == name)
            return type;
        // Two types named Button in different namespaces make two uses of Button and end in the
        // error, while a full name that just one type answers to makes one use. With no use at all
        // the result is null.
        const int own = (type->Name() == name) + (type->FullName() == name);
        uses += own;
        found = own > 0 ? type : found;
    }
    if (uses > 1) {
        throw Error(ErrorKind::AmbiguousMatch,
                    Format("Type '{0}' is ambigous. Use full name or assembly qualified name.", name));
    }
    return found;
}

const Type* Expose::GetType(const Types& types) {
    if (types.empty() || std::ranges::count(types, nullptr) > 0)
        ThrowBadTypes("Requires one or more Type objects");
    const bool isDefinition = types.front()->FindDeclaration<GenericDefinition>() != nullptr;
    if (types.size() == 1) {
        if (isDefinition)
            ThrowBadTypes("Missing generic type parameter");
        return types.front();
    }
    if (!isDefinition)
        ThrowBadTypes("Missing generic type definition");

    for (const Engine::Type* type : TypeRegistry::All()) {
        // The parts have to agree in number and order, and are compared as pointers.
        if (PartsOf(*type) == types)
            return type;
    }
    throw Error(ErrorKind::NotSupported,
                Format("No instantiation of {0} for these types is registered.", types.front()->FullName()));
}

bool Expose::Is(const Engine::Type* actual, const Engine::Type* expected) {
    if (!actual || !expected)
        return false;
    // Only the expected type is unwrapped: an int counts as an optional int, but an optional int
    // does not count as an int. A type that is no pointer has a null pointee, which the check
    // above turns into false.
    if (*actual == *expected || *expected == Detail::RootType() || Is(actual, Detail::PointeeOf(*expected)))
        return true;
    if (const Types parts = PartsOf(*actual); !parts.empty() && parts.front() == expected)
        return true;
    return std::ranges::any_of(actual->Parents(), [&](const auto& parent) { return Is(parent.type, expected); });
}

} // namespace QuenvarFramework
