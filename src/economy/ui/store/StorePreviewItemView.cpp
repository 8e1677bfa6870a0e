/*
 * Drives one store card through the active flags of its parts, which are also where its state is
 * kept. SetState turns bits into visible parts and GetState turns visible parts back into bits.
 * The price is the one value stored apart, and parts that are not set are skipped throughout.
 */
#include "economy/ui/store/StorePreviewItemView.h"

#include "economy/ui/store/FieldPreview.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "l10n/LocalizedTextTextField.h"
#include "ui/helpers/VaneButton.h"

#include <string>

namespace Corvane::Tallyrun::Economy {

namespace {

// A part that is not set counts as hidden, so its bit never comes back from GetState.
bool IsShown(const Engine::Handle<Engine::GameObject>& part) {
    return part && part->activeSelf();
}

void Show(const Engine::Handle<Engine::GameObject>& part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

} // namespace

void StorePreviewItemView::DescribeCopy(Engine::CopyDescription<StorePreviewItemView>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&StorePreviewItemView::Button)
        .Reference(&StorePreviewItemView::Preview)
        .Reference(&StorePreviewItemView::SelectedBackground)
        .Reference(&StorePreviewItemView::CheckMark)
        .Reference(&StorePreviewItemView::Title)
        .Reference(&StorePreviewItemView::PriceObject)
        .Reference(&StorePreviewItemView::PriceText)
        .Reference(&StorePreviewItemView::CoinImage)
        .Field(&StorePreviewItemView::AffordableColor)
        .Field(&StorePreviewItemView::UnaffordableColor)
        .Field(&StorePreviewItemView::_price);
}

// A card showing its highlight and its check mark but no price gives 2 | 4 = 6.
std::uint32_t StorePreviewItemView::GetState() const {
    return (IsShown(PriceObject) ? AvailableForPurchase : None) |
           (IsShown(SelectedBackground) ? Selected : None) | (IsShown(CheckMark) ? Applied : None);
}

void StorePreviewItemView::SetState(std::uint32_t state, std::int32_t price, bool hasEnoughCoins) {
    Show(PriceObject, (state & AvailableForPurchase) != 0);
    Show(SelectedBackground, (state & Selected) != 0);
    Show(CheckMark, (state & Applied) != 0);
    // A price of 0 or less leaves the kept price, its text and its colour as they were, so a
    // caller can change the state alone by passing 0.
    if (price >= 1) {
        _price = price;
        if (PriceText) {
            PriceText->SetText(std::to_string(price));
        }
        SetAffordable(hasEnoughCoins);
    }
}

// Changes the colour only, so affordability can be refreshed without passing the state or price
// again.
void StorePreviewItemView::SetAffordable(bool affordable) {
    if (PriceText) {
        PriceText->SetColor(affordable ? AffordableColor : UnaffordableColor);
    }
}

bool StorePreviewItemView::Interactable() const {
    // A card without a button reports that it is not interactable.
    return Button && Button->Interactable();
}

void StorePreviewItemView::SetInteractable(bool value) {
    if (Button) {
        Button->SetInteractable(value);
    }
}

void StorePreviewItemView::SetClick(std::function<void()> onClick) {
    if (!Button) {
        return;
    }
    // Old listeners go first; otherwise one click would run the earlier action as well as the new
    // one.
    Button->UnsubscribeAll();
    Button->Subscribe(std::move(onClick));
}

void StorePreviewItemView::OnDestroy() {
    if (Button) {
        Button->UnsubscribeAll();
    }
}

} // namespace Corvane::Tallyrun::Economy
