#pragma once

#include <memory>

namespace Corvane::Platform {
class IVaneAppController;
class IVaneZendesk;
} // namespace Corvane::Platform

namespace Corvane::Tallyrun::ModulesImplementation {

// Gives the support desk's tickets the player's user id: the custom ticket
// field CuidKey receives the app controller's Cuid. Initialise it once the
// support desk is ready; later calls do nothing.
class VaneZendeskParametersSetter {
public:
    static constexpr const char* CuidKey = "360012974318";

    // Neither may be null (ArgumentNullException naming it).
    VaneZendeskParametersSetter(std::shared_ptr<Platform::IVaneZendesk> vaneZendesk,
                                std::shared_ptr<Platform::IVaneAppController> vaneAppController);
    void Initialize();
    bool IsInitialized() const { return _initialized; }

private:
    std::shared_ptr<Platform::IVaneZendesk> _vaneZendesk;
    std::shared_ptr<Platform::IVaneAppController> _vaneAppController;
    bool _initialized = false;
};

} // namespace Corvane::Tallyrun::ModulesImplementation
