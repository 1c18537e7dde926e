#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// A call that a template writes down: a described method of a component, with at most one argument.
///
///     "onClick": "Close"
///     "onClick": { "method": "OpenWindow", "argument": 4, "target": "Screens" }
///
/// The receiver is the first component with such a method on `target`, or else on the object that holds the binding
/// or the nearest of its ancestors.
class Binding {
public:
    /// Does nothing if the binding is empty or its receiver is gone.
    void Invoke(const Value& passed = {}) const;

private:
    friend struct Codec<Binding>;

    Ref<Component> receiver_;
    const Method* method_ = nullptr;
    Value argument_;
};

template <>
struct Codec<Binding> {
    static void Write(const Binding&, JsonWriter& writer) { writer.Null(); }
    static void Read(Binding& binding, JsonView json, ReadContext& context, TypeGetter passes = nullptr);
    static void Copy(Binding& to, const Binding& from, CopyContext& context);
};

/// A list of one binding may be written without its brackets.
struct Bindings {
    void Invoke(const Value& passed = {}) const;

    /// The type of what `Invoke` is given, if anything. A method that takes it needs no "argument".
    TypeGetter passes = nullptr;
    std::vector<Binding> list = {};
};

template <>
struct Codec<Bindings> {
    static void Write(const Bindings&, JsonWriter& writer) { writer.Null(); }
    static void Read(Bindings& bindings, JsonView json, ReadContext& context);
    static void Copy(Bindings& to, const Bindings& from, CopyContext& context);
};

} // namespace Engine
