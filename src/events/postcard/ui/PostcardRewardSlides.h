#pragma once

#include "engine/CopyDescription.h"
#include "events/framework/ui/popups/CommonRewardSliderPages.h"

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Events::Postcard {

// Whether the event still runs: the module exists, knows the event and its
// progress is not complete. An event gone counts as finished.
bool IsEventInProcess(std::uint32_t eventId);

// A reward slide that words its reward as still to come while its event
// runs (`_localizationKeyInProcess`) and as granted once it is complete (the
// base key). The running flag is fixed when the event id is set.
template <class Base>
class PostcardInProcessSlide : public Base {
public:
    static void DescribeCopy(Engine::CopyDescription<PostcardInProcessSlide>& d) {
        d.template Base<Base>()
            .Field(&PostcardInProcessSlide::_localizationKeyInProcess)
            .Field(&PostcardInProcessSlide::IsInProcess);
    }

    std::string _localizationKeyInProcess;
    bool IsInProcess = false;

    void SetEventId(std::uint32_t eventId) override {
        Base::SetEventId(eventId);
        IsInProcess = IsEventInProcess(eventId);
    }
    const std::string& LocalizationKey() const override {
        return IsInProcess ? _localizationKeyInProcess : Base::LocalizationKey();
    }
};

using PostcardEventRewardSliderPage = PostcardInProcessSlide<Core::CommonRewardSliderPage>;
using PostcardEventRewardSliderPageAward = PostcardInProcessSlide<Core::CommonRewardSliderPageAward>;
using PostcardEventRewardSliderPageCounted = PostcardInProcessSlide<Core::CommonRewardSliderPageCounted>;

} // namespace Corvane::Tallyrun::Events::Postcard
