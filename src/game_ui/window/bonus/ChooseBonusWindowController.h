#pragma once

#include "economy/api/IExtendedParamsProvider.h"
#include "game_ui/window/bonus/ChooseBonusWindowArgs.h"
#include "game_ui/window/bonus/ChooseBonusWindowView.h"
#include "session/api/platform/IGameAnalyticsSender.h"
#include "ui/windows/WindowControllerBase.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

// The popup in which the player takes one of three offered bonuses after a
// field clear, and maybe a second one for a rewarded advert, before the
// picks fly into the game window's tag bar. Opened as a popup:
//     windowsManager.Open<ChooseBonusWindowController>(args, /*isPopup*/ true);
// The manager keeps one controller per scene, so its three card controllers
// serve every opening. The back key does nothing while it is on top. Main
// thread only.
class ChooseBonusWindowController final : public VaneUI::AbstractWindowController<ChooseBonusWindowView>,
                                          public VaneUI::IOpen<ChooseBonusWindowArgs> {
public:
    static constexpr const char* ScreenID = "modifier";

    ChooseBonusWindowController();
    ~ChooseBonusWindowController() override;

    std::string ScreenId() const override { return ScreenID; }
    // ArgumentException unless there are exactly three offers, and
    // ArgumentNullException without a manager, catalog, visuals, localisation
    // or card maker.
    void Open(const ChooseBonusWindowArgs& value) override;

    void OnModificatorChosen(std::int32_t index);
    void OnCloseClicked();
    std::int32_t ChosenCount() const { return _chosenCount; }
    IBonusModificatorController* Card(std::size_t index) const {
        return index < _bonusModificators.size() ? _bonusModificators[index].get() : nullptr;
    }

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnShow(bool playAnimation, std::function<void()> onComplete) override;
    void OnFinalize() override;
    // The cards keep their layout over the board in every language: the
    // window does not mirror itself (its texts do not either).
    void ApplyLocalization(const std::string& languageCode) override { OnLanguageChanged(languageCode); }

private:
    void SetupCard(std::size_t index, BonusModificatorViewState state);
    Core::Tasks::Task<> Reveal();
    Core::Tasks::Task<> AfterPick(std::optional<Core::Tasks::Task<>> chosen, bool secondChoice);
    Core::Tasks::Task<> CloseWithoutPick();
    // Applies the hide's immediate effects and answers its timeline, paused.
    Engine::Tween HideAnimation();
    void HideAndClose(Engine::Tween hide);
    Engine::Tween CloseButtonFade(float alpha, float seconds);
    void Forget(Core::Tasks::Task<> task);

    std::shared_ptr<const Economy::IExtendedParamsProvider> _extendedParamsProvider;
    std::shared_ptr<Platform::IGameAnalyticsSender> _sender;
    ChooseBonusWindowArgs _settings;
    std::vector<std::unique_ptr<IBonusModificatorController>> _bonusModificators;
    std::vector<Base::Subscription> _chosenSubscriptions;
    std::int32_t _chosenCount = 0;
    std::vector<std::int32_t> _chosenBonusIndexes;
    bool _isInitialized = false;
    // Lets a flow that awaits tell that the controller has gone.
    std::shared_ptr<ChooseBonusWindowController*> _self =
        std::make_shared<ChooseBonusWindowController*>(this);
};

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
