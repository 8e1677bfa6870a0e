#pragma once

#include "base/Event.h"
#include "core/tasks/Task.h"
#include "session/api/BonusModificatorCatalog.h"
#include "session/api/BonusModificatorViewState.h"
#include "session/api/BonusRecords.h"
#include "session/api/IBonusModificatorView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

// One card of the choose-bonus window as the window drives it: its states,
// and the player's pick (a tap, or a completed rewarded advert).
class IBonusModificatorController {
public:
    using ViewFactory = std::function<std::shared_ptr<IBonusModificatorView>()>;

    virtual ~IBonusModificatorController() = default;

    // (card id) the player took this card.
    virtual Base::Event<std::int32_t>& BonusChosen() = 0;
    // Makes the card's view with `createView` at the first call and reuses it after.
    virtual void Setup(BonusModificatorViewState state, const ViewFactory& createView, std::int32_t id,
                       const BonusModificatorData& bonus, const BonusModificatorCatalog& catalog,
                       bool isStage) = 0;
    // The transition, or none when the card refuses the state.
    virtual std::optional<Core::Tasks::Task<>> ShowState(BonusModificatorViewState state) = 0;
    virtual BonusModificatorViewState State() const = 0;
    virtual bool IsCanBeRewarded() const = 0;
    virtual void DisableInteraction() = 0;
    // The card's view; null before the first Setup.
    virtual IBonusModificatorView* View() const = 0;
};

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
