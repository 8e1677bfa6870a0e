/*
 * Turns game events into haptic patterns, all sent through one private method that drops them
 * while the provider is disabled. The support flag is only reported to callers; it does not hold
 * back playback.
 */
#include "ui/runtime/DeviceHapticProvider.h"

#include "base/Exceptions.h"

namespace Corvane::Tallyrun::Haptic {

DeviceHapticProvider::DeviceHapticProvider(std::shared_ptr<IDeviceHaptics> haptics)
    : _haptics(std::move(haptics)) {
    if (!_haptics) {
        throw Base::ArgumentNullException("haptics");
    }
    _isHapticSupported = _haptics->IsSupported();
}

void DeviceHapticProvider::OnMatch() {
    Play(HapticPattern::LightImpact);
}

void DeviceHapticProvider::OnRowDestroyed() {
    Play(HapticPattern::LightImpact);
}

void DeviceHapticProvider::OnNextStage() {
    Play(HapticPattern::Success);
}

void DeviceHapticProvider::OnNewRecordReached() {
    // Two separate requests, made one right after the other with no wait between them.
    Play(HapticPattern::Success);
    Play(HapticPattern::Success);
}

void DeviceHapticProvider::OnNoMoves() {
    Play(HapticPattern::Failure);
}

void DeviceHapticProvider::Play(HapticPattern pattern) {
    if (_isEnabled) {
        _haptics->Play(pattern);
    }
}

} // namespace Corvane::Tallyrun::Haptic
