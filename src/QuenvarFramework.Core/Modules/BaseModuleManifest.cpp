/*
 * Finds a manifest's module links by reflection over its fields and creates modules from them. The
 * list of links and the lookup by interface both go through GetModuleFields, so they see the same
 * fields in the same order. A link that yields no module is logged, while an interface without a
 * link throws.
 */
#include "QuenvarFramework.Core/Modules/BaseModuleManifest.h"

#include "QuenvarFramework.Core/Modules/RuntimeModuleFactory.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"

namespace QuenvarFramework {

void BaseModuleManifest::Describe(TypeBuilder<BaseModuleManifest>& type) {
    type.Base<Asset>();
}

void ModuleManifestLink::Describe(TypeBuilder<ModuleManifestLink>& type) {
    type.Base<Link>().Declare(LinkFolderAttribute{"Configs"});
}

std::vector<BaseModuleManifest::ModuleField> BaseModuleManifest::GetModuleFields() const {
    std::vector<ModuleField> found;
    const Instance self = InstanceOf(*this);
    for (const Field& field : self.type->Fields()) {
        // The exact type check is what permits the static_cast below; a public link field is
        // passed over.
        if (field.isPublic || field.type() != TypeOf<ModuleLink>())
            continue;
        if (const auto& link = *static_cast<const ModuleLink*>(field.Address(self.object)); link.HasImplementation())
            found.push_back({link, &field});
    }
    return found;
}

std::vector<ModuleLink> BaseModuleManifest::GetModuleLinks() const {
    std::vector<ModuleLink> links;
    // These links are copies, so moving them out leaves the manifest's own fields as they were.
    for (ModuleField& field : GetModuleFields())
        links.push_back(std::move(field.moduleLink));
    return links;
}

CreatedModule<> BaseModuleManifest::CreateModule(const ModuleLink& moduleLink) {
    // An empty link goes straight to the runtime factory, which is also the second try when a link
    // yields nothing.
    CreatedModule<> created = moduleLink ? moduleLink.CreateModule() : CreatedModule<>();
    if (!created)
        created = RuntimeModuleFactory().CreateModule(moduleLink);
    if (!created)
        Log::Error(Format("Cannot find any implementation of type <b>{0}</b>!", moduleLink));
    return created;
}

CreatedModule<> BaseModuleManifest::CreateModuleFor(const Type& interfaceType) {
    for (const auto& [link, field] : GetModuleFields()) {
        const auto* filter = field->declarations.Find<LinkInterfaceFilterAttribute>();
        // The interface must be the very one declared, not a base of it, and the first matching
        // field wins.
        if (filter && *filter->interfaceType == interfaceType)
            return CreateModule(link);
    }
    throw Error(ErrorKind::NotFound, Format("The manifest has no link for {0}", interfaceType.Name()));
}

} // namespace QuenvarFramework
