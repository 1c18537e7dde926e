/*
 * Converts vectors and quaternions between the engine and Bullet, component by component, with x,
 * y, z, w in the same order and no change of axes or units.
 */
#pragma once

#include "engine/base/Quaternion.h"

#include <btBulletDynamicsCommon.h>

// For this library's own files only.
namespace Engine {

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}

inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

} // namespace Engine
