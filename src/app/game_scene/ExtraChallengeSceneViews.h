#pragma once

#include "economy/extra_challenge/IExtraChallengeViews.h"
#include "engine/Object.h"

#include <functional>
#include <memory>

namespace Corvane::Engine {
class CanvasGroup;
class RectTransform;
} // namespace Corvane::Engine
namespace Corvane::Utils {
class RoutineManager;
}
namespace Corvane::Platform {
class IRewardedWrapper;
}
namespace Corvane::VaneUI {
class WindowsManager;
}
namespace Corvane::Tallyrun::GameUi {

class BoardViewProvider;
class GameWindowView;

// The coin bet's screens in one game scene: its window manager, the board's
// input lock, the board's white cover and the rewarded advert. Made with the
// scene and handed to the bet's controller, which outlives it; everything
// here gives up quietly once the scene's windows are gone. Main thread.
class ExtraChallengeSceneViews final : public ExtraChallenge::IExtraChallengeViews,
                                       public std::enable_shared_from_this<ExtraChallengeSceneViews> {
public:
    static constexpr float OfferDelaySeconds = 0.2f;
    static constexpr float AsapDelaySeconds = 0.75f;
    // After the game window is on top again.
    static constexpr float AsapSettleSeconds = 0.5f;
    static constexpr float CoverDelaySeconds = 0.3f;
    static constexpr float CoverFadeSeconds = 0.3f;
    static constexpr const char* RestartRewardKey = "no_moves_left";

    struct Parts {
        Engine::Handle<VaneUI::WindowsManager> Windows;
        // The running game's input lock is read from it when an offer is
        // made; null or empty: the board is not locked.
        std::shared_ptr<const BoardViewProvider> Board;
        // Whether the game scene is still the active one.
        std::function<bool()> IsGameScene;
        // Null: every advert fails.
        std::shared_ptr<Platform::IRewardedWrapper> Rewarded;
        // The board's white cover; may be null (the stage restarts at once).
        Engine::Handle<Engine::CanvasGroup> WhiteCover;
        // Rebuilds the stage from its seed and reloads the scene.
        std::function<void()> RestartStage;
        // The kept host of the waits for the game window. Required.
        ::Corvane::Utils::RoutineManager* Routines = nullptr;
    };

    // Without Routines throws ArgumentNullException.
    explicit ExtraChallengeSceneViews(Parts parts);

    bool CanShowOffer() const override;
    void ShowOfferWhenGameWindowOnTop(ExtraChallenge::ExtraChallengePopupData data,
                                      std::function<void()> shown) override;
    void OpenCompletePopup(ExtraChallenge::ExtraChallengePopupData data) override;
    void OpenMissedPopup(ExtraChallenge::ExtraChallengePopupData data) override;
    void ScheduleRestartPopup(ExtraChallenge::ExtraChallengeRestartPopupData data) override;
    void RequestRestartAdvert(std::function<void(bool completed)> done) override;
    void RestartCurrentStage() override;
    void OpenAsapCompletePopup(ExtraChallenge::ExtraChallengePopupData data, std::function<void()> shown,
                               std::function<void()> done) override;

    // Opens the offer over whatever is on top (the routine's last step).
    void OpenOffer(const ExtraChallenge::ExtraChallengePopupData& data);
    // Opens the complete popup over the game window, its counter over the
    // window's, and shows the window's counter again (the ASAP routine's
    // last step).
    void OpenAsapPopup(const ExtraChallenge::ExtraChallengePopupData& data);
    bool IsGameWindowOnTop() const;
    bool IsGameScene() const { return _parts.IsGameScene && _parts.IsGameScene(); }
    bool HasWindows() const { return _parts.Windows.Get() != nullptr; }

private:
    // The game window's view when it is on top; null otherwise.
    GameWindowView* TopGameWindowView() const;
    const Engine::RectTransform* TopGameWindowCounter() const;

    Parts _parts;
};

} // namespace Corvane::Tallyrun::GameUi
