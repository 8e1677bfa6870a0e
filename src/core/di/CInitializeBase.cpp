#include "core/di/CInitializeBase.h"

#include "core/di/ContextExceptions.h"

namespace Corvane::Core {

void CInitializeBase::Initialize() {
    if (_state != InitState::None) {
        throw CMultipleInitializationException(TypeKey::OfObject(*this));
    }
    _state = InitState::Started;
    OnInitialize();
}

void CInitializeBase::SetInitialized() {
    if (_state == InitState::Initialized) {
        throw CMultipleInitializationException(TypeKey::OfObject(*this),
                                               "SetInitialized called multiple times");
    }
    _state = InitState::Initialized;
    _initialized.Invoke(this);
}

} // namespace Corvane::Core
