#pragma once

#include "engine/reflection/Type.h"

namespace Engine {

/// The program's types by name. Each library lists its own in one function, which first calls those of the
/// libraries that it needs; calling it again changes nothing.
///
///     void RegisterWalletTypes() {
///         RegisterCoreTypes();
///         TypeRegistry::Add<WalletManager, WalletView>("QuenvarFramework.WalletManager");
///     }
class TypeRegistry {
public:
    template <class... Types>
    static void Add(std::string_view library) {
        (Add(TypeOf<Types>(), library), ...);
    }
    static void Add(const Type& type, std::string_view library);

    /// By short, full or library-qualified name. Null if no registered type has it; throws if several do.
    static const Type* Find(std::string_view name);

    /// In the order of registration.
    static std::vector<const Type*> All();

private:
    friend class Type;
    static void Remember(const std::type_info& id, const Type& type);
};

} // namespace Engine
