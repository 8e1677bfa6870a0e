#pragma once

#include "events/framework/common/EventKitPackageValidatorBase.h"

#include <utility>

namespace Corvane::Tallyrun::Events::Core {

// A package validator whose checks depend on the device, over the module's
// kit validator (an EventKitPackageValidator): a banner bundle may name a
// tablet's view apart from a phone's. The module writes only Validate.
template <class KitValidator> class EventKitDeviceValidator : public KitValidator {
public:
    // `isTablet`: the device is a tablet.
    template <class Source>
    EventKitDeviceValidator(Records::MasterConfigEventPackage package, Source& source,
                            Analytics::AnalyticsEventMeta analyticsEventMeta, bool isTablet,
                            typename KitValidator::ValidDelegate onValid)
        : KitValidator(std::move(package), source, std::move(analyticsEventMeta), std::move(onValid)),
          _isTablet(isTablet) {}

protected:
    bool IsTablet() const { return _isTablet; }

private:
    bool _isTablet;
};

} // namespace Corvane::Tallyrun::Events::Core
