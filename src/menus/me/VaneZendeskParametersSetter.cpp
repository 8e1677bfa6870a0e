/*
 * Hands the app controller's user id to the support desk once. The constructor only stores and
 * checks the two services; the id is read in Initialize, so it must be available by the first
 * call.
 */
#include "menus/me/VaneZendeskParametersSetter.h"

#include "base/Exceptions.h"
#include "core/api/IVaneAppController.h"
#include "platform/api/IVaneZendesk.h"

namespace Corvane::Tallyrun::ModulesImplementation {

VaneZendeskParametersSetter::VaneZendeskParametersSetter(
    std::shared_ptr<Platform::IVaneZendesk> vaneZendesk,
    std::shared_ptr<Platform::IVaneAppController> vaneAppController)
    : _vaneZendesk(std::move(vaneZendesk)), _vaneAppController(std::move(vaneAppController)) {
    if (!_vaneZendesk)
        throw Base::ArgumentNullException("vaneZendesk");
    if (!_vaneAppController)
        throw Base::ArgumentNullException("vaneAppController");
}

void VaneZendeskParametersSetter::Initialize() {
    if (_initialized)
        return;
    // Set before the desk is called, so a nested call to Initialize would return at once.
    _initialized = true;
    _vaneZendesk->SetCustomParameter(CuidKey, _vaneAppController->Cuid());
}

} // namespace Corvane::Tallyrun::ModulesImplementation
