#pragma once

namespace Corvane::Tallyrun::Haptic {

// Vibration at the game's key moments.
class IHapticProvider {
public:
    virtual ~IHapticProvider() = default;

    // Whether the device can vibrate at all; the settings screens show their
    // vibration toggle only then.
    virtual bool IsHapticSupported() const = 0;
    virtual void SetEnabled(bool value) = 0;
    virtual void OnCellSelected() = 0;
    virtual void OnMatch() = 0;
    virtual void OnRowDestroyed() = 0;
    virtual void OnNextStage() = 0;
    virtual void OnNewRecordReached() = 0;
    virtual void OnNoMoves() = 0;
};

} // namespace Corvane::Tallyrun::Haptic
