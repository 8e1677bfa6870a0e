#pragma once

#include <functional>

namespace Corvane::VaneUI {
class IWindowsManager;
}

// The screens the result screen's event cards open stand over it, in the
// game scene's windows. Those windows are the events' only for such a
// screen: while the card's opening runs, then while a window opened over
// the result window stands (its popups open over it; ReturnToWinScreen goes
// back to it). At any other time they are not, so no event popup opens over
// the game board. Main thread only.
namespace Corvane::Tallyrun::Events::Core {

class SubControllerUi;

// The game scene's windows as the game hands them over when the scene
// starts. Each function may be empty (then nothing is handed over).
struct WinScreenWindows {
    // The scene's windows manager; null once the scene is gone.
    std::function<VaneUI::IWindowsManager*()> Windows;
    // True while the result window is the top one.
    std::function<bool()> IsResultOnTop;
    // One window back, towards the result window.
    std::function<void()> Back;
};

// What the game's UI adapter adds to IEventsAdapterUi for those screens.
class IEventsAdapterWinScreen {
public:
    virtual ~IEventsAdapterWinScreen() = default;
    // Runs `open` with the result screen's windows as the events' ones;
    // answers `open`'s answer.
    virtual bool OpenFromWinScreen(const std::function<bool()>& open) = 0;
};

// A result card's opening of its event's screen through `ui`'s adapter;
// with an adapter that has no such windows `open` just runs. `open`'s answer.
bool OpenFromWinScreen(SubControllerUi& ui, const std::function<bool()>& open);

} // namespace Corvane::Tallyrun::Events::Core
