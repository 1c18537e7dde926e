/*
 * Gives each Object a shared flag that its destruction sets to false. Lifetime copies share
 * ownership of the flag, so they can ask after the object is gone.
 */
#include "engine/base/Object.h"

#include "engine/base/Error.h"

namespace Engine {

Object::Object() {
    lifetime_.alive_ = std::make_shared<bool>(true);
}

Object::~Object() {
    EndLifetime();
}

void Detail::ThrowNotAnObject() {
    throw Error(ErrorKind::InvalidCast, "Only a class derived from Engine::Object can be referenced or bound");
}

void Detail::ThrowEmptyRef() {
    throw Error(ErrorKind::NullReference, "The reference is empty, or its target has been destroyed");
}

} // namespace Engine
