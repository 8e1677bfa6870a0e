#pragma once

#include "base/Subscription.h"
#include "core/tasks/Task.h"
#include "session/api/BonusModificatorCatalog.h"
#include "session/api/BonusModificatorViewState.h"
#include "session/api/BonusRecords.h"

#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

// One bonus card as its controller drives it; the drawing comes with the
// window's views.
class IBonusModificatorView {
public:
    virtual ~IBonusModificatorView() = default;

    // Shows the bonus in `state`; the reveal wheel starts after `wheelDelay` seconds.
    virtual void Setup(BonusModificatorViewState state, const BonusModificatorData& bonus,
                       const BonusModificatorCatalog& catalog, bool isStage, float wheelDelay) = 0;
    virtual void ResetScale() = 0;
    // The transition to `state`; with hideAll the whole card goes, else only
    // its content. Completes when it has played.
    virtual Core::Tasks::Task<> SetState(BonusModificatorViewState state, bool animated, bool hideAll) = 0;
    // The listeners of the card body's button and of its choose button.
    [[nodiscard]] virtual Base::Subscription SubscribeBodyClicked(std::function<void()> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeChooseClicked(std::function<void()> handler) = 0;
    virtual void SetBodyInteractable(bool interactable) = 0;
    virtual void Destroy() = 0;
};

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
