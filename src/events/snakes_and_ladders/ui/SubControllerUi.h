#pragma once

#include "engine/TemplateReference.h"
#include "events/framework/contract/EventTypeProviders.h"
#include "events/snakes_and_ladders/assets/SnakesAndLaddersEventAssets.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersBalanceData.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersEventScreenSettings.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Engine {
class Sprite;
}
namespace Corvane::VaneUI {
class IWindowsManager;
class UiSceneSettings;
} // namespace Corvane::VaneUI
namespace Corvane::Tallyrun::Events::Core {
class CommonEventThemesController;
template <class T> class CommonEventScreenOpeners;
class SubControllerLocalization;
class SubControllerUi;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersController;
class SnakesAndLaddersEvent;
class SnakesAndLaddersAnalyticsSource;

// The board race's door to windows: the framework's UI questions for type
// 104 (title, action sheet, start-screen popups, opening by event id), the
// event screen and the finish popups. Windows open on the manager the
// framework hands out; without one nothing opens and every opener answers
// false. The controller and the themes outlive this. Main thread only.
class SubControllerUi final : public Core::IEventTypeProviderUi {
public:
    using Core::IEventTypeProviderUi::OpenEventScreen;
    enum class FinishPopup { Win, Complete, Lose };

    // `themes` may be null (no action sheet). `windows` gives the manager to
    // open on; empty: the framework's.
    SubControllerUi(SnakesAndLaddersController& controller, const Core::CommonEventThemesController* themes,
                    std::function<VaneUI::IWindowsManager*()> windows = {});
    ~SubControllerUi() override;

    // "um_snl_title" of the event's texts; none for an unknown event.
    std::optional<std::string> GetEventTitle(std::uint32_t eventId) override;
    std::optional<EventWinScreenData> GetWinScreenData(std::uint32_t) override { return std::nullopt; }
    // The five sheet colours of the event's themes when its bundle asks for
    // the sheet; a missing colour is reported once (naming every missing
    // one) and gives none.
    std::shared_ptr<const Core::EventActionSheetData> GetActionSheetData(std::uint32_t eventId) override;
    // The finish popup of the first event that has one pending, else the
    // restart popup of the first that has one; finish popups of every event
    // come first.
    bool TryShowPopup(std::function<void()> onPopupClosed) override;
    bool OpenEventScreen(std::uint32_t eventId, const std::string& placement) override;

    // False, the open flags untouched, when a screen asked from the win
    // screen may not open; else the framework's screen opener decides: the
    // screen at once when the event can show its full UI, an alert after a
    // failed check, else the loading screen while its packages download
    // (then the screen, or the no-internet or no-space alert). The flags go
    // into the screen's settings.
    bool TryOpenEventScreen(SnakesAndLaddersEvent& ev, bool fromWinScreen, bool isRoll,
                            const std::string& placement);
    bool IsOpenFromWinScreen() const { return _isOpenFromWinScreen; }
    bool IsOpenWithRoll() const { return _isOpenWithRoll; }

    // The event's screen settings from its current resources package; none
    // without the package or the asset, and none with one report when the
    // asset does not read.
    std::optional<SnakesAndLaddersEventScreenSettingsScriptable>
    GetScreenSettings(SnakesAndLaddersEvent& ev) const;

    // Which finish popup the event's end calls for: Lose on a time-out,
    // else Win when its finishing place carries an award.
    static FinishPopup SelectFinishPopup(const SnakesAndLaddersEvent& ev);
    // The framework's answer; false without the popup's content asset.
    bool OpenFinishPopup(FinishPopup kind, SnakesAndLaddersEvent& ev, const std::string& placement,
                         std::function<void()> onOpen, std::function<void()> onClose, bool animated);
    // The event screen's finish: the chosen popup, the start screen when it
    // closes or cannot open.
    void ShowFinishPopupFromEventScreen(SnakesAndLaddersEvent& ev);
    // The restart popup; false without a windows manager.
    bool OpenRestartPopup(SnakesAndLaddersEvent& ev, std::function<void()> onOpen,
                          std::function<void()> onClose, std::function<void()> onClickToEvent);
    // Closes it without reopening the window below.
    void CloseRestartPopup();
    // The framework's tutorial popup from page `index`, over the pages the
    // event's tutorial asset names; false, nothing opened, without the asset
    // or without one page template that exists (an asset that does not read
    // is reported once).
    bool OpenTutorial(SnakesAndLaddersEvent& ev, int index, bool animated);
    // The framework's reward popup with a page for each of `rewards` whose
    // type has a page in the event's rewards asset (in order, each counting
    // its amount, all with the one text "um_snl_reward_text"); false, nothing
    // opened, when no reward has one.
    bool OpenRewardsPopup(SnakesAndLaddersEvent& ev, const std::vector<SnakesAndLaddersEventReward>& rewards,
                          bool animated);
    // The no-dice popup with the screen settings' picture and the app icon;
    // its "get" is RequestStartLevel. False without a windows manager.
    bool OpenNoDicePopup(SnakesAndLaddersEvent& ev);
    // The icon of the module's popups: the bundle's own when its data asks
    // for it and the icon asset and its picture are in the resources package
    // in use, else the module's (null when the game has none).
    std::shared_ptr<Engine::Sprite> GetAppIcon(const SnakesAndLaddersEvent& ev) const;
    void SetAppIconForPopups(std::shared_ptr<Engine::Sprite> icon) { _appIconForPopups = std::move(icon); }
    // The no-dice popup's "get": the start screen for a finished event, else
    // an ordinary game asked for the event.
    void RequestStartLevel(SnakesAndLaddersEvent& ev);

