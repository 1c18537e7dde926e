/*
 * Builds a template's tree of objects from JSON. NewObject starts from an empty object or a copy
 * of the base, and Build applies the members to it, going down through BuildChildren.
 * BuildComponents creates components but only queues their fields; Read fills them in once the
 * whole tree stands. Members thus override what a base brought along, while the base itself stays
 * unchanged.
 */
#include "engine/assets/Template.h"

#include "engine/assets/AssetContext.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/reflection/Json.h"

#include <algorithm>

namespace Engine {
namespace {

/// Reads in two phases, so that a field may refer to any object of the file: first the objects and their components
/// are created, then the components' fields are read.
class TemplateReader {
public:
    std::unique_ptr<SceneObject> Read(JsonView json, std::string name) {
        std::unique_ptr<SceneObject> root = NewObject(json, std::move(name));
        Build(*root, json);
        for (const auto& [component, fields] : pending_) {
            // A component queued earlier may have been removed since by a member with a null
            // value.
            if (!component)
                continue;
            const Type& type = component->GetType();
            // The component's own object is the owner, so the paths in its fields are searched for
            // from there.
            AssetContext context(&component->Owner());
            // The reader works on the address of the whole object. A dynamic_cast to void* gives
            // it, wherever the Component part lies inside.
            ReadWithin(component->Owner().Path() + ":" + type.Name(),
                       [&, object = dynamic_cast<void*>(component.Get()), json = fields] {
                           type.Read(object, json, context);
                       });
        }
        return root;
    }

private:
    static std::unique_ptr<SceneObject> NewObject(JsonView json, std::string name) {
        const std::optional<JsonView> base = json.Find("base");
        // Copied, because the base's template is shared by whatever else builds on it.
        auto object = base ? AssetContext::TemplateRoot(base->AsString()).Copy() : std::make_unique<SceneObject>("");
        object->SetName(std::move(name));
        return object;
    }

    // Members take effect in the order in which they stand in the file.
    void Build(SceneObject& object, JsonView json) {
        for (std::size_t i = 0; i < json.MemberCount(); ++i) {
            const JsonMember member = json.Member(i);
            ReadWithin(member.key, [&] { Apply(object, member.key, member.value); });
        }
    }

    void Apply(SceneObject& object, std::string_view key, JsonView value) {
        // Only the root takes its name here, in place of the file's. A child's name has already
        // served to find or create it, and "base" was used by NewObject, so the last branch lets
        // both pass.
        if (key == "name" && !object.Parent())
            object.SetName(std::string(value.AsString()));
        else if (key == "active")
            object.SetActive(value.AsBool());
        else if (key == "tag")
            object.SetTag(std::string(value.AsString()));
        else if (key == "layer")
            object.SetLayer(FromJson<int>(value));
        else if (key == "index")
            object.SetSiblingIndex(FromJson<int>(value));
        else if (key == "position")
            object.SetLocalPosition(FromJson<Vector3>(value));
        else if (key == "rotation")
            object.SetLocalRotation(FromJson<Quaternion>(value));
        else if (key == "scale")
            object.SetLocalScale(FromJson<Vector3>(value));
        else if (key == "components")
            BuildComponents(object, value);
        else if (key == "children")
            BuildChildren(object, value);
        else if (key != "name" && key != "base")
            throw JsonError("an object has no such field");
    }

    void BuildComponents(SceneObject& object, JsonView json) {
        for (std::size_t i = 0; i < json.MemberCount(); ++i) {
            const auto [key, fields] = json.Member(i);
            // "Light#2" means the second Light of the object. Without '#' the position is npos, so
            // the whole key is the type and the ordinal is 1. An unreadable number becomes 0,
            // which matches no component.
            const std::size_t hash = key.find('#');
            const Type& type = AssetContext::TypeNamed(key.substr(0, hash));
            int ordinal = hash == std::string_view::npos ? 1 : ParseInt(key.substr(hash + 1)).value_or(0);

            Ref<Component> inherited;
            // Only components of exactly this type count down, and the ordinal reaches 0 once.
            // Those added by earlier members count too, so a second new Light must be written
            // "Light#2".
            for (const auto& component : object.Components()) {
                if (component->GetType() == type && --ordinal == 0)
                    inherited = component.get();
            }
            // Fields change the component found or a new one; null removes the one found.
            if (!fields.IsNull())
                pending_.emplace_back(inherited ? inherited : object.AddComponent(type), fields);
            else if (inherited)
                inherited->Remove();
            else
                throw JsonError(Format("there is no {0} to remove", key));
        }
    }

    void BuildChildren(SceneObject& parent, JsonView json) {
        // The children that this array has created, as opposed to those that came with a base.
        std::vector<const SceneObject*> added;
        for (std::size_t i = 0; i < json.ElementCount(); ++i) {
            const JsonView child = json.Element(i);
            std::string name;
            // Errors are placed by index until the name is known.
            ReadWithin(i, [&] { name = ChildName(child); });
            ReadWithin("[" + name + "]", [&] {
                // Only what came with a base is overridden; two new children may share a name.
                Ref<SceneObject> object = parent.Find(name);
                // A name with a slash reaches deeper into the tree, so it can only override, never
                // create.
                if (name.find('/') != std::string::npos && !object)
                    throw JsonError("there is no such object to override");
                // Two entries "Crate" without an inherited one: the first is not found and is
                // created; the second finds the first, sees it in the list, and creates another.
                if (!object || std::ranges::count(added, object.Get()) > 0) {
                    // Adopted before Build runs, which relies on the parent: "name" is told apart
                    // by it, and "index" places the object among its siblings.
                    object = &parent.Adopt(NewObject(child, name));
                    added.push_back(object.Get());
                } else if (child.Find("base")) {
                    throw JsonError("an inherited object cannot take another base");
                }
                Build(*object, child);
            });
        }
    }

    // An unnamed child goes by the name of its base's root, which also decides whether it
    // overrides an inherited object.
    static std::string ChildName(JsonView child) {
        if (const std::optional<JsonView> name = child.Find("name"))
            return std::string(name->AsString());
        if (const std::optional<JsonView> base = child.Find("base"))
            return AssetContext::TemplateRoot(base->AsString()).Name();
        throw JsonError("a child needs a name or a base");
    }

    // Filled by BuildComponents and not cleared after Read, so a reader serves for one template.
    // The constructor below makes a fresh one.
    std::vector<std::pair<Ref<Component>, JsonView>> pending_;
};

} // namespace

Template::Template(JsonView json, std::string name) : root_(TemplateReader().Read(json, std::move(name))) {}

} // namespace Engine
