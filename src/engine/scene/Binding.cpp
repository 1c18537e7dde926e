#include "engine/scene/Binding.h"

#include "engine/base/Format.h"

namespace Engine {
namespace {

Ref<Component> FindReceiver(Ref<SceneObject> object, std::string_view method, bool searchAncestors) {
    for (; object; object = searchAncestors ? object->Parent() : nullptr) {
        for (const auto& component : object->Components()) {
            if (component->GetType().FindMethod(method))
                return component.get();
        }
    }
    throw JsonError(Format("no component there describes a method \"{0}\"", method));
}

} // namespace

void Binding::Invoke() const {
    if (receiver_)
        method_->Invoke({dynamic_cast<void*>(receiver_.Get()), &receiver_->GetType()},
                        {&argument_, argument_ ? 1U : 0U});
}

void Codec<Binding>::Read(Binding& binding, JsonView json, ReadContext& context) {
    std::string_view name;
    std::optional<std::string_view> target;
    std::optional<JsonView> argument;
    if (json.Kind() == JsonKind::String) {
        name = json.AsString();
    } else {
        for (std::size_t i = 0; i < json.MemberCount(); ++i) {
            const auto [key, value] = json.Member(i);
            if (key == "method")
                name = value.AsString();
            else if (key == "target")
                target = value.AsString();
            else if (key == "argument")
                argument = value;
            else
                throw JsonError(Format("a binding has no field \"{0}\"", key));
        }
    }

    const auto isObject = [](Object& object) { return dynamic_cast<SceneObject*>(&object) != nullptr; };
    auto& start = static_cast<SceneObject&>(context.FindObject(target.value_or("."), isObject));
    binding = {};
    binding.receiver_ = FindReceiver(&start, name, !target);
    binding.method_ = binding.receiver_->GetType().FindMethod(name);
    if (binding.method_->parameters.size() != (argument ? 1U : 0U))
        throw JsonError(Format("\"{0}\" takes {1} argument(s)", name, binding.method_->parameters.size()));
    if (argument) {
        const Type& type = binding.method_->parameters.front()();
        binding.argument_ = type.Create();
        ReadWithin("argument", [&] { type.Read(binding.argument_.Get().object, *argument, context); });
    }
}

void Codec<Binding>::Copy(Binding& to, const Binding& from, CopyContext& context) {
    to = from;
    Codec<Ref<Component>>::Copy(to.receiver_, from.receiver_, context);
    if (const Instance argument = from.argument_.Get(); argument.object) {
        to.argument_ = argument.type->Create();
        argument.type->Copy(to.argument_.Get().object, argument.object, context);
    }
}

void Bindings::Invoke() const {
    for (const Binding& binding : list)
        binding.Invoke();
}

void Codec<Bindings>::Read(Bindings& bindings, JsonView json, ReadContext& context) {
    bindings.list.clear();
    if (json.Kind() == JsonKind::Array)
        Codec<std::vector<Binding>>::Read(bindings.list, json, context);
    else
        Codec<Binding>::Read(bindings.list.emplace_back(), json, context);
}

void Codec<Bindings>::Copy(Bindings& to, const Bindings& from, CopyContext& context) {
    Codec<std::vector<Binding>>::Copy(to.list, from.list, context);
}

} // namespace Engine
