#pragma once

#include "core/api/IHapticProvider.h"
#include "core/di/Bindable.h"
#include "ui/runtime/IDeviceHaptics.h"

#include <memory>

namespace Corvane::Tallyrun::Haptic {

// Maps the game's moments to the device's patterns, only while enabled
// (off until SetEnabled(true)): a match and removed rows are a light impact,
// the next stage a success, a new record two successes, no moves a failure;
// a selected cell plays nothing.
class DeviceHapticProvider final : public virtual Core::Bindable, public IHapticProvider {
public:
    // A null service is ArgumentNullException("haptics"). Support is asked
    // once, here.
    explicit DeviceHapticProvider(std::shared_ptr<IDeviceHaptics> haptics);

    bool IsHapticSupported() const override { return _isHapticSupported; }
    void SetEnabled(bool value) override { _isEnabled = value; }
    void OnCellSelected() override {}
    void OnMatch() override;
    void OnRowDestroyed() override;
    void OnNextStage() override;
    void OnNewRecordReached() override;
    void OnNoMoves() override;

private:
    void Play(HapticPattern pattern);

    std::shared_ptr<IDeviceHaptics> _haptics;
    bool _isHapticSupported;
    bool _isEnabled = false;
};

} // namespace Corvane::Tallyrun::Haptic
