#pragma once

#include "engine/CopyDescription.h"
#include "events/framework/ui/popups/CommonRewardSliderPages.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Corvane::Tallyrun::Events::Postcard {

// A reward slide that words its reward as still to come while its event
// runs (`_localizationKeyInProcess`) and as granted once it is complete (the
// base key). The running flag is fixed when the event id is set, from
// `_isInProcess` (the maker's: whether the module knows the event and its
// progress is not complete); without it, or for an event gone, the event
// counts as finished.
template <class Base> class PostcardInProcessSlide : public Base {
public:
    static void DescribeCopy(Engine::CopyDescription<PostcardInProcessSlide>& d) {
        d.template Base<Base>()
            .Field(&PostcardInProcessSlide::_localizationKeyInProcess)
            .Field(&PostcardInProcessSlide::IsInProcess)
            .Field(&PostcardInProcessSlide::_isInProcess);
    }

    std::string _localizationKeyInProcess;
    bool IsInProcess = false;
    std::function<bool(std::uint32_t eventId)> _isInProcess;

    void SetEventId(std::uint32_t eventId) override {
        Base::SetEventId(eventId);
        IsInProcess = _isInProcess && _isInProcess(eventId);
    }
    const std::string& LocalizationKey() const override {
        return IsInProcess ? _localizationKeyInProcess : Base::LocalizationKey();
    }
};

using PostcardEventRewardSliderPage = PostcardInProcessSlide<Core::CommonRewardSliderPage>;
using PostcardEventRewardSliderPageAward = PostcardInProcessSlide<Core::CommonRewardSliderPageAward>;
using PostcardEventRewardSliderPageCounted = PostcardInProcessSlide<Core::CommonRewardSliderPageCounted>;

} // namespace Corvane::Tallyrun::Events::Postcard
