#pragma once

#include "base/Subscription.h"
#include "engine/Object.h"
#include "tournaments/ui/screens/TournamentsScreenParts.h"
#include "tournaments/ui/screens/TournamentsScreenServices.h"
#include "ui/windows/AbstractWindowViewController.h"
#include "ui/windows/IWindowController.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine {
class Button;
class Canvas;
class GameObject;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Tournaments {

// The screen a tournament's entry points open while calibration games are
// left: how many remain, play, help (the tutorial) and back. It opens the
// tutorial one frame after its first showing on this device, follows the
// tournament's updates and goes back when the tournament is gone. Hiding
// frees the UI controller's tournament-screen flag. Main thread.
class TournamentsCalibrationScreenController : public VaneUI::AbstractWindowViewController,
                                               public VaneUI::IOpen<TournamentsScreenArgs> {
public:
    static constexpr const char* TemplateName = "Tournaments.Calibration";
    static constexpr const char* ScreenID = "tournaments_calibration";

    static void DescribeCopy(Engine::CopyDescription<TournamentsCalibrationScreenController>& d);

    Engine::Handle<Engine::Canvas> _windowCanvas;
    Engine::Handle<Engine::Button> _backBtn;
    Engine::Handle<Engine::Button> _helpBtn;
    // Optional: the play button and the rectangle the game animates from.
    Engine::Handle<Engine::Button> _actionBtn;
    Engine::Handle<Engine::RectTransform> _actionBtnRect;
    Engine::Handle<Engine::TextComponent> _description;
    // Particle effects switched off on a tablet held in landscape.
    std::vector<Engine::Handle<Engine::GameObject>> _objectsToDisableInTabletLandscape;

    std::string ScreenId() const override { return ScreenID; }
    void Open(const TournamentsScreenArgs& args) override;
    bool IsSettingsValid() const;

    void OnInfoButton();
    void OnBackButton();
    void OnPlayButton();
    // The games-left line for `count` games.
    std::string GetLabelText(int count) const;

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;
    void OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) override;
    void OnUnload() override;
    void OnDestroy() override;

private:
    void OnTournamentUpdated();
    void SendAction(int action) const;
    void PlayClick() const;
    void ApplyParticleState();
    const TournamentsScreenServices* Services() const { return _args ? _args->Services : nullptr; }

    std::optional<TournamentsScreenArgs> _args;
    std::vector<Base::Subscription> _clicks;
    Base::Subscription _tournamentUpdated;
    TournamentsScreenParts::ScreenHold _hold;
};

} // namespace Corvane::Tallyrun::Tournaments
