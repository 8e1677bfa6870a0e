/*
 * Copies a card's template object for both card kits.
 */
#include "game_ui/window/win/CardEntryBase.h"

#include "base/Exceptions.h"
#include "engine/GameObject.h"
#include "ui/windows/widgets/AbstractWidgetController.h"

namespace Corvane::Tallyrun::GameUi {

// Defined outside the header, so it links only for the card types instantiated below; another kit
// needs its own line there.
template <typename Card> Card* CardEntryBase<Card>::InstantiateCard(Engine::Transform* parent) const {
    auto* widget = _widget.Get();
    if (!widget) {
        throw Base::InvalidOperationException("The card's template is gone.");
    }
    Engine::GameObject* copy = Engine::Object::Instantiate(widget->gameObject(), parent);
    // Null if the copy has no such component.
    return copy->GetComponent<Card>();
}

// The two card kits' bases.
template class CardEntryBase<UiElements::AbstractWidgetController>;
template class CardEntryBase<VaneUI::Widgets::AbstractWidgetController>;

} // namespace Corvane::Tallyrun::GameUi
