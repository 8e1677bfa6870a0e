#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge {

// What the game hands its daily result screens beyond their settings: the
// rate-us prompt, the events' popups, the avatar reward screen, the
// screen-action report and the end-game sound. Any may be empty: that part
// then has nothing to show.
struct DailyChallengeResultScreenGame {
    // Asks for the rate-us prompt of the "dc" placement (it shows only when
    // its own conditions allow) and whether a rate-us window is open.
    std::function<void()> ShowRateDialog;
    std::function<bool()> IsRateUsOpen;
    // Asks the events for a pending popup over the screen; true when one
    // shows, which calls `onClosed` as it closes.
    std::function<bool(std::function<void()> onClosed)> TryShowEventPopup;
    // Opens the new avatar's reward screen; true when one opened, which
    // calls `onClosed` as it closes. Empty while avatars are off.
    std::function<bool(std::function<void()> onClosed)> TryOpenAvatarReward;
    // "g_screen_action" with the placement "winsreen", `action` and the
    // cards seen.
    std::function<void(std::string_view action, const std::vector<std::string>& seen)> SendScreenAction;
    // The lose screen's sound as it shows ("NoMoves"), when the new end-game
    // animation is switched on.
    std::function<bool()> UseNewEndGameAnimation;
    std::function<void(const std::string& sound)> PlaySound;
    // Switches the device's status bar to its light style.
    std::function<void()> SetLightStatusBar;
};

// The game's part of a daily result screen: its buttons stay locked until
// both the rate-us part (from the frame after the screen takes input, the
// prompt and its window closed) and the events part (each pending event
// popup in turn, one frame apart, then the avatar reward) are over. The
// screen calls it from the main thread and ticks it once a frame.
class DailyChallengeResultScreenExtension {
public:
    explicit DailyChallengeResultScreenExtension(DailyChallengeResultScreenGame game)
        : _game(std::move(game)) {}

    // The screen took input (its cards are in): the rate-us part starts.
    void OnSubscribed();
    // Every card's animation is over: the events part starts.
    void OnWidgetsAnimationFinished();
    void Tick();

    bool PopupsFinished() const { return _popupsFinished; }
    bool EventsFinished() const { return _eventsFinished; }
    bool ButtonsInteractable() const { return _popupsFinished && _eventsFinished; }
    // Called with the buttons' state each time it may have changed.
    std::function<void(bool)> OnButtonsInteractable;

    // Adds the cards newly in sight, by name, each once.
    void UpdateSeen(const std::vector<std::string>& inSight);
    const std::vector<std::string>& SeenWidgets() const { return _seen; }
    void SendScreenAction(std::string_view action) const;
    // The lose screen's sound, as it first shows.
    void PlayLoseSound() const;
    // Each time the screen shows.
    void OnShow() const;

private:
    enum class RateUs { Idle, Asked, Waiting, Done };
    enum class Events { Idle, Asking, Showing, AfterClose, Done };
    void AskEvents();
    void Apply();

    DailyChallengeResultScreenGame _game;
    RateUs _rateUs = RateUs::Idle;
    Events _events = Events::Idle;
    // Shared with the popup's close callback, which may come after the
    // screen (and this) has gone.
    std::shared_ptr<bool> _popupClosed = std::make_shared<bool>(false);
    bool _popupsFinished = false;
    bool _eventsFinished = false;
    std::vector<std::string> _seen;
};

} // namespace Corvane::Tallyrun::DailyChallenge
