/*
 * Turns a method name in JSON into a call on a live component. Reading picks the receiver, looks
 * up the method and checks the argument count once, so that Invoke need only test whether the
 * receiver is still there. Bindings does the same for a list and hands its own passes type down to
 * each item that it reads.
 */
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

void Binding::Invoke(const Value& passed) const {
    if (receiver_)
        method_->Invoke({dynamic_cast<void*>(receiver_.Get()), &receiver_->GetType()},
                        {argument_ ? &argument_ : &passed, method_->parameters.size()});
}

void Codec<Binding>::Read(Binding& binding, JsonView json, ReadContext& context, TypeGetter passes) {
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

    // Lets only scene objects through, which the static_cast below relies on.
    const auto isObject = [](Object& object) { return dynamic_cast<SceneObject*>(&object) != nullptr; };
    auto& start = static_cast<SceneObject&>(context.FindObject(target.value_or("."), isObject));
    binding = {};
    binding.receiver_ = FindReceiver(&start, name, !target);
    binding.method_ = binding.receiver_->GetType().FindMethod(name);
    const auto& parameters = binding.method_->parameters;
    const bool takesPassed = passes && parameters.size() == 1 && parameters.front()() == passes();
    // For a method with one parameter, "argument": 4 gives 1 against 1, and so does a matching
    // passed type with no argument written. An argument for a method that takes none gives 0
    // against 1 and throws.
    if (parameters.size() != (argument || takesPassed ? 1U : 0U))
        throw JsonError(Format("\"{0}\" takes {1} argument(s)", name, parameters.size()));
    if (argument) {
        const Type& type = parameters.front()();
        binding.argument_ = type.Create();
        ReadWithin("argument", [&] { type.Read(binding.argument_.Get().object, *argument, context); });
    }
}

void Codec<Binding>::Copy(Binding& to, const Binding& from, CopyContext& context) {
    to = from;
    Codec<Ref<Component>>::Copy(to.receiver_, from.receiver_, context);
    // The assignment above shares the argument object, so a new one is made and filled; otherwise
    // both bindings would hold the same one.
    if (const Instance argument = from.argument_.Get(); argument.object) {
        to.argument_ = argument.type->Create();
        argument.type->Copy(to.argument_.Get().object, argument.object, context);
    }
}

void Bindings::Invoke(const Value& passed) const {
    for (const Binding& binding : list)
        binding.Invoke(passed);
}

void Codec<Bindings>::Read(Bindings& bindings, JsonView json, ReadContext& context) {
    bindings.list.clear();
    const auto add = [&](JsonView item) {
        Binding& binding = bindings.list.emplace_back();
        // A null item stays as an empty binding: [null, "Close"] gives two entries, of which the
        // first does nothing when invoked.
        if (!item.IsNull())
            Codec<Binding>::Read(binding, item, context, bindings.passes);
    };
    if (json.Kind() != JsonKind::Array)
        return add(json);
    for (std::size_t i = 0; i < json.ElementCount(); ++i)
        ReadWithin(i, [&] { add(json.Element(i)); });
}

void Codec<Bindings>::Copy(Bindings& to, const Bindings& from, CopyContext& context) {
    // The passes type is not copied; the target keeps its own.
    Codec<std::vector<Binding>>::Copy(to.list, from.list, context);
}

} // namespace Engine
