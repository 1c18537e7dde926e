/*
 * Stores a module's types as names and leads from them to a living module. Creation resolves the
 * names in the type registry, then clones the template or passes the link to the runtime factory.
 * FindModule instead asks the running application for the module that belongs to the link. Names
 * are resolved anew at each call, while a found module is kept.
 */
#include "QuenvarFramework.Core/Modules/ModuleLink.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Modules/RuntimeModuleFactory.h"

namespace QuenvarFramework {
namespace {

const Type* Resolve(const std::string& name) {
    try {
        return TypeRegistry::Find(name);
    } catch (const Error&) {
        // Several types have the name. A host's own must not hide the core's.
        for (const Type* type : TypeRegistry::All()) {
            // Of two types named "Timer", the one from ModuleLink's own library wins; if neither
            // is from there, the result is null.
            if (type->Library() == TypeOf<ModuleLink>().Library() && (type->Name() == name || type->FullName() == name))
                return type;
        }
        return nullptr;
    }
}

} // namespace

void ModuleLink::Describe(TypeBuilder<ModuleLink>& type) {
    type.Field("implementationType", &ModuleLink::implementationType_)
        .Field("interfaceType", &ModuleLink::interfaceType_)
        .Field("behaviourLink", &ModuleLink::behaviourLink_)
        .Field("configLink", &ModuleLink::configLink_);
}

ModuleLink ModuleLink::Create(const Type& interfaceType) {
    ModuleLink link;
    link.interfaceType_ = interfaceType.QualifiedName();
    return link;
}

ModuleLink ModuleLink::Create(const Type& implementationType, const Type& interfaceType,
                              BehaviourModuleLink behaviourLink, ModuleConfigLink configLink) {
    ModuleLink link = Create(interfaceType);
    link.implementationType_ = implementationType.QualifiedName();
    link.behaviourLink_ = std::move(behaviourLink);
    link.configLink_ = std::move(configLink);
    return link;
}

const Type* ModuleLink::ImplementationType() const {
    return Resolve(implementationType_);
}

const Type* ModuleLink::InterfaceType() const {
    return Resolve(interfaceType_);
}

bool ModuleLink::HandsOverConfig() const {
    const Type* implementation = ImplementationType();
    return implementation && implementation->FindDeclaration<Configurable>() && configLink_.HasValue();
}

CreatedModule<> ModuleLink::CreateModule(const Type* interfaceType) const {
    // The template serves only if it loads and its object has the interface. HasValue must be
    // tested before Value is dereferenced, since that may be null.
    if (!interfaceType || !behaviourLink_.HasValue() || !behaviourLink_.Value()->Owner().GetComponent(*interfaceType))
        return RuntimeModuleFactory().CreateModule(*this);

    const Ref<BehaviourModule> clone = Instantiate(behaviourLink_.Value());
    // A change of scene would otherwise destroy the clone, and the module with it.
    clone->Owner().KeepAcrossScenes();
    if (HandsOverConfig())
        clone->SetConfig(configLink_);
    // The component that has the interface need not be the one that was cloned. No owner is given,
    // because the scene object keeps the module alive.
    return {clone->Owner().GetComponent(*interfaceType).As<IModule>()};
}

bool ModuleLink::operator==(const ModuleLink& other) const {
    // A link that holds only a configuration equals an empty one, and so converts to false.
    return implementationType_ == other.implementationType_ && interfaceType_ == other.interfaceType_ &&
           behaviourLink_ == other.behaviourLink_;
}

std::size_t ModuleLink::GetHashCode() const {
    // Built from the same parts as the comparison, so that equal links hash alike. The newlines
    // keep "Ab" with "C" apart from "A" with "bC".
    return std::hash<std::string>()(implementationType_ + '\n' + interfaceType_ + '\n' + behaviourLink_.GetPath());
}

std::string ModuleLink::ToString() const {
    std::string text;
    if (const Type* type = InterfaceType())
        text += "Interface: " + type->Name();
    if (const Type* type = ImplementationType())
        text += ", Implementation: " + type->Name();
    if (configLink_.HasValue())
        text += ", Config: " + configLink_.Value()->AssetName();
    if (behaviourLink_.HasValue())
        text += ", Behaviour: " + behaviourLink_.Value()->Owner().Name();
    return text.empty() ? "empty" : text;
}

Ref<IModule> ModuleLink::FindModule() const {
    // An empty answer is not kept, so a link asked before its module exists can still find it
    // later.
    if (!module_ && App<>::Core())
        module_ = App<>::Core()->GetModule<IModule>(*this);
    return module_;
}

} // namespace QuenvarFramework
