#pragma once

#include "QuenvarFramework.Utils/Reflection/Held.h"
#include "engine/reflection/RuntimeMembers.h"

namespace QuenvarFramework::Detail {

/// The members of a kind that `flag` admits, the type's own before the inherited ones. Stored fields, plain methods
/// and the "Count" and "Item" of a list or a map come in the same form as the declared ones.
std::vector<RuntimeMember> FindMembers(const Type& type, RuntimeMember::Kind kind, std::string_view name, int flag);

/// Whether each argument counts as its parameter's type, as far as both lists go.
bool IsInvokable(const std::vector<TypeGetter>& parameters, std::span<const Held> arguments);

/// The first of the methods that is invokable and no instantiation of a template, or null. One that takes as many
/// arguments as there are comes before one that can only fail.
const RuntimeMember* ChooseMethod(const std::vector<RuntimeMember>& methods, std::span<const Held> arguments);

/// Whether there is one argument for each parameter, of its type or, with `widen`, a narrower number.
bool Takes(const std::vector<TypeGetter>& parameters, std::span<const Held> arguments, bool widen);

/// The arguments, each of its parameter's type. Throws if they do not fit.
std::vector<Value> Convert(const std::vector<TypeGetter>& parameters, std::span<const Held> arguments);

Held Invoke(const Operation& operation, const Held& target, std::span<const Held> arguments = {});

} // namespace QuenvarFramework::Detail
