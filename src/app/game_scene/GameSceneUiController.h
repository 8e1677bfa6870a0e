#pragma once

#include "app/game_scene/GameSceneUiData.h"
#include "base/Subscription.h"
#include "session/api/GameType.h"
#include "ui/elements/DeviceSpecificValue.h"
#include "ui/windows/VaneScreenOrientation.h"

#include <functional>
#include <memory>
#include <optional>

namespace Corvane::VaneUI {
class IWindowsManager;
}

namespace Corvane::Tallyrun::GameUi {

// Carries the scene's references to the board side and lays out the scroll
// view for the tutorial or for ordinary games. Made by the scene before the
// scene controller starts; disposed when the scene goes.
class GameSceneUiController {
public:
    // The scroll view's layouts by device; a missing one leaves the object
    // as the scene built it.
    struct Layouts {
        std::optional<UiElements::DeviceSpecificRectTransform> ScrollRectDefault;
        std::optional<UiElements::DeviceSpecificRectTransform> ScrollRectTutorial;
        std::optional<UiElements::DeviceSpecificRectTransform> ScrollRectContentDefault;
        std::optional<UiElements::DeviceSpecificRectTransform> ScrollRectContentTutorial;
        std::optional<UiElements::DeviceSpecificRectTransform> BoardTopContent;
    };

    // `windowsManager` may be null (no orientation changes then); it must
    // outlive this controller or Dispose must come first. `isTablet` says
    // whether to follow orientation changes; `relayoutCanvas` (may be empty)
    // re-lays the board's canvas (its scaler's reference size, its area)
    // after one.
    GameSceneUiController(GameSceneUiData data, VaneUI::IWindowsManager* windowsManager, Layouts layouts,
                          bool isTablet, std::function<void()> relayoutCanvas = {});

    const GameSceneUiData& Data() const { return _data; }

    // Gives the scroll view, its content and the board's top content the
    // layouts of the game type; they follow orientation changes from then on.
    void OnGameStart(Gameplay::GameType gameType);
    void OnOrientationChanged(VaneUI::VaneScreenOrientation orientation);
    void Dispose();

private:
    GameSceneUiData _data;
    VaneUI::IWindowsManager* _windowsManager;
    Layouts _layouts;
    std::function<void()> _relayoutCanvas;
    Base::Subscription _orientationChanged;
};

} // namespace Corvane::Tallyrun::GameUi
