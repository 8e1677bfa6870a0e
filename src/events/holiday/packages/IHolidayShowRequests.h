#pragma once

#include <cstdint>

namespace Corvane::Tallyrun::Events::Preparation {

// Where the packages controller asks for an event's banner and popup once a
// package it needs has arrived; the module's banner and UI parts answer.
// Main thread.
class IHolidayShowRequests {
public:
    virtual ~IHolidayShowRequests() = default;
    virtual void ShowBanner(std::uint32_t eventId) = 0;
    virtual void ShowPopup(std::uint32_t eventId) = 0;
};

// No screens: nothing to show.
class HolidayNoShowRequests final : public IHolidayShowRequests {
public:
    void ShowBanner(std::uint32_t) override {}
    void ShowPopup(std::uint32_t) override {}
};

} // namespace Corvane::Tallyrun::Events::Preparation
