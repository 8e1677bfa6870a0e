#pragma once

#include "events/book_story/module/IBookScreens.h"
#include "events/book_story/ui/BookWinScreenWidgets.h"
#include "events/book_story/ui/SubControllerBanner.h"
#include "events/book_story/ui/SubControllerUi.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Corvane::VaneUI {
class IWindowsManager;
}
namespace Corvane::Tallyrun::Events::Core {
class SubControllerLocalization;
class SubControllerThemes;
class SubControllerAwards;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::BookStory {

class EventsBookStoryController;

// The book's screens as one object for the module: the banner and UI
// sub-controllers behind the core's requests. Made before the controller
// (which holds it as its windows) and bound to it at once. Main thread.
class BookScreens final : public IBookScreens {
public:
    struct Options {
        // The manager windows open on; empty: the framework's.
        std::function<VaneUI::IWindowsManager*()> Windows;
        // Empty: a phone.
        std::function<bool()> IsTablet;
    };

    explicit BookScreens(Options options = {});
    // `controller` outlives every later call.
    void Bind(EventsBookStoryController& controller);

    SubControllerUi& Ui() { return _ui; }
    SubControllerBanner& Banner() { return _banner; }
    // Null before Bind and for an id the module does not hold.
    BookStoryEvent* Event(std::uint32_t eventId) const;
    Core::SubControllerLocalization* Texts() const { return _ui.Texts(); }
    std::string Text(const BookStoryEvent& event, const std::string& key) const;
    void PlayClickSound() { _ui.PlayClickSound(); }
    // The framework's awards; empty before Bind and Initialize.
    std::weak_ptr<Core::SubControllerAwards> AwardsHandle() const;
    std::weak_ptr<Core::SubControllerThemes> ThemesHandle() const { return _ui.ThemesHandle(); }

    // IBookScreens
    Core::IEventTypeProviderBanner& ProviderBanner() override { return _banner; }
    Core::IEventTypeProviderUi& ProviderUi() override { return _ui; }
    std::shared_ptr<Core::IEventTypeFeatureWinScreenWidgets> WinScreenWidgets() override { return _cards; }
    bool OpenEventScreenInternal(std::uint32_t eventId, const std::string& placement, bool isOpenedFromBanner,
                                 bool isOpenedFromWidget) override {
        return _ui.OpenEventScreenInternal(eventId, placement, isOpenedFromBanner, isOpenedFromWidget);
    }
    // Text sets join the framework's texts, one part per package (the
    // Resources texts before the Banner's); theme sets join its themes as
    // the event's parts, numbered by package type.
    void RegisterSettings(std::uint32_t eventId, BookSettingsKind kind,
                          Core::Records::EventPackageType source, const nlohmann::json& settings) override;
    void UnregisterSettings(std::uint32_t eventId, BookSettingsKind kind,
                            Core::Records::EventPackageType source) override;

    // IBookWindows
    void RequestShowBanner(BookStoryEvent& event) override { _banner.RequestShowBanner(event); }
    void RequestHideBanner(std::uint32_t eventId) override { _banner.RequestHideBanner(eventId); }
    void OnShowBanner(BookStoryEvent& event) override { _banner.OnShowBanner(event); }
    void OnHideBanner(BookStoryEvent& event) override { _banner.OnHideBanner(event); }
    void RequestShowPopup(BookStoryEvent& event) override;
    void ClosePopups() override { _ui.ClosePopups(); }
    void OpenStartScreen() override { _ui.OpenStartScreen(); }
    std::optional<std::uint32_t> OpenedEventId() const override { return _ui.OpenedEventId(); }

private:
    Core::SubControllerThemes* Themes() const;

    EventsBookStoryController* _controller = nullptr;
    SubControllerUi _ui;
    SubControllerBanner _banner;
    // Holds these screens by reference: the controller that shares it goes first.
    std::shared_ptr<BookWinScreenWidgets> _cards = std::make_shared<BookWinScreenWidgets>(*this);
};

} // namespace Corvane::Tallyrun::Events::BookStory
