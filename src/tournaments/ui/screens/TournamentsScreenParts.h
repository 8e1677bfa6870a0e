#pragma once

#include "base/Subscription.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Engine {
class Behaviour;
class Button;
class Canvas;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Localization {
class LocalizationControllerBase;
}
namespace Corvane::Tallyrun::Tournaments::UI {
struct PlayerEntryConfig;
}

namespace Corvane::Tallyrun::Tournaments {

class TournamentsUiController;
struct TournamentsScreenServices;

// What the module's screens and popups share in reaching the game through
// their services. Every `services` may be null: the call then does nothing
// or answers null.
namespace TournamentsScreenParts {

// The root's UI controller, null before the module made one.
TournamentsUiController* Ui(const TournamentsScreenServices* services);
// The game's click sound.
void PlayClick(const TournamentsScreenServices* services);
// Asks the game to start a level from the play button's place.
void PlayLevel(const TournamentsScreenServices* services, const Engine::RectTransform* button);
// The module's screen sorting order on `canvas`: its own sorting over the
// others for an order of 0 or more.
void ApplyScreenSorting(const TournamentsScreenServices* services, Engine::Canvas* canvas);
// A popup's own canvas drawn over the others when its settings ask.
void ApplyPopUpSorting(Engine::Behaviour& popup, bool overrideSorting, std::int32_t sortingOrder);
// The rows' language: the player's pointer text (shaped for Arabic) and the
// scores' digit groups. The rows keep the template's alignment: a window
// mirrors itself for a right-to-left language and their labels turn back.
void ApplyRowTexts(UI::PlayerEntryConfig& config, const Localization::LocalizationControllerBase* texts);
// The language's digit groups of a score ("1,650"), shared by the rows and
// the podium; empty without texts or their number formatter.
std::function<std::string(std::int32_t)> ScoreFormat(const Localization::LocalizationControllerBase* texts);
// Each present button's click runs its action; the subscriptions end them.
std::vector<Base::Subscription>
SubscribeClicks(std::initializer_list<std::pair<Engine::Button*, std::function<void()>>> buttons);

// The UI controller's one flag of a tournament screen being open, taken by
// the screen as it shows and given back as it hides or goes with its scene
// (a screen left by Play is never hidden, and the next one must still
// open).
class ScreenHold {
public:
    void Take() { _held = true; }
    bool IsHeld() const { return _held; }
    // Gives the flag back when held.
    void Release(TournamentsUiController* ui);

private:
    bool _held = false;
};

} // namespace TournamentsScreenParts

} // namespace Corvane::Tallyrun::Tournaments
