/*
 * Runs a module's start-up in a fixed order and looks up its registered features by type key,
 * giving null for an unregistered one.
 */
#include "events/framework/contract/EventTypeControllerBase.h"

namespace Corvane::Tallyrun::Events::Core {

bool EventTypeControllerBase::Initialize(const EventInitializationData& initializationData) {
    // Stored first so that CheckIsEnabled and OnInitialize can already read it.
    _coreInitializationData = initializationData;
    _isEnabled = CheckIsEnabled();
    if (!_isEnabled) {
        return false;
    }
    _filesProvider.Initialize(ModuleDirectory());
    return OnInitialize();
}

std::shared_ptr<void> EventTypeControllerBase::GetFeature(const Corvane::Core::TypeKey& feature) const {
    const auto found = _features.find(feature);
    return found == _features.end() ? nullptr : found->second;
}

} // namespace Corvane::Tallyrun::Events::Core
