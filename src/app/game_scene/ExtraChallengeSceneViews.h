#pragma once

#include "economy/extra_challenge/IExtraChallengeViews.h"
#include "engine/Object.h"

#include <functional>
#include <memory>

namespace Corvane::VaneUI {
class WindowsManager;
}
namespace Corvane::Tallyrun::Gameplay {
class IGameUiLocker;
}

namespace Corvane::Tallyrun::GameUi {

// The coin bet's screens in one game scene: its window manager and the
// board's input lock. Made with the scene and handed to the bet's
// controller, which outlives it; everything here gives up quietly once the
// scene's windows are gone. Main thread.
class ExtraChallengeSceneViews final : public ExtraChallenge::IExtraChallengeViews,
                                       public std::enable_shared_from_this<ExtraChallengeSceneViews> {
public:
    static constexpr float OfferDelaySeconds = 0.2f;

    // `isGameScene` tells whether the game scene is still the active one.
    ExtraChallengeSceneViews(Engine::Handle<VaneUI::WindowsManager> windows,
                             std::weak_ptr<Gameplay::IGameUiLocker> locker, std::function<bool()> isGameScene);

    bool CanShowOffer() const override;
    void ShowOfferWhenGameWindowOnTop(ExtraChallenge::ExtraChallengePopupData data,
                                      std::function<void()> shown) override;
    void OpenCompletePopup(ExtraChallenge::ExtraChallengePopupData data) override;
    void OpenMissedPopup(ExtraChallenge::ExtraChallengePopupData data) override;
    void ScheduleRestartPopup(ExtraChallenge::ExtraChallengeRestartPopupData data) override;
    void RequestRestartAdvert(std::function<void(bool completed)> done) override;
    void RestartCurrentStage() override;
    void OpenAsapCompletePopup(ExtraChallenge::ExtraChallengePopupData data, std::function<void()> shown) override;

    // Opens the offer over whatever is on top (the routine's last step).
    void OpenOffer(const ExtraChallenge::ExtraChallengePopupData& data);
    bool IsGameWindowOnTop() const;

private:
    Engine::Handle<VaneUI::WindowsManager> _windows;
    std::weak_ptr<Gameplay::IGameUiLocker> _locker;
    std::function<bool()> _isGameScene;
};

} // namespace Corvane::Tallyrun::GameUi
