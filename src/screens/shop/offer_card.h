// What the cards of a loot box and of a package have in common: three labels and two pictures.
#pragma once

#include "core/ui_library/ui_data_item.h"
#include "screens/cards/optional_widgets.h"

namespace quarn {

// Fills the labels and pictures of a card from an offer, and blanks them when the offer is null.
// UpdateData and Clear both end in SetupInfo, so a derived card overrides that one method, calls
// this version first and then sets its own widgets, as UILootBox does with its prices.
template <class Offer>
class OfferCard : public UIDataItem<const Offer> {
public:
    Ref<Text> textTitle, textDescription, textDescription2;
    Ref<Image> imageIcon, imageHighlight;

    static void Describe(Schema<OfferCard>& schema) {
        // The template keyword is needed because the type of `schema` depends on Offer.
        schema.template Base<UIDataItem<const Offer>>();
        schema.Field("textTitle", &OfferCard::textTitle);
        schema.Field("textDescription", &OfferCard::textDescription);
        schema.Field("textDescription2", &OfferCard::textDescription2);
        schema.Field("imageIcon", &OfferCard::imageIcon);
        schema.Field("imageHighlight", &OfferCard::imageHighlight);
    }

    virtual void SetupInfo(const Offer* offer) {
        SetText(textTitle, offer ? offer->title : "");
        SetText(textDescription, offer ? offer->description : "");
        SetText(textDescription2, offer ? offer->materialText : "");
        SetSprite(imageIcon, offer ? offer->icon : Sprite{});
        SetSprite(imageHighlight, offer ? offer->highlight : Sprite{});
    }

    void UpdateData() override { SetupInfo(this->data); }
    void Clear() override { SetupInfo(nullptr); }
    // An offer without an id counts as empty too.
    bool IsEmpty() const override { return !this->data || this->data->Id().empty(); }
};

}  // namespace quarn
