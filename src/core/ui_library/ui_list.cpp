/*
 * Registers the selection settings and events that lists of every widget type share, in a base
 * that is not a template, so each UIList describes only its own three fields and one action.
 */
#include "core/ui_library/ui_list.h"

#include "engine/content/schema.h"

namespace quarn {

void UIListBase::Describe(Schema<UIListBase>& schema) {
    schema.Base<UIBase>();
    schema.Field("limitSelection", &UIListBase::limitSelection);
    schema.Field("selectable", &UIListBase::selectable);
    schema.Field("multipleSelection", &UIListBase::multipleSelection);
    schema.Field("eventSelect", &UIListBase::eventSelect);
    schema.Field("eventDeselect", &UIListBase::eventDeselect);
    schema.Field("eventSelectionChange", &UIListBase::eventSelectionChange);
}

}  // namespace quarn
