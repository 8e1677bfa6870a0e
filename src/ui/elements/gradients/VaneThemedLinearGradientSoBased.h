#pragma once

#include "ui/elements/gradients/ThemedGradientLife.h"
#include "ui/elements/gradients/VaneLinearGradientBase.h"

namespace Corvane::UiElements {

// The angled gradient over theme colour keys: the keys are resolved at each
// mesh build (a key that finds nothing draws at position 0 in transparent
// black); a theme change only asks for a new mesh.
class VaneThemedLinearGradientSoBased : public VaneLinearGradientBase {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneThemedLinearGradientSoBased>& d) {
        d.Base<VaneLinearGradientBase>()
            .Field(&VaneThemedLinearGradientSoBased::ManualInitialize)
            .Field(&VaneThemedLinearGradientSoBased::_scriptable);
    }
    explicit VaneThemedLinearGradientSoBased(
        std::shared_ptr<const VaneThemedLinearGradientDataSo> asset = nullptr, bool manualInitialize = false)
        : ManualInitialize(manualInitialize), _scriptable(std::move(asset)) {}

    bool ManualInitialize;
    const IVaneLinearGradientData* GetGradientData() override {
        return _scriptable ? &_scriptable->Data : nullptr;
    }
    int AppliedTheme() const { return _life.Theme(); }

protected:
    void Awake() override { _life.Start(ManualInitialize); }
    void OnDestroy() override { _life.Unsubscribe(); }
    virtual void OnInitialize() {}
    virtual void OnUpdateData() { SetDirty(); }

private:
    std::shared_ptr<const VaneThemedLinearGradientDataSo> _scriptable;
    ThemedGradientLife _life{[this] { OnInitialize(); }, [this] { OnUpdateData(); }};
};

} // namespace Corvane::UiElements
