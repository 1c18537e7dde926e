/*
 * Registers the fields of the level and pool assets, pairing each name with a pointer to its
 * member.
 */
#include "Gameplay/Level.h"

namespace ExampleGame {

void Level::Describe(TypeBuilder<Level>& type) {
    type.Field("ObjectsCount", &Level::ObjectsCount).Field("TimeInSeconds", &Level::TimeInSeconds);
}

void RandomPool::Describe(TypeBuilder<RandomPool>& type) {
    type.Field("PoolObjects", &RandomPool::PoolObjects).Field("StartOnLevel", &RandomPool::StartOnLevel);
}

} // namespace ExampleGame
