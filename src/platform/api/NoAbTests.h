/*
 * Gives code that needs an IVaneAbController fixed empty answers; its only state is three events
 * that this class never raises. Lookups by name work without Initialize and never throw
 * VaneInitializationException.
 */
#pragma once

#include "platform/api/IVaneAbController.h"

namespace Corvane::Platform {

// No A/B tests: ready at once, and no test has a group.
class NoAbTests : public IVaneAbController {
public:
    bool IsInitialized() const override { return true; }
    Core::CInitializedEvent& Initialized() override { return _initialized; }
    void Initialize() override {}

    // The base's typed GetGroup goes through this override, so a test enumeration comes back as
    // E{}, its zero value, while the typed TryGetGroup gives none.
    std::optional<std::string> GetGroup(std::string_view) override { return std::nullopt; }
    std::vector<std::string> ActualGroups() override { return {}; }
    std::vector<std::pair<std::string, std::string>> TestsAndGroups() override { return {}; }
    Base::Event<std::string, std::string>& GroupUpdated() override { return _groupUpdated; }
    Base::Event<std::vector<std::string>>& ActualGroupsUpdated() override { return _actualGroupsUpdated; }
    std::optional<std::string> TryGetGroup(std::string_view) override { return std::nullopt; }

private:
    Core::CInitializedEvent _initialized;
    Base::Event<std::string, std::string> _groupUpdated;
    Base::Event<std::vector<std::string>> _actualGroupsUpdated;
};

} // namespace Corvane::Platform
