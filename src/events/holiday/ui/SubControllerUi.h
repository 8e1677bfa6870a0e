#pragma once

#include "base/Subscription.h"
#include "core/runtime/DateTime.h"
#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/contract/EventTypeProviders.h"
#include "events/framework/packages/PackagesDownloader.h"
#include "events/holiday/module/EventPreparationFieldSettings.h"
#include "events/holiday/module/EventPreparationSpritesSettings.h"
#include "events/holiday/packages/EventPreparationPromoWidgetScriptable.h"
#include "ui/elements/gradients/VaneGradientPoint.h"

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
}
namespace Corvane::VaneUI::Widgets {
class AbstractWidgetController;
class VaneAbstractWidgetContent;
} // namespace Corvane::VaneUI::Widgets
namespace Corvane::Tallyrun::Events::Core {
class CommonAvatarBadge;
class CommonTutorialSliderPage;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::Preparation {

class EventPreparationController;
class PreparationEvent;
struct EventPreparationGradientSettings;

// The holiday's door to the player's windows: the framework's UI questions
// for type 101 and the popups of its events, all the framework's common
// windows filled with the holiday's texts. Windows open on the windows
// manager the framework hands out (none: nothing opens). Main thread.
class SubControllerUi final : public Core::IEventTypeProviderUi {
public:
    using Core::IEventTypeProviderUi::OpenEventScreen;
    static constexpr const char* PromoScreenId = "g_promo_popup";
    static constexpr const char* BannerPlacement = "banner";

    // `controller` outlives this. `windows` gives the manager to open on;
    // empty: the framework's. `isTablet` empty: a phone.
    explicit SubControllerUi(EventPreparationController& controller,
                             std::function<VaneUI::IWindowsManager*()> windows = {},
                             std::function<bool()> isTablet = {});

    std::optional<std::string> GetEventTitle(std::uint32_t eventId) override;
    // The result screen's colours from the event's Resources themes; none,
    // after one report naming every missing key, when any is missing.
    std::optional<EventWinScreenData> GetWinScreenData(std::uint32_t eventId) override;
    // The same for the action sheet, only when the Resources data asks for
    // a custom one.
    std::shared_ptr<const Core::EventActionSheetData> GetActionSheetData(std::uint32_t eventId) override;
    // At most one popup per call: promo first, then finish-win, then
    // finish-lose, each over the events in list order. False while the
    // event screen, a finish or a tutorial popup is on top (auto-finished
    // events stay); otherwise the auto-finished events end first.
    bool TryShowPopup(std::function<void()> onPopupClosed) override;
    bool OpenEventScreen(std::uint32_t eventId, const std::string& placement) override {
        return OpenEventScreen(eventId, placement, false);
    }
    // The event's screen (`EventPreparationScreenController`), with the Resources sets
    // registered and the event made the framework's current one; false,
    // with nothing added, for an unknown event or one whose balance is not
    // prepared, and false when its content is broken (see LoadScreenContent).
    bool OpenEventScreen(std::uint32_t eventId, const std::string& placement,
                         bool returnToWinScreen) override;
    // A banner's tap: the screen when every package is loaded (the
    // something-wrong alert when it does not open); offline the no-internet
    // alert; else the loading screen while the Resources download, kept up
    // at least MinLoadingMs, closed before the screen or the alert of the
    // download's outcome opens. A player who closes the loading screen gets
    // nothing.
    bool OpenEventScreenFromBanner(PreparationEvent& event);
    // The outcome of a banner's download for the event: the screen, an alert,
    // or nothing (a bad file); nothing for an event that has left (logged).
    bool OpenEventScreenFromBanner(Core::PackageCallbackReason reason, std::uint32_t eventId);
    bool IsLoading() const { return _loading != nullptr; }
    static constexpr double MinLoadingMs = 1000.0;

    bool OpenPromoPopup(PreparationEvent& event, std::string_view placement, std::function<void()> onOpen,
                        std::function<void()> onClosed);
    void ClosePromoPopup();
    // An event that left the list: its finish popup closes (its promo closes
    // itself), and nothing a popup does afterwards reaches the event.
    void OnEventDropped(std::uint32_t eventId);
    bool OpenFinishWinPopup(PreparationEvent& event, std::function<void()> onClosed);
    bool OpenFinishLosePopup(PreparationEvent& event, std::function<void()> onClosed);
    // The event's avatar prize announced; with the badge animation the
    // avatar flies into `badge` (on the event's screen). False for an event
    // without avatars or sets; opened, the flag is saved.
    bool TryOpenPromotionAvatarPopup(PreparationEvent& event, std::string_view placement,
                                     std::function<void()> onButtonClick, std::function<void()> onClosed,
                                     bool withBadgeAnimation, Engine::Handle<Core::CommonAvatarBadge> badge);
    // The won avatar, once per event: claimed with source "holiday" as the
    // popup opens, whichever button is pressed; closing drops the Resources
    // sets.
    bool TryOpenRewardAvatarPopup(PreparationEvent& event, std::string_view placement);
    // The framework's tutorial popup over `pages` (the screen's), opening on
    // `startIndex`; false without pages, a windows manager or the sets.
    bool OpenTutorialPopup(PreparationEvent& event,
                           const std::vector<const Core::CommonTutorialSliderPage*>& pages, int startIndex,
                           std::function<void()> onClosed);
    // The event whose screen shows, between its show and hide.
    std::optional<std::uint32_t> OpenedEventId() const { return _openedEventId; }
    void SetOpenedEventId(std::optional<std::uint32_t> eventId) { _openedEventId = eventId; }
    // The event's text (right-to-left fixed, general texts as fallback);
    // empty for a missing key.
    std::string Text(const PreparationEvent& event, const std::string& key) const;

