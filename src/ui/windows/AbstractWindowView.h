#pragma once

#include "engine/Behaviour.h"
#include "ui/windows/IWindowView.h"
#include "ui/windows/utils/SafeAreaBase.h"

#include <functional>

namespace Corvane::Engine {
class CanvasGroup;
class GraphicRaycaster;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::VaneUI {

// The view of a window with a separate controller: a component made from a
// template as a child of the manager's object. It shows and hides itself
// (through its canvas group when it has one, so it stays active), takes
// input through its raycaster while subscribed, plays its show and hide
// animations and destroys its object on unload.
class AbstractWindowView : public Engine::Behaviour, public IWindowView {
public:
    // What a copy of a template takes over; a view class describes itself
    // with `d.Base<AbstractWindowView>()` and its own fields.
    static void DescribeCopy(Engine::CopyDescription<AbstractWindowView>& d);

    VaneUiMultiTouch MultiTouch() const final { return _multiTouch; }
    bool IsStatusBar() const final { return _isStatusBar; }
    Core::StatusBarStyle StatusBar() const final { return _statusBarStyle; }
    bool IsOneOff() const final { return _isOneOff; }
    SafeAreaBase* SafeArea() const final { return _safeArea; }
    VaneScreenOrientation Orientation() const final { return _orientation; }
    void SetOrientation(VaneScreenOrientation orientation) final { _orientation = orientation; }
    Engine::GameObject* Object() const final { return gameObject(); }

    // Finds the canvas group, the animations and the raycaster on the view's
    // own object. An override calls the base.
    void Init() override;
    void Show(bool playAnimation = true, std::function<void()> onComplete = {}) final;
    void Hide(bool playAnimation = true, std::function<void()> onComplete = {}) final;
    void Subscribe() final;
    void Unsubscribe() final;
    void SetFinalizeCallback(std::function<void()> callback) final {
        _finalizeCallback = std::move(callback);
    }
    void Unload() final;
    // Default: the safe area follows the rotation.
    void OnOrientationChanged(VaneScreenOrientation orientation) override;

    // Authored in templates.
    void SetIsStatusBar(bool value) { _isStatusBar = value; }
    void SetStatusBarStyle(Core::StatusBarStyle value) { _statusBarStyle = value; }
    void SetIsOneOff(bool value) { _isOneOff = value; }
    void SetMultiTouch(VaneUiMultiTouch value) { _multiTouch = value; }
    void SetSafeArea(SafeAreaBase* value) { _safeArea = value; }

protected:
    virtual void OnUnsubscribe() = 0;
    virtual void OnUnload() {}
    // Runs the finalize callback; an override calls the base.
    void OnDestroy() override;
    // Visible and drawn above its siblings.
    virtual void ShowLogic(std::function<void()> onComplete);
    virtual void HideLogic(std::function<void()> onComplete);

private:
    bool _isStatusBar = false;
    Core::StatusBarStyle _statusBarStyle = Core::StatusBarStyle::Default;
    bool _isOneOff = false;
    VaneUiMultiTouch _multiTouch = VaneUiMultiTouch::Ignore;
    VaneScreenOrientation _orientation = VaneScreenOrientation::Everything;
    SafeAreaBase* _safeArea = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    IShowAnimation* _showAnimation = nullptr;
    IHideAnimation* _hideAnimation = nullptr;
    Engine::Transform* _parent = nullptr;
    std::function<void()> _finalizeCallback;
    Engine::GraphicRaycaster* _raycaster = nullptr;
};

} // namespace Corvane::VaneUI
