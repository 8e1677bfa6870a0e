#pragma once

#include "base/Event.h"
#include "economy/api/IExtendedParamsProvider.h"
#include "session/api/IBonusModificatorController.h"
#include "session/api/IBonusModificatorView.h"
#include "session/api/platform/IRewardedWrapper.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

// Between one card of the choose-bonus window and the window: sets the card
// up, accepts its state changes and reports the player's pick, directly or
// after a rewarded advert. Main thread only.
class BonusModificatorController final : public IBonusModificatorController {
public:
    // A null wrapper or provider throws ArgumentNullException naming it.
    BonusModificatorController(
        std::shared_ptr<Platform::IRewardedWrapper> rewardedWrapper,
        std::shared_ptr<const Economy::IExtendedParamsProvider> extendedParamsProvider);
    BonusModificatorController(const BonusModificatorController&) = delete;
    BonusModificatorController& operator=(const BonusModificatorController&) = delete;
    ~BonusModificatorController() override { Dispose(); }

    // (card id) the player took this card.
    Base::Event<std::int32_t> OnBonusChosen;
    Base::Event<std::int32_t>& BonusChosen() override { return OnBonusChosen; }

    // Makes the card's view with `createView` at the first call and reuses it
    // after; the reveal wheel waits 0.15 s per card id.
    void Setup(BonusModificatorViewState state, const ViewFactory& createView, std::int32_t id,
               const BonusModificatorData& bonus, const BonusModificatorCatalog& catalog,
               bool isStage) override;
    // The animated transition, or none when the request is refused: a chosen
    // card accepts only Hide, any other card refuses its current state
    // (except Hide).
    std::optional<Core::Tasks::Task<>> ShowState(BonusModificatorViewState state) override;
    BonusModificatorViewState State() const override { return _state; }
    IBonusModificatorView* View() const override { return _view.get(); }
    bool IsCanBeRewarded() const override { return _chosenBonus.IsCanBeRewarded; }
    void DisableInteraction() override;
    void Dispose();

    void OnBodyButtonClick();
    void OnRewardedButtonClick();
    void AfterRewardVideo(Platform::RewardedState state, std::int32_t count, const std::string& fallbackData,
                          const std::string& additionalData);

private:
    std::shared_ptr<Platform::IRewardedWrapper> _rewardedWrapper;
    std::shared_ptr<const Economy::IExtendedParamsProvider> _extendedParamsProvider;
    BonusModificatorViewState _state = BonusModificatorViewState::None;
    std::shared_ptr<IBonusModificatorView> _view;
    std::int32_t _id = 0;
    bool _isCompleteAd = false;
    bool _isStage = false;
    BonusModificatorData _chosenBonus;
    Base::Subscription _bodyClicked;
    Base::Subscription _chooseClicked;
    // Lets an advert's late callback tell that the card has gone.
    std::shared_ptr<BonusModificatorController*> _self = std::make_shared<BonusModificatorController*>(this);
};

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