    // What the event's screen is drawn from, out of its Resources package.
    struct ScreenContent {
        EventPreparationFieldSettings Field;
        std::optional<EventPreparationFieldTabletSettings> Tablet; // a phone: none
        std::vector<EventPreparationSpritesSettings> SpriteGroups; // the groups of the items shown now
    };
    // None when a part is missing or broken: the Resources package is removed
    // (fetched again), or, for a balance that does not fit the field, the
    // balance is reset and the Levels package removed.
    std::optional<ScreenContent> LoadScreenContent(PreparationEvent& event);

    // The win-screen card and body templates the Resources data names, as
    // registered views; null for a name nobody registered, both null without
    // a Resources package in the config or its data.
    struct WidgetTemplates {
        VaneUI::Widgets::AbstractWidgetController* Card = nullptr;
        VaneUI::Widgets::VaneAbstractWidgetContent* Content = nullptr;
    };
    WidgetTemplates GetWidgetTemplates(PreparationEvent& event);
    // The view of a popup content the Resources data's `path` names: that
    // name when a view is registered under it, else the holiday's own
    // `own`; none when the package lacks the object (reported, the package
    // removed).
    static std::optional<std::string> ContentView(PreparationEvent& event, const std::string& path,
                                                  const char* own);
    // The promo card's look the Resources data names; none without a
    // Resources package in the config, its data or the object (whose absence
    // is reported and removes the package, as every named object's).
    std::optional<EventPreparationPromoWidgetScriptable> GetPromoWidgetScriptable(PreparationEvent& event);

    // The app icon of the event's popups: the Resources package's own when
    // its data asks for it and its sprite object is there, else the
    // module's; null without a Resources package in the event's config.
    std::shared_ptr<Engine::Sprite> GetAppIcon(PreparationEvent& event);
    // The game-screen widget's icon: the sprite of the Resources package's
    // object at `WidgetIconScriptablePath`; null when the data names none or
    // the event's config lists no Resources package.
    std::shared_ptr<Engine::Sprite> GetWidgetIcon(PreparationEvent& event);
    // The module's app icon for popups (the game's, given at installation).
    void SetAppIconForPopups(std::shared_ptr<Engine::Sprite> icon) { _appIconForPopups = std::move(icon); }

    // The award the finish-win popup shows: the config's lowest Value, the
    // first of equals; 0 for an event without awards.
    std::uint32_t FirstAwardId() const { return _firstAwardId; }

    // The gradient promo's colours from the event's Resources themes; any
    // missing key is reported once and gives clear colours and no points.
    struct PromoColors {
        Engine::Color Top = Engine::Color::clear();
        Engine::Color Bottom = Engine::Color::clear();
        Engine::Color ButtonShadow = Engine::Color::clear();
        std::vector<UiElements::VaneGradientPoint> Points;
    };
    PromoColors GetPromoPopupColors(PreparationEvent& event,
                                    const EventPreparationGradientSettings& gradient) const;

private:
    // The event's Resources theme colour of `key`, without fallbacks.
    std::optional<Engine::Color> ThemeColor(const PreparationEvent& event, std::string_view key) const;
    // Every record colour of the table, or none after one report listing
    // the missing keys (each followed by a comma).
    template <class Data, std::size_t N>
    std::optional<Data>
    ReadRecordColours(PreparationEvent& event,
                      const std::pair<const char*, EventWinScreenData::Rgba Data::*> (&colours)[N]) const;
    VaneUI::IWindowsManager* Windows() const;
    // The processor's running event; null once it has left.
    PreparationEvent* FindEvent(std::uint32_t eventId) const;
    // A common finish or tutorial popup on top, or with `orEventScreen` the
    // holiday's event screen.
    bool IsFinishOrTutorialOnTop(bool orEventScreen) const;
    void RemoveSets(PreparationEvent& event) const;
    void OpenAlert(PreparationEvent& event, Core::Analytics::EventsAlertPopupType type);
    bool OpenFinish(PreparationEvent& event, bool isWin, std::function<void()> onClosed);

    // A banner's opening that waits for the Resources.
    struct Loading {
        Loading() = default;
        Loading(const Loading&) = delete;
        Loading& operator=(const Loading&) = delete;
        ~Loading() { Delay.Kill(); }
        std::uint32_t EventId = 0;
        Corvane::Core::DateTime Started;
        bool Closing = false;
        Base::Subscription Loaded;
        Engine::Tween Delay;
    };
    void OnResourcesLoaded(const std::shared_ptr<Loading>& loading, Core::PackageCallbackReason reason);
    // The items' pictures of the groups, read from the Resources package
    // on first use.
    std::function<std::shared_ptr<Engine::Sprite>(std::uint32_t)>
    ItemSprites(std::uint32_t eventId, const std::vector<EventPreparationSpritesSettings>& groups);

    EventPreparationController* _controller;
    std::function<VaneUI::IWindowsManager*()> _windows;
    std::function<bool()> _isTablet;
    std::shared_ptr<Loading> _loading;
    std::uint32_t _firstAwardId = 0;
    std::shared_ptr<Engine::Sprite> _appIconForPopups;
    std::optional<std::uint32_t> _openedEventId;
    // The event of the finish popup that is open.
    std::optional<std::uint32_t> _finishEventId;
};

} // namespace Corvane::Tallyrun::Events::Preparation
