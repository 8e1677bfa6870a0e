#pragma once

#include <cstdint>
#include <optional>

namespace Corvane::Tallyrun::Events::BookStory {

class BookStoryEvent;

// Every screen request of the book core: the banner, the pending-popup pass,
// closing the module's popups, the game's start screen and which event the
// book screen shows. The module's screens answer; until then
// LoggingBookWindows does. Main thread.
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

// Until the module has screens: opens nothing, holds no event open, one log
// line per request.
class LoggingBookWindows final : public IBookWindows {
public:
    void RequestShowBanner(BookStoryEvent& event) override;
    void RequestHideBanner(std::uint32_t eventId) override;
    void OnShowBanner(BookStoryEvent& event) override;
    void OnHideBanner(BookStoryEvent& event) override;
    void RequestShowPopup(BookStoryEvent& event) override;
    void ClosePopups() override;
    void OpenStartScreen() override;
    std::optional<std::uint32_t> OpenedEventId() const override { return std::nullopt; }
};

} // namespace Corvane::Tallyrun::Events::BookStory
