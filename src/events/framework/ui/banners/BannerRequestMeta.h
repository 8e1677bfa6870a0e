#pragma once

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Events::Core {

class EventBannerBase;

// One visible banner of a module: the event and its banner template, either
// the name of a registered template whose root carries an EventBannerBase or,
// when set, a template object of one (a banner of the window kit's kind,
// wrapped for the banner area; it outlives the request).
struct BannerRequestMeta {
    std::uint32_t EventType = 0;
    std::uint32_t EventId = 0;
    std::string View{};
    // Unix seconds.
    std::uint32_t StartDate = 0;
    EventBannerBase* Prototype = nullptr;
};

} // namespace Corvane::Tallyrun::Events::Core
