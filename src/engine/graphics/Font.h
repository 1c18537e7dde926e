#pragma once

#include "engine/base/Asset.h"

namespace Engine {

template <class T>
class TypeBuilder;

/// A typeface installed on the system. A character that it lacks comes from another installed one, and so does every
/// character if the family is missing.
class Font : public Asset {
public:
    /// What a text without a font is set in.
    static constexpr const char* DefaultFamily = "Lato";

    std::string family = DefaultFamily;

    static void Describe(TypeBuilder<Font>& type);
};

} // namespace Engine
