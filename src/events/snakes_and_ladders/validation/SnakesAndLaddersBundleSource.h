#pragma once

#include "events/framework/common/ICommonEventBundles.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// What the banner, resources and localisation validators read of an event's
// downloaded bundle packages: the framework's door, and its real one over
// the packages sub-controller and the engine's template registry.
using SnakesAndLaddersBundleSource = Core::ICommonEventBundles;
using SubControllerPackagesBundles = Core::CommonEventPackagesBundles;

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
