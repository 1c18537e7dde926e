#pragma once

#include "engine/reflection/Members.h"

#include <typeinfo>

namespace Engine {

class CopyContext;
class JsonView;
class JsonWriter;
class ReadContext;
struct ContainerAccess;

template <class T>
class TypeBuilder;
template <class E>
class EnumBuilder;

/// What the engine knows of one C++ type, as its `Describe` gave it. `TypeOf<T>()` returns the only instance.
class Type {
public:
    /// A base class or an interface.
    struct Parent {
        const Type* type;
        void* (*upcast)(void* derived);
        bool isInterface;
    };

    struct Enumerator {
        std::string name;
        std::int64_t value;
    };

    Type(const std::type_info& id, void (*build)(Type&));
    Type(const Type&) = delete;

    bool operator==(const Type& other) const { return this == &other; }

    /// "QuestData", "QuenvarFramework.QuestData" and "QuenvarFramework.QuestData, QuenvarFramework.Core".
    const std::string& Name() const { return name_; }
    std::string FullName() const;
    std::string QualifiedName() const;

    /// Empty until the type is registered.
    const std::string& Library() const { return library_; }

    bool IsInterface() const { return isInterface_; }
    const Type* Base() const;
    const std::vector<Parent>& Parents() const { return parents_; }

    /// Whether this is `other`, derives from it or implements it.
    bool Is(const Type& other) const;

    /// `object`, which is of this type, as a pointer to `target`; null if it is none.
    void* Cast(void* object, const Type& target) const;

    /// Base fields first, then in declaration order.
    const std::vector<Field>& Fields() const { return fields_; }

    /// Declared by this type itself; `FindMethod` also searches the parents.
    const std::vector<Method>& Methods() const { return methods_; }
    const Method* FindMethod(std::string_view name) const;

    const std::vector<Constructor>& Constructors() const { return constructors_; }
    const std::vector<Enumerator>& Enumerators() const { return enumerators_; }
    std::string EnumeratorName(std::int64_t value) const;

    /// Whether it is stored as a whole, like a number, a text or a list, and not field by field.
    bool HasCodec() const { return hasCodec_; }

    /// Null unless it is a list, a map, an optional or a pointer.
    const ContainerAccess* Container() const { return container_; }

    /// The type's own declaration of kind `D`, else its nearest base class's, else null.
    template <class D>
    const D* FindDeclaration() const {
        const D* own = declarations_.Find<D>();
        return own || !Base() ? own : Base()->FindDeclaration<D>();
    }
    const Declarations& OwnDeclarations() const { return declarations_; }

    /// A new instance, by the first constructor that takes `arguments`. Throws if there is none.
    Value Create(std::span<const Value> arguments = {}) const;

    /// The same, owned through a base class or an interface. Throws if this type is no `T`.
    template <class T>
    std::unique_ptr<T> New(std::span<const Value> arguments = {}) const {
        static_assert(std::has_virtual_destructor_v<T>);
        return std::unique_ptr<T>(static_cast<T*>(NewAs(TypeOf<T>(), arguments)));
    }

    /// The operations behind Json.h. `Read` may leave `object` half changed when it throws.
    void Write(const void* object, JsonWriter& writer) const { write_(*this, object, writer); }
    void Read(void* object, JsonView json, ReadContext& context) const;
    void Copy(void* to, const void* from, CopyContext& context) const { copy_(*this, to, from, context); }

private:
    template <class>
    friend class TypeBuilder;
    template <class>
    friend class EnumBuilder;
    friend class TypeRegistry;
    friend struct RecordCodec;
    friend struct TypeFactory;

    void AddParent(Parent parent);
    Field& AddField(const char* name, TypeGetter type, MemberPointer member, decltype(Field::locate) locate);
    void* Construct(std::span<const Value> arguments) const;
    void* NewAs(const Type& target, std::span<const Value> arguments) const;

    std::string name_;
    std::string namespace_;
    mutable std::string library_;
    bool isInterface_ = false;
    bool hasCodec_ = false;
    const ContainerAccess* container_ = nullptr;
    std::vector<Parent> parents_;
    std::vector<Field> fields_;
    std::vector<Method> methods_;
    std::vector<Constructor> constructors_;
    std::vector<Enumerator> enumerators_;
    Declarations declarations_;

    void (*destroy_)(void* object) = nullptr;
    void (*write_)(const Type&, const void* object, JsonWriter&) = nullptr;
    void (*read_)(const Type&, void* object, JsonView, ReadContext&) = nullptr;
    void (*copy_)(const Type&, void* to, const void* from, CopyContext&) = nullptr;
    void (*beforeWrite_)(void* object) = nullptr;
    void (*afterRead_)(void* object) = nullptr;
};

} // namespace Engine
