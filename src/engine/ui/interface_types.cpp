/*
 * Registers the interface's component types for content, one call per type; a new widget needs its
 * own call here.
 */
#include "engine/ui/interface_types.h"

#include "engine/content/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/image.h"
#include "engine/ui/layouts.h"
#include "engine/ui/opacity.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"

namespace quarn {

void RegisterInterfaceTypes() {
    // `Layout` and `Line` are not registered: their constructors are protected, and their fields
    // reach content through the `Describe` of `Row`, `Column` and `Grid`.
    RegisterOnObject<Rect>();
    Register<Canvas>();
    Register<Row>();
    Register<Column>();
    Register<Grid>();
    Register<ScrollView>();
    Register<Panel>();
    Register<Image>();
    Register<Text>();
    Register<Opacity>();
    Register<Button>();
    Register<Toggle>();
    Register<ToggleGroup>();
    Register<Slider>();
    Register<DropDown>();
    Register<TextInput>();
}

}  // namespace quarn
