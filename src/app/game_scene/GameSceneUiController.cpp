/*
 * Applies device-specific rect layouts to the board's scroll objects at game start and forwards a
 * tablet's orientation changes to the canvas callback. OnGameStart picks the layouts by game type
 * and passes each to Give, which tolerates missing objects and missing layouts. The orientation
 * handler captures this, so the controller must stay at one address until Dispose drops the
 * subscription.
 */
#include "app/game_scene/GameSceneUiController.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "ui/elements/DeviceSpecificComponent.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

void Give(Engine::Component* target, const std::optional<UiElements::DeviceSpecificRectTransform>& given) {
    if (!target || !given) {
        return;
    }
    const UiElements::DeviceSpecificRectTransform& layout = *given;
    auto* component = target->gameObject()->AddComponent<UiElements::DeviceSpecificRectTransformComponent>();
    // The component gets its own copy, so it doesn't depend on the lifetime of the caller's
    // layout.
    component->Value = std::make_shared<UiElements::DeviceSpecificRectTransform>(layout);
    // The component applies its value when it starts; the board is first
    // drawn before that, so the layout is applied now as well.
    if (auto* rect = target->gameObject()->GetComponent<Engine::RectTransform>()) {
        layout.Apply(*rect);
    }
}

} // namespace

GameSceneUiController::GameSceneUiController(GameSceneUiData data, VaneUI::IWindowsManager* windowsManager,
                                             Layouts layouts, bool isTablet,
                                             std::function<void()> relayoutCanvas)
    : _data(data), _windowsManager(windowsManager), _layouts(std::move(layouts)),
      _relayoutCanvas(std::move(relayoutCanvas)) {
    // Without a tablet or a manager the subscription stays empty, and Dispose then has nothing to
    // drop.
    if (isTablet && _windowsManager) {
        _orientationChanged = _windowsManager->OrientationChanged().Subscribe(
            [this](VaneUI::VaneScreenOrientation orientation) { OnOrientationChanged(orientation); });
    }
}

void GameSceneUiController::OnGameStart(Gameplay::GameType gameType) {
    // A missing scroll rect yields null content, which Give skips.
    Engine::Component* content = _data.ScrollRect ? _data.ScrollRect->content() : nullptr;
    if (gameType == Gameplay::GameType::Tutorial) {
        Give(content, _layouts.ScrollRectContentTutorial);
        Give(_data.ScrollRect, _layouts.ScrollRectTutorial);
    } else {
        // The default scroll rect layout is kept and never applied.
        Give(content, _layouts.ScrollRectContentDefault);
        Give(_data.ScrollTopContent, _layouts.BoardTopContent);
    }
}

// The new orientation itself is ignored; the callback gets no argument.
void GameSceneUiController::OnOrientationChanged(VaneUI::VaneScreenOrientation) {
    if (_relayoutCanvas) {
        _relayoutCanvas();
    }
}

void GameSceneUiController::Dispose() {
    _orientationChanged = {};
}

} // namespace Corvane::Tallyrun::GameUi
