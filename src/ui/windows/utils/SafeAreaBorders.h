#pragma once

#include "ui/windows/utils/SafeAreaBase.h"
#include "ui/windows/utils/SafeAreaMeasure.h"

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::VaneUI {

// Sizes four border rectangles (each optional) to the screen's unsafe
// margins, measured on a full-screen rectangle; without one it does nothing.
// Applies at start (when set to), and whenever the device's safe area or the
// screen width changes, which covers rotations.
class SafeAreaBorders : public SafeAreaBase {
public:
    static void DescribeCopy(Engine::CopyDescription<SafeAreaBorders>& d);

    bool IsApplied() const override { return _isApplied; }
    void SetIsApplied(bool value) override { _isApplied = value; }
    void Apply() override { Apply(false); }
    void ApplyForce() override { Apply(true); }
    void OnRotate(VaneScreenOrientation) override {}
    // Replaces the full-screen rectangle and measures it again.
    void SetFullScreen(Engine::RectTransform* fullScreen);

    Engine::RectTransform* Top() const { return _top; }
    Engine::RectTransform* Bottom() const { return _bottom; }
    Engine::RectTransform* Left() const { return _left; }
    Engine::RectTransform* Right() const { return _right; }
    // Authored in templates; null leaves that border out.
    void SetBorders(Engine::RectTransform* top, Engine::RectTransform* bottom, Engine::RectTransform* left,
                    Engine::RectTransform* right);
    void SetAutoApply(bool value) { _autoApply = value; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Apply(bool force);

    Engine::RectTransform* _fullScreen = nullptr;
    Engine::RectTransform* _top = nullptr;
    Engine::RectTransform* _bottom = nullptr;
    Engine::RectTransform* _left = nullptr;
    Engine::RectTransform* _right = nullptr;
    bool _autoApply = true;
    SafeAreaMeasure _measure;
    bool _isApplied = false;
};

} // namespace Corvane::VaneUI
