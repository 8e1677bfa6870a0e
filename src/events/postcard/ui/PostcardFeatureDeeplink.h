#pragma once

#include "events/framework/contract/EventTypeFeatures.h"

namespace Corvane::Tallyrun::Events::Postcard {

class SubControllerUi;

// Opens a postcard event's screen from a link whose target is "postcard"
// ("postcard?eventid=8001"): the event of the id, or with no usable id the
// first event whose screen opens. An event qualifies while it has all its
// packages registered, may show its full interface and is not over. Each
// attempt is reported with what it found; a link of another target is
// neither opened nor reported. The UI outlives it. Main thread.
class PostcardFeatureDeeplink final : public Core::IEventTypeFeatureDeeplink {
public:
    explicit PostcardFeatureDeeplink(SubControllerUi& ui) : _ui(&ui) {}

    bool TryOpenByDeeplink(const Core::EventDeeplink& deeplink) override;

private:
    SubControllerUi* _ui;
};

} // namespace Corvane::Tallyrun::Events::Postcard
