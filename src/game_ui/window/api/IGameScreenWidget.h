#pragma once

#include <array>
#include <functional>
#include <memory>
#include <utility>

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun::GameUi {

// A module's widget on the game screen, kept by the game window's view.
class IGameScreenWidget {
public:
    virtual ~IGameScreenWidget() = default;

    // The parent of the widget's message, which outlives the widget, and
    // the message's start position in the parent's space.
    virtual void Initialize(Engine::RectTransform& messageParent,
                            std::array<float, 3> messageStartPosition) = 0;
    // True when an animation started: `onComplete` (may be empty) is then
    // called once it has ended, never after StopAnimation. False: nothing
    // shows and `onComplete` is never called.
    virtual bool TryStartAnimation(std::function<void()> onComplete) = 0;
    // Removes what shows without calling back; the view calls it before it goes.
    virtual void StopAnimation() = 0;
};

// What the module behind the widget binds for the game: the game window
// makes its widget through it, and the module's game steps reach the live
// window's widget through it. Main thread.
class GameScreenWidgets {
public:
    // Makes the widget over the window's widget container (never null).
    using Factory = std::function<std::unique_ptr<IGameScreenWidget>(Engine::RectTransform& container)>;

    explicit GameScreenWidgets(Factory make) : _make(std::move(make)) {}

    std::unique_ptr<IGameScreenWidget> Make(Engine::RectTransform& container) const {
        return _make ? _make(container) : nullptr;
    }
    // The live window's widget; null while no game window holds one. The
    // holder clears it before the widget goes.
    void SetCurrent(IGameScreenWidget* widget) { _current = widget; }
    IGameScreenWidget* Current() const { return _current; }
    bool TryStartAnimation(std::function<void()> onComplete) const {
        return _current && _current->TryStartAnimation(std::move(onComplete));
    }

private:
    Factory _make;
    IGameScreenWidget* _current = nullptr;
};

} // namespace Corvane::Tallyrun::GameUi
