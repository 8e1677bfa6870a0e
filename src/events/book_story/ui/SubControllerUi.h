#pragma once

#include "engine/Color.h"
#include "events/book_story/ui/SubControllerUiPopups.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/contract/EventTypeProviders.h"
#include "events/framework/packages/PackagesDownloader.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvane::Engine {
class Sprite;
}
namespace Corvane::VaneUI {
class IWindowsManager;
class UiSceneSettings;
} // namespace Corvane::VaneUI
namespace Corvane::Tallyrun::Events::Core {
class SubControllerLocalization;
class SubControllerThemes;
class SubControllerUi;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::BookStory {

class BookStoryEvent;
class EventsBookStoryController;
class PackagesController;
struct EventsBookStoryScreenUiSettings;

// The book's door to the player's windows: the framework's UI questions for
// type 103, the book screen after every check its objects need, the banner
// tap's screen or alert, and the event whose popup or screen is open. Windows open
// on the windows manager the framework hands out (none: nothing opens).
// Main thread.
class SubControllerUi final : public Core::IEventTypeProviderUi {
public:
    using Alert = Core::Analytics::EventsAlertPopupType;
    static constexpr const char* BannerPlacement = "g_event_banner_active";
    static constexpr const char* PromoPlacement = "g_promo_popup";

    // `windows` gives the manager to open on; empty: the framework's.
    explicit SubControllerUi(std::function<VaneUI::IWindowsManager*()> windows = {});
    ~SubControllerUi() override;
    // Before any request; `controller` outlives this.
    void Bind(EventsBookStoryController& controller) { _controller = &controller; }

    // The title text "um_book_title", also for an id the module does not hold.
    std::optional<std::string> GetEventTitle(std::uint32_t eventId) override;
    // The win screen's colours from the book's Resources theme; a missing
    // key keeps its default. None without the event or its theme set.
    std::optional<EventWinScreenData> GetWinScreenData(std::uint32_t eventId) override;
    // The action sheet's colours, read the same way.
    std::shared_ptr<const Core::EventActionSheetData> GetActionSheetData(std::uint32_t eventId) override;
    bool TryShowPopup(std::function<void()> onPopupClosed) override;
    bool OpenEventScreen(std::uint32_t eventId, const std::string& placement) override {
        return OpenEventScreenInternal(eventId, placement, false, false);
    }
    bool OpenEventScreen(std::uint32_t eventId, const std::string& placement,
                         bool isOpenedFromWidget) override {
        return OpenEventScreenInternal(eventId, placement, false, isOpenedFromWidget);
    }

    // False, with the cause reported where it is the book's, when the
    // event, its data, pictures, pages, balance or story texts are missing
    // or wrong, or no window opens.
    bool OpenEventScreenInternal(std::uint32_t eventId, const std::string& placement, bool isOpenedFromBanner,
                                 bool isOpenedFromWidget);
    // The banner's tap after its packages' download: the screen, or the
    // start screen and an alert (none for a bad file).
    void TryOpenEventScreenFromBanner(Core::PackageCallbackReason reason, std::uint32_t eventId);
    bool TryOpenEventScreenFromPromoPopup(BookStoryEvent& event);
    // Each story page's text "um_book_story_text_{i}" for i from 1 to
    // `count`; every missing one is reported.
    bool IsValidLocalization(BookStoryEvent& event, int storyPicturesCount);

    // Both buttons play the click sound and open the start screen. False
    // when the event is unknown, an event popup is on top or nothing opens.
    bool OpenAlertPopup(Alert type, const std::string& placement, std::uint32_t eventId);
    bool OpenLoadingScreen(BookStoryEvent& event, std::function<void()> onClosed);
    void CloseLoadingScreen();
    void OpenStartScreen();
    void ClosePopups() { _popups.ClosePopups(); }
    void PlayClickSound();

    // The event whose rewards, finish or avatar popup is open.
    std::optional<std::uint32_t> OpenedEventId() const { return _openedEventId; }
    void SetOpenedEventId(std::optional<std::uint32_t> eventId) { _openedEventId = eventId; }
    std::string Text(std::uint32_t eventId, const std::string& key) const;
    // A colour of the event's Resources theme (then its own root theme).
    std::optional<Engine::Color> ThemeColor(std::uint32_t eventId, std::string_view key) const;
    Core::SubControllerLocalization* Texts() const;
    // The framework's looks; empty before Bind and Initialize.
    std::weak_ptr<Core::SubControllerThemes> ThemesHandle() const;
    // A picture of the event's Resources package by name; null when it is
    // not there or does not decode.
    static std::shared_ptr<Engine::Sprite> ResourcesPicture(PackagesController& packages,
                                                            const std::string& name);
    VaneUI::IWindowsManager* Windows() const;
    // Null before Bind and without the framework's windows.
    Core::SubControllerUi* FrameworkUi() const;
    // Null before Bind.
    EventsBookStoryController* Controller() const { return _controller; }
    // Null for an id the module does not hold.
    BookStoryEvent* Event(std::uint32_t eventId) const;
    // The module's events in list order.
    std::vector<BookStoryEvent*> Events() const;
    SubControllerUiPopups& Popups() { return _popups; }

private:
    // A record's colours by the table's keys, a missing one left at its
    // default; none without the event or its theme set.
    template <class Data, std::size_t N>
    std::optional<Data>
    ReadRecordColours(std::uint32_t eventId,
                      const std::pair<const char*, EventWinScreenData::Rgba Data::*> (&colours)[N]) const;
    bool OpenScreen(BookStoryEvent& event, EventsBookStoryScreenUiSettings screen);
    // What is wrong with the book screen's view, or none.
    std::optional<std::string> ScreenViewError() const;

    EventsBookStoryController* _controller = nullptr;
    std::function<VaneUI::IWindowsManager*()> _windows;
    std::shared_ptr<VaneUI::UiSceneSettings> _screens;
    SubControllerUiPopups _popups{*this};
    std::optional<std::uint32_t> _openedEventId;
};

} // namespace Corvane::Tallyrun::Events::BookStory
