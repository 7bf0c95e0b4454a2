// A layout may leave out any widget of a card; these do nothing for one that is missing.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace quarn {

inline void SetText(const Ref<Text>& label, std::string_view value) {
    if (label)
        label->SetValue(value);
}

inline void SetSprite(const Ref<Image>& image, const Sprite& sprite) {
    if (image)
        image->sprite = sprite;
}

inline void SetFill(const Ref<Image>& gauge, float amount) {
    if (gauge)
        gauge->fillAmount = amount;
}

inline void SetInteractable(const Ref<Button>& button, bool interactable) {
    if (button)
        button->interactable = interactable;
}

/// Switches the object that carries the component.
template <class T>
void SetOwnerActive(const Ref<T>& component, bool active) {
    if (component)
        component->Self().SetActive(active);
}

/// Gives a card its record.
template <class Card>
void SetCardData(const Ref<Card>& card, typename Card::Record record) {
    if (card)
        card->SetData(std::move(record));
}

}  // namespace quarn
