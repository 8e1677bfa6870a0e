#pragma once

#include "economy/api/IExtendedParamsProvider.h"
#include "engine/Object.h"
#include "game_ui/window/bonus/BonusModificatorTagContainerView.h"
#include "game_ui/window/bonus/BonusModificatorVisuals.h"
#include "session/api/BonusModificatorCatalog.h"
#include "session/api/BonusRecords.h"
#include "session/api/IBonusModificatorController.h"
#include "session/api/IBonusModificatorRecords.h"
#include "session/api/platform/IGameAnalyticsSender.h"

#include <functional>
#include <memory>
#include <vector>

namespace Corvane::Localization {
class ILocalizationController;
}

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

// What the choose-bonus window opens with: the session's settings of the
// offer and what the place that opens it adds (the card controllers and the
// looks). Exactly three offers; the visuals and the localisation outlive the
// window.
struct ChooseBonusWindowArgs {
    std::vector<BonusModificatorData> Offers;
    std::shared_ptr<const BonusModificatorCatalog> Catalog;
    std::shared_ptr<IBonusModificatorRecords> Manager;
    // The game window's bar; may be gone (no tag is added then).
    Engine::Handle<BonusModificatorTagContainerView> TagsContainerView;
    // Applies the picked bonuses, animated or not; may be empty.
    std::function<void(bool)> ExecuteBonus;
    // One card controller per call (the window keeps three).
    std::function<std::unique_ptr<IBonusModificatorController>()> CreateCardController;
    const BonusModificatorVisuals* Visuals = nullptr;
    const Localization::ILocalizationController* L10n = nullptr;
    // The remote flags and the analytics; null: every flag off, nothing sent.
    std::shared_ptr<const Economy::IExtendedParamsProvider> Params;
    std::shared_ptr<Platform::IGameAnalyticsSender> Analytics;
};

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
