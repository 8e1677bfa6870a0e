#pragma once

#include "core/di/Bindable.h"
#include "core/runtime/DateTime.h"
#include "platform/api/IVaneAppController.h"

namespace Corvane::Fakes {

// An app module whose install date the test sets.
class FakeVaneAppController : public virtual Core::Bindable, public Platform::IVaneAppController {
public:
    explicit FakeVaneAppController(Core::DateTime installDate = {}) : _installDate(installDate) {}
    Core::DateTime InstallDate() const override { return _installDate; }
    void SetInstallDate(Core::DateTime value) { _installDate = value; }

private:
    Core::DateTime _installDate;
};

} // namespace Corvane::Fakes
