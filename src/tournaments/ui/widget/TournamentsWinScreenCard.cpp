/*
 * Gives the result window its card: it checks that a tournament can be shown, builds the card on
 * first need and returns the same one while its handle still points to a live object. The scene's
 * windows are passed on at each successful call, even when the card is reused.
 */
#include "tournaments/ui/widget/TournamentsWinScreenCard.h"

#include "engine/GameObject.h"
#include "tournaments/core/TournamentsController.h"
#include "tournaments/ui/screens/TournamentsUiWindows.h"
#include "tournaments/ui/widget/TournamentsWidgetController.h"
#include "tournaments/ui/widget/TournamentsWidgetTemplate.h"

#include <utility>

namespace Corvane::Tallyrun::Tournaments {

TournamentsWinScreenCard::TournamentsWinScreenCard(std::shared_ptr<TournamentsUiWindows> windows)
    : _windows(std::move(windows)) {}

TournamentsWinScreenCard::~TournamentsWinScreenCard() = default;

UiElements::AbstractWidgetController* TournamentsWinScreenCard::Prototype(Engine::Transform* parent,
                                                                          VaneUI::WindowsManager* windows) {
    // Missing windows leave the root null, so a single test covers both, and a refused call
    // changes nothing.
    const TournamentsController* root = _windows ? _windows->Services().Root : nullptr;
    if (!root || !root->IsEnabled() || !root->IsCurrentTournamentActive()) {
        return nullptr;
    }
    _windows->SetSceneWindows(windows);
    // The scene's objects go with the scene: a new scene gets a new card.
    if (!_prototype.Get()) {
        // The parent counts only here; a later call with another one gets the existing card where
        // it stands.
        TournamentsWidgetController* card = TournamentsWidgetTemplate::Build(parent);
        card->SetServices(TournamentsWidgetServices::Of(_windows->Services()));
        card->gameObject()->SetActive(false);
        _prototype = card;
    }
    return _prototype.Get();
}

} // namespace Corvane::Tallyrun::Tournaments