    void OpenStartScreen();
    void ReturnToWinScreen();
    void CloseEventScreen();
    // The event's text of `key`; the key itself when it has none.
    std::string Text(std::uint32_t eventId, std::string_view key) const;
    // The framework's windows manager; null without one.
    VaneUI::IWindowsManager* GetWindowsManager() const;
    // The PNG picture `name` of the event's resources package; null without
    // it (and for an empty name).
    std::shared_ptr<Engine::Sprite> Picture(const SnakesAndLaddersEvent& ev, const std::string& name) const;

private:
    SnakesAndLaddersEvent* FindEvent(std::uint32_t eventId) const;
    Core::SubControllerUi* FrameworkUi() const;
    // The module's click sound and texts, for the slider popups' settings.
    std::function<void()> ClickSound() const;
    // The event of `eventId` for a popup's reports, looked up at each one.
    std::function<const SnakesAndLaddersAnalyticsSource*()> Reports(std::uint32_t eventId) const;
    Core::SubControllerLocalization* Localization() const;
    // The bytes of `path` in the event's current resources package.
    std::optional<std::vector<std::uint8_t>> ResourceBytes(const SnakesAndLaddersEvent& ev,
                                                           const std::string& path) const;
    // The three actions the screen opener calls back: the screen, the
    // loading screen (its close plays the click first) and an alert (each
    // button plays the click first).
    bool OpenEventScreenInternal(SnakesAndLaddersEvent& ev, const std::string& placement);
    bool OpenLoadingScreenInternal(SnakesAndLaddersEvent& ev, std::function<void()> onClose);
    bool ShowAlertPopupInternal(SnakesAndLaddersEvent& ev, Core::Analytics::EventsAlertPopupType popupType,
                                std::function<void()> onClick1, std::function<void()> onClick2,
                                const std::string& placement, bool useBack);
    bool TryShowFinishPopupFromStartScreen(SnakesAndLaddersEvent& ev, const std::function<void()>& onClosed);
    bool TryShowRestartPopupFromStartScreen(SnakesAndLaddersEvent& ev, const std::function<void()>& onClosed);
    // Hands the framework the module's window templates, once.
    void AddScreens();
    // The asset at `path` of the event's current resources package; none
    // without it, and none with one report when it does not read.
    template <typename T>
    std::optional<T>
    ReadAsset(const SnakesAndLaddersEvent& ev, const std::string& path,
              Base::Result<T, SnakesAndLaddersAssetFailure> (*read)(std::span<const std::uint8_t>)) const;
    // The page component of the template `name` (kept, so the popup's
    // copies can be made again); null when there is no such template.
    template <typename Page> const Page* PageTemplate(const std::string& name) const;
    // The tutorial's and reward popup's texts, click, translator (with
    // `pageText`, that text for every page), reports and sorting.
    template <typename Settings>
    void FillSliderSettings(Settings& s, SnakesAndLaddersEvent& ev, std::string_view titleKey,
                            std::optional<std::string> pageText) const;
    template <typename Vc, typename Settings> bool OpenSlider(const Settings& s, bool animated);

    SnakesAndLaddersController* _controller;
    const Core::CommonEventThemesController* _themes;
    std::function<VaneUI::IWindowsManager*()> _windows;
    std::shared_ptr<VaneUI::UiSceneSettings> _screens;
    mutable std::map<std::string, Engine::TemplateReference> _pageTemplates;
    // One per race; the races' type is only complete in the source.
    std::unique_ptr<Core::CommonEventScreenOpeners<SnakesAndLaddersEvent>> _openers;
    std::shared_ptr<Engine::Sprite> _appIconForPopups;
    bool _isOpenFromWinScreen = false;
    bool _isOpenWithRoll = false;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
