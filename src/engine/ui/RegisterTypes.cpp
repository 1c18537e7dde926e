/*
 * Registers the graphics types first and then the interface components, the latter under the name
 * "Engine", so that a caller who needs both sets makes this one call.
 */
#include "engine/ui/RegisterTypes.h"

#include "engine/graphics/RegisterTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace Engine {

void RegisterUiTypes() {
    RegisterGraphicsTypes();
    TypeRegistry::Add<RectTransform, Canvas, CanvasScaler, CanvasGroup, RectMask, Image, RawImage, Label, Button,
                      PointerTrigger, LayoutElement, RowLayout, ColumnLayout, GridLayout, ScrollView, InputField>(
        "Engine");
}

} // namespace Engine
