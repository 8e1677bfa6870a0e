#pragma once

#include "events/framework/contract/EventTypeFeatures.h"
#include "events/water_sort/module/SubControllerProcessor.h"

#include <functional>
#include <string>

namespace Corvane::Tallyrun::Events::WaterSort {

// Opens an event's screen from a "watersort://" link: the event its
// "eventid" names, else the first running event whose screen opens (that
// one's first contact is the link). Every link of the module is reported
// with its outcome; another module's link is left alone. The processor
// outlives it. Main thread.
class WaterSortFeatureDeeplink final : public Core::IEventTypeFeatureDeeplink {
public:
    // Opens the event's screen at the placement; false when it does not open.
    using OpenScreen = std::function<bool(IWaterSortEvent& ev, const std::string& placement)>;

    WaterSortFeatureDeeplink(SubControllerProcessor& processor, OpenScreen openScreen)
        : _processor(&processor), _openScreen(std::move(openScreen)) {}

    bool TryOpenByDeeplink(const Core::EventDeeplink& deeplink) override;

private:
    SubControllerProcessor* _processor;
    OpenScreen _openScreen;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
