#pragma once

#include "core/api/IHapticProvider.h"
#include "core/di/Bindable.h"

namespace Corvane::Tallyrun::Haptic {

// The only haptics provider the game binds: unsupported, it never vibrates. The desktop binds it, and a
// services struct given no provider gets it.
class MockHapticProvider final : public virtual Core::Bindable, public IHapticProvider {
public:
    bool IsHapticSupported() const override { return false; }
    void SetEnabled(bool) override {}
    void OnCellSelected() override {}
    void OnMatch() override {}
    void OnRowDestroyed() override {}
    void OnNextStage() override {}
    void OnNewRecordReached() override {}
    void OnNoMoves() override {}
};

} // namespace Corvane::Tallyrun::Haptic
