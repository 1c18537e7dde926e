/*
 * Turns a module link or a bare interface type into a live module. A link that names an
 * implementation builds exactly that type, while an interface is matched against the registered
 * types that have constructors, in registry order. Both paths end in one of two makers: one adds a
 * component to a new scene object, the other calls a constructor and also hands back shared
 * ownership.
 */
#include "QuenvarFramework.Core/Modules/RuntimeModuleFactory.h"

#include "engine/base/Log.h"

namespace QuenvarFramework {
namespace {

/// `config` is null for a module that is to get none.
CreatedModule<> CreateBehaviour(const Type& type, const ModuleConfigLink* config) {
    const Ref<SceneObject> object = SceneObject::Create(type.Name());
    object->KeepAcrossScenes();
    const Ref<Component> component = object->AddComponent(type);
    // The config reaches only a component that is also a `ModuleBase`; another kind is returned
    // without it.
    if (const Ref<ModuleBase> module = component.As<ModuleBase>(); module && config)
        module->SetConfig(*config);
    return {component.As<IModule>()};
}

CreatedModule<> CreatePlain(const Type& type, const ModuleConfigLink* config) {
    std::vector<Value> arguments;
    if (config)
        arguments.push_back(Value::Of(*config));
    const std::shared_ptr<IModule> module = type.Create(arguments).Share<IModule>();
    return {module.get(), module};
}

std::vector<const Type*> ImplementationsOf(const Type& interfaceType) {
    std::vector<const Type*> types = TypeRegistry::All();
    std::erase_if(types, [&](const Type* type) { return type->Constructors().empty() || !type->Is(interfaceType); });
    return types;
}

CreatedModule<> CreateAnyImplementation(const Type& interfaceType, const ModuleConfigLink& config) {
    // With only an interface to go by, the chosen type's own `Configurable` declaration decides
    // whether it gets the config.
    const auto configFor = [&](const Type* type) { return type->FindDeclaration<Configurable>() ? &config : nullptr; };
    const std::vector<const Type*> candidates = ImplementationsOf(interfaceType);
    for (const Type* type : candidates) {
        if (type->Is(TypeOf<BehaviourModule>()))
            return CreateBehaviour(*type, configFor(type));
    }
    // Reached only if no candidate is a `BehaviourModule`. Other components are passed over, since
    // they cannot be made by a plain constructor call here.
    for (const Type* type : candidates) {
        try {
            if (!type->Is(TypeOf<Component>()))
                return CreatePlain(*type, configFor(type));
        } catch (const std::exception&) {
            // A constructor that throws rules out its own type only, and the next candidate is
            // tried.
            continue;
        }
    }
    return {};
}

} // namespace

const Type* RuntimeModuleFactory::FindDefaultModuleImplementation(const Type& moduleInterface) {
    for (const Type* type : ImplementationsOf(moduleInterface)) {
        if (type->FindDeclaration<DefaultModule>())
            return type;
    }
    return nullptr;
}

CreatedModule<> RuntimeModuleFactory::CreateModule(const ModuleLink& moduleLink) {
    // Assigned only when a maker finishes, so a creation that throws leaves the result empty.
    CreatedModule<> created;
    RunLogged([&] {
        if (const Type* type = moduleLink.ImplementationType()) {
            const ModuleConfigLink* config = moduleLink.HandsOverConfig() ? &moduleLink.ConfigLink() : nullptr;
            created = type->Is(TypeOf<BehaviourModule>()) ? CreateBehaviour(*type, config) : CreatePlain(*type, config);
        } else if (const Type* interfaceType = moduleLink.InterfaceType()) {
            created = CreateAnyImplementation(*interfaceType, moduleLink.ConfigLink());
        }
    });
    return created;
}

CreatedModule<> RuntimeModuleFactory::CreateModuleFor(const Type& interfaceType) {
    return CreateAnyImplementation(interfaceType, {});
}

} // namespace QuenvarFramework
