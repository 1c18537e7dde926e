#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/reflection/TypeBuilder.h"

namespace QuenvarFramework {

/// On a field that holds module links: the service interface that they must implement.
struct LinkInterfaceFilterAttribute {
    template <class Interface>
    static LinkInterfaceFilterAttribute Of() {
        return {&TypeOf<Interface>()};
    }

    const Type* interfaceType;
};

// The rest is for editing tools; nothing reads it at run time.

struct LinkTypeFilterAttribute {
    const Type* type;
};

struct BundleTagAttribute {
    std::string tag;
};

/// Asks a generator for a link class to the type that carries it, and says how to name that.
class BaseGenerateLinkAttribute {
public:
    std::string rootFolder;

    std::string GetLinkName() const { return linkName_; }
    std::string GetDrawerName() const { return "LinkPropertyDrawer"; }
    std::string GetLinkTypeName(const Type& target) const {
        return linkName_ + (target.IsInterface() ? "ToInterface" : "To");
    }

protected:
    BaseGenerateLinkAttribute(std::string folder, std::string linkName)
        : rootFolder(std::move(folder)), linkName_(std::move(linkName)) {}

private:
    std::string linkName_;
};

struct GenerateLinkAttribute : BaseGenerateLinkAttribute {
    explicit GenerateLinkAttribute(std::string folder = {}) : BaseGenerateLinkAttribute(std::move(folder), "Link") {}
};

struct GenerateBundleLinkAttribute : BaseGenerateLinkAttribute {
    explicit GenerateBundleLinkAttribute(std::string folder = {})
        : BaseGenerateLinkAttribute(std::move(folder), "BundleLink") {}
};

} // namespace QuenvarFramework
