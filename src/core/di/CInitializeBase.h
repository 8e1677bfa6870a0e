#pragma once

#include "core/di/Bindable.h"
#include "core/di/ICInitialize.h"

namespace Corvane::Core {

enum class InitState { None = 0, Started = 1, Initialized = 2 };

// Base of the service modules. The owner calls Initialize once; the module
// calls SetInitialized once when it is ready, now or on a later frame, which
// raises Initialized. There is no way back.
class CInitializeBase : public virtual Bindable, public virtual ICInitialize {
public:
    bool IsInitialized() const override { return _state == InitState::Initialized; }
    CInitializedEvent& Initialized() override { return _initialized; }
    // A second call throws CMultipleInitializationException (the class's full name).
    void Initialize() override;
    InitState State() const { return _state; }

protected:
    // Starts the module's work, which ends in SetInitialized.
    virtual void OnInitialize() = 0;
    // Allowed from None as well. A second call throws
    // CMultipleInitializationException "<class> SetInitialized called multiple times".
    void SetInitialized();

private:
    InitState _state = InitState::None;
    CInitializedEvent _initialized;
};

} // namespace Corvane::Core
