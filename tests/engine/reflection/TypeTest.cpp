/*
 * Checks the type descriptions that the Describe functions build, from lookup by name to reading,
 * constructing and calling through them. In each Describe a class adds just its own part to a
 * TypeBuilder; bases and interfaces are linked there, so that a query on Kitten also reaches what
 * Cat and Animal declare.
 */
#include "engine/reflection/Json.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Engine;

namespace Zoo {

struct Habitat {
    std::string name;
};

struct IPet {
    virtual ~IPet() = default;
    virtual int Feed(int portions) = 0;
    static void Describe(TypeBuilder<IPet>& type) { type.Interface().Method("Feed", &IPet::Feed); }
};

class Animal : public Object {
public:
    static void Describe(TypeBuilder<Animal>& type) {
        type.Declare(Habitat{"wild"}).PrivateField("age", &Animal::age_, Habitat{"field"}).AfterRead<&Animal::Count>();
    }
    int reads = 0;

private:
    void Count() { ++reads; }
    int age_ = 1;
};

struct Cat : Animal, virtual IPet {
    Cat() = default;
    explicit Cat(const int& eaten) : eaten(eaten) {}
    int Feed(int portions) override { return eaten += portions; }
    static void Describe(TypeBuilder<Cat>& type) {
        type.Namespace("Zoo.Pets").Base<Animal>().Implements<IPet>().Constructor<const int&>();
        type.Field("eaten", &Cat::eaten);
    }
    int eaten = 0;
};

struct Kitten : Cat {};

namespace Wild {
struct Kitten {};
} // namespace Wild

} // namespace Zoo

using namespace Zoo;

TEST(TypeRegistry, FindsTypesByEachOfTheirNames) {
    // Cat is passed twice, and its short name must still be unambiguous afterwards.
    TypeRegistry::Add<Cat, Kitten, Wild::Kitten, Cat>("Menagerie");
    for (const char* name : {"Cat", "Zoo.Pets.Cat", "Zoo.Pets.Cat, Menagerie"})
        EXPECT_EQ(TypeRegistry::Find(name), &TypeOf<Cat>()) << name;
    EXPECT_EQ(TypeRegistry::Find("Zoo.Pets.Cat, Other"), nullptr);
    EXPECT_EQ(TypeRegistry::Find("Zoo.Wild.Kitten"), &TypeOf<Wild::Kitten>());
    // Two registered types share this short name, which throws, while an unknown name gives
    // nullptr.
    EXPECT_THROW(TypeRegistry::Find("Kitten"), Error);
}

TEST(Type, ASubclassInheritsFieldsDeclarationsAndHooks) {
    const Type& type = TypeOf<Kitten>();
    EXPECT_TRUE(type.Is(TypeOf<IPet>()));
    EXPECT_EQ(type.FindDeclaration<Habitat>()->name, "wild");
    EXPECT_FALSE(type.Fields().at(0).isPublic);
    // The field carries its own Habitat, apart from the "wild" one of the type.
    EXPECT_EQ(std::ranges::find(type.Fields(), "age", &Field::name)->declarations.Find<Habitat>()->name, "field");

    Kitten kitten;
    IPet& pet = kitten;
    // Reading through the interface still fills the private field of Animal, and the AfterRead
    // hook runs once for the whole object.
    OverwriteFromJson(R"({"age":4,"eaten":2})", pet);
    EXPECT_EQ(ToJson(pet), R"({"age":4,"eaten":2})");
    EXPECT_EQ(kitten.reads, 1);
}

TEST(Type, ConstructsAndCallsByName) {
    const Value five[] = {Value::Of(5)};
    const Value text[] = {Value::Of(std::string("5"))};
    const std::unique_ptr<IPet> pet = TypeOf<Cat>().New<IPet>(five);
    const Method& feed = *TypeOf<Cat>().FindMethod("Feed");
    // The constructor set eaten to 5 and Feed adds 5.
    EXPECT_EQ(feed.Invoke(InstanceOf(*pet), five).As<int>(), 10);

    EXPECT_THROW(feed.Invoke(InstanceOf(*pet), text), Error);
    EXPECT_THROW(feed.Invoke(InstanceOf(*pet)), Error);
    // An Animal that is no Cat is refused as the instance.
    EXPECT_THROW(feed.Invoke(InstanceOf(Animal()), five), Error);
    EXPECT_THROW(TypeOf<Cat>().Create(text), Error);
    EXPECT_THROW(TypeOf<Animal>().New<IPet>(), Error);
}
