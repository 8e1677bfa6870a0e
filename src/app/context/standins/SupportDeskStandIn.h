#pragma once

#include "core/di/CInitializeBase.h"

#include <string>

namespace Corvane::Tallyrun {

// The support desk until its module exists: ready at once, every custom
// field dropped.
class SupportDeskStandIn final : public Core::CInitializeBase {
public:
    void SetCustomParameter(const std::string&, const std::string&) {}

protected:
    void OnInitialize() override { SetInitialized(); }
};

} // namespace Corvane::Tallyrun
