// What the screens at the end of a battle do alike. A layout may leave out any of their widgets.
#pragma once

#include "core/records/player_item.h"
#include "screens/cards/optional_widgets.h"
#include "screens/cards/ui_currency.h"
#include "screens/cards/ui_item_list.h"

namespace quarn {

template <class Screen>
void HookClick(const Ref<Button>& button, Screen* screen, void (Screen::*handler)()) {
    if (button)
        button->onClick.Add(screen, handler);
}

inline void ShowUnselectable(const Ref<UIItemList>& list, const PlayerItems& items) {
    if (!list)
        return;
    list->selectable = false;
    list->multipleSelection = false;
    list->SetListItems(items);
}

}  // namespace quarn
