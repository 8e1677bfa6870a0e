#pragma once

#include "engine/Routine.h"
#include "ui/windows/utils/SafeAreaBase.h"
#include "ui/windows/utils/SafeAreaMeasure.h"

namespace Corvane::VaneUI {

// Insets its own rectangle at the top and bottom to the device's safe area
// (either edge may be ignored and reach the screen's edge); its horizontal
// placement stays. Applies at start (unless applied by hand), whenever the
// device's safe area or the screen width changes, and one frame after a
// rotation. Screens read the two margins to pad their own parts.
class SafeAreaContent : public SafeAreaBase {
public:
    static void DescribeCopy(Engine::CopyDescription<SafeAreaContent>& d);

    bool IsApplied() const override { return _isApplied; }
    void SetIsApplied(bool value) override { _isApplied = value; }
    void Apply() override { Apply(false); }
    void ApplyForce() override { Apply(true); }
    // A new orientation: stretches over the parent now and applies anew one
    // frame later. The first call always counts as new.
    void OnRotate(VaneScreenOrientation newOrientation) override;

    // Canvas units, as found by the last apply.
    virtual float BottomSafeAreaSize() const { return _bottomSafeAreaSize; }
    virtual void SetBottomSafeAreaSize(float value) { _bottomSafeAreaSize = value; }
    virtual float TopSafeAreaSize() const { return _topSafeAreaSize; }
    virtual void SetTopSafeAreaSize(float value) { _topSafeAreaSize = value; }

    // Authored in templates.
    void SetManualApply(bool value) { _manualApply = value; }
    void SetIgnoreTop(bool value) { _ignoreTop = value; }
    void SetIgnoreBottom(bool value) { _ignoreBottom = value; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Apply(bool force);
    // Over the whole parent again, laid out at once.
    void StretchOverParent();

    bool _manualApply = false;
    bool _ignoreTop = false;
    bool _ignoreBottom = false;
    VaneScreenOrientation _currentOrientation = VaneScreenOrientation::Nothing;
    SafeAreaMeasure _measure;
    bool _isApplied = false;
    float _bottomSafeAreaSize = 0;
    float _topSafeAreaSize = 0;
    Engine::Coroutine _delayed;
};

} // namespace Corvane::VaneUI
