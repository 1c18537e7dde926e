/*
 * Keeps process-wide tables of type descriptions, by run-time type id and by name, behind a single
 * mutex. Remember fills the id table that Detail::FindType reads, while Add fills the name table
 * and the ordered list. The two are filled separately, so a type can be found by its id without
 * having been registered by name.
 */
#include "engine/reflection/TypeRegistry.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"

#include <map>
#include <mutex>
#include <set>
#include <typeindex>

namespace Engine {
namespace {

struct Tables {
    std::mutex mutex;
    std::map<std::type_index, const Type*> described;
    std::vector<const Type*> registered;
    std::multimap<std::string, const Type*, std::less<>> byName;
};

Tables& TheTables() {
    static Tables tables;
    return tables;
}

} // namespace

void TypeRegistry::Add(const Type& type, std::string_view library) {
    Tables& tables = TheTables();
    const std::lock_guard lock(tables.mutex);
    if (!type.library_.empty())
        return;
    // Set before the names are taken, since the qualified one depends on it. It also marks the
    // type, so that a second Add returns early.
    type.library_ = library;
    tables.registered.push_back(&type);
    // The set drops repeats: a type whose short and full names are equal would otherwise be
    // entered twice, and Find would call it ambiguous.
    for (const std::string& name : std::set{type.Name(), type.FullName(), type.QualifiedName()})
        tables.byName.emplace(name, &type);
}

const Type* TypeRegistry::Find(std::string_view name) {
    Tables& tables = TheTables();
    const std::lock_guard lock(tables.mutex);
    const auto [first, last] = tables.byName.equal_range(name);
    if (std::distance(first, last) > 1)
        throw Error(ErrorKind::AmbiguousMatch, Format("Several types are named \"{0}\"; use the full name", name));
    return first != last ? first->second : nullptr;
}

std::vector<const Type*> TypeRegistry::All() {
    Tables& tables = TheTables();
    const std::lock_guard lock(tables.mutex);
    return tables.registered;
}

void TypeRegistry::Remember(const std::type_info& id, const Type& type) {
    Tables& tables = TheTables();
    const std::lock_guard lock(tables.mutex);
    tables.described.emplace(id, &type);
}

const Type* Detail::FindType(const std::type_info& id) {
    Tables& tables = TheTables();
    const std::lock_guard lock(tables.mutex);
    const auto found = tables.described.find(id);
    return found != tables.described.end() ? found->second : nullptr;
}

} // namespace Engine
