#pragma once

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Events::Core {

// One visible banner of a module: the event and the name of its banner
// template, a registered template whose root carries an EventBannerBase.
struct BannerRequestMeta {
    std::uint32_t EventType = 0;
    std::uint32_t EventId = 0;
    std::string View;
    // Unix seconds.
    std::uint32_t StartDate = 0;
};

} // namespace Corvane::Tallyrun::Events::Core
