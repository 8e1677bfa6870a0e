#pragma once

#include "core/di/ServiceBinding.h"

namespace Corvane::Tallyrun {

// The shell's names for the service binding of core/di (ServiceBinding.h).
using Core::DI::BindService;
using Core::DI::FindService;
using Core::DI::ServiceHolder;

} // namespace Corvane::Tallyrun
