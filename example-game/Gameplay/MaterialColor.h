#pragma once

#include "EngineNames.h"
#include "engine/graphics/MeshRenderer.h"

namespace ExampleGame {

/// Tints the mesh of its object.
class MaterialColor final : public Component {
public:
    void SetColor(Color colo) { Owner().GetComponent<MeshRenderer>()->SetColor(colo); }
};

} // namespace ExampleGame
