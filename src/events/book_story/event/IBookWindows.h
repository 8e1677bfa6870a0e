#pragma once

#include <cstdint>
#include <optional>

namespace Corvane::Tallyrun::Events::BookStory {

class BookStoryEvent;

// Every screen request of the book core: the banner, the pending-popup pass,
// closing the module's popups, the game's start screen and which event the
// book screen shows. The module's screens answer; a host that gives it none
// (a test, a tool) gets BookNoWindows. Main thread.
class IBookWindows {
public:
    virtual ~IBookWindows() = default;
    virtual void RequestShowBanner(BookStoryEvent& event) = 0;
    virtual void RequestHideBanner(std::uint32_t eventId) = 0;
    virtual void OnShowBanner(BookStoryEvent& event) = 0;
    virtual void OnHideBanner(BookStoryEvent& event) = 0;
    virtual void RequestShowPopup(BookStoryEvent& event) = 0;
    virtual void ClosePopups() = 0;
    virtual void OpenStartScreen() = 0;
    // The event the book screen shows; none while it is closed.
    virtual std::optional<std::uint32_t> OpenedEventId() const = 0;
};

// No screens: nothing opens, no event is held open.
class BookNoWindows final : public IBookWindows {
public:
    void RequestShowBanner(BookStoryEvent&) override {}
    void RequestHideBanner(std::uint32_t) override {}
    void OnShowBanner(BookStoryEvent&) override {}
    void OnHideBanner(BookStoryEvent&) override {}
    void RequestShowPopup(BookStoryEvent&) override {}
    void ClosePopups() override {}
    void OpenStartScreen() override {}
    std::optional<std::uint32_t> OpenedEventId() const override { return std::nullopt; }
};

} // namespace Corvane::Tallyrun::Events::BookStory
