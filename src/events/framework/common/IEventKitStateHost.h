#pragma once

#include "base/Event.h"

namespace Corvane::Tallyrun::Events::Core {

// What every event's state machine asks of the event around it: its meta
// record and saving, its packages and progress, and the banner request that
// closes a finish popup. A module's own host adds the steps of its launch
// and of its end. Main thread.
template <class TMeta, class TSource> class IEventKitStateHost {
public:
    virtual ~IEventKitStateHost() = default;
    virtual TMeta& Meta() = 0;
    // The event as the state reports read it.
    virtual const TSource& AnalyticsSource() const = 0;
    virtual void SaveCommonData() = 0;
    virtual void SaveFinishData() = 0;
    // The meta record leaves the cached list for the pre-removed one.
    virtual void LightFinish() = 0;

    virtual bool AllPackagesRegistered() const = 0;
    virtual bool AllPackagesDownloaded() const = 0;
    virtual void AllowValidations() = 0;

    virtual bool IsProgressComplete() const = 0;
    virtual Base::Event<>& ProgressCompleted() = 0;

    virtual bool IsCanShowFullUi() const = 0;
    // The banner's hide request.
    virtual void HideBanner() = 0;
};

} // namespace Corvane::Tallyrun::Events::Core
