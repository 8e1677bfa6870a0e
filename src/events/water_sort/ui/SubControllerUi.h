#pragma once

#include "engine/Color.h"
#include "engine/tween/Ease.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/contract/EventTypeProviders.h"
#include "events/framework/ui/widgets/AwardLookSprites.h"
#include "events/water_sort/assets/WaterSortEventAssets.h"
#include "events/water_sort/module/IWaterSortPopups.h"
#include "events/water_sort/ui/WaterSortPopupTemplates.h"
#include "events/water_sort/ui/garden/WaterSortGardenTemplates.h"
#include "session/api/events/EventPlayRequest.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Engine {
class Sprite;
}
namespace Corvane::VaneUI {
class UiSceneSettings;
}
namespace Corvane::Tallyrun::Events::Core {
class SubControllerUi;
struct EventActionSheetData;
template <class T> class CommonEventScreenOpeners;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::WaterSort {

class IWaterSortEvent;
class WaterSortController;
class WaterSortEvent;

// The texts a counter is written with: the event's mask ("{0}" the sign,
// "{1}" the number, "{2}" the thousands or millions symbol), the two
// symbols and the language's decimal separator.
struct WaterSortCounterTexts {
    std::string Mask;
    std::string SymbolK;
    std::string SymbolM;
    std::string DecimalSeparator = ".";
};
// 999 as it is, 1,500 as "1" separator "5" K, 2,000,000 as "2" M; the tenth
// is cut, never rounded; `withPlus` puts "+" in the sign.
std::string FormatWaterSortCounter(std::uint32_t value, bool withPlus, const WaterSortCounterTexts& texts);

// The water sort event's one door to screens and popups: the framework's
// UI questions for type 111 (title, action sheet, popup turns, opening the
// screen by event id), the tutorial, reward, time-over and get-more-moves
// popups, the alerts and the loading screen through the framework's UI
// sub-controller, and the counter texts of every view of the module. It
// keeps no saved state; the popups' page templates it makes live as long
// as it does. Everything comes from the controller, which outlives it; the
// framework's UI sub-controller and texts are the ones the controller was
// initialized with (none before: no title, every opener false). Every asset
// is read from the packages the event uses now, never from a configuration
// that may name one not downloaded yet. Main thread only.
class SubControllerUi final : public Core::IEventTypeProviderUi, public IWaterSortPopups {
public:
    explicit SubControllerUi(WaterSortController& controller);
    ~SubControllerUi() override;

    // IEventTypeProviderUi
    using Core::IEventTypeProviderUi::OpenEventScreen;
    // The event's "um_sort_title" once it can show its full UI; else none.
    std::optional<std::string> GetEventTitle(std::uint32_t eventId) override;
    // The module gives the win screen no event data of this kind.
    std::optional<EventWinScreenData> GetWinScreenData(std::uint32_t) override { return std::nullopt; }
    // The event's five sheet colours once it can show its full UI; a missing
    // colour is reported with the names of all missing ones, and no sheet.
    std::shared_ptr<const Core::EventActionSheetData> GetActionSheetData(std::uint32_t eventId) override;
    // The events in list order; the first that shows its finish popup ends
    // the walk with true.
    bool TryShowPopup(std::function<void()> onPopupClosed) override;
    bool TryShowPopupOnWinScreen(std::function<void()> onPopupClosed) override;
    // The event's screen, not from the win screen; false for an event id the
    // processor does not hold. The controller's OpenEventScreen checks the
    // event's state first and asks here.
    bool OpenEventScreen(std::uint32_t eventId, const std::string& placement) override;
    // The screen over the result screen, whose back returns there; false
    // when the event refuses its screen now or cannot show its full UI yet
    // (no loading screen over the result screen), else as OpenEventScreen.
    bool OpenEventScreenFromWinScreen(IWaterSortEvent& ev, const std::string& placement);
    // Through the event's screen opener: the screen at once when the event
    // can show its full UI, else the loading screen while its packages come
    // in, or an alert. An event that is not one of the processor's own
    // instances (a gallery sample) has no packages to wait for and opens at
    // once. The opener's answer.
    bool TryOpenEventScreen(IWaterSortEvent& ev, bool fromWinScreen, const std::string& placement);
    // Opens the screen over the level in play: false without the screen's
    // two settings assets; with no level the something-wrong alert shows and
    // the answer is false; else the window manager's answer.
    bool OpenEventScreenInternal(IWaterSortEvent& ev, const std::string& placement,
                                 std::function<void()> onAnimationDone = {});
    // The screen straight from the pre-win step, not through the framework's
    // opener: false unless the event can already show its full UI; else the
    // screen with placement "ge_screen", not from the win screen, running
    // `onDone` (may be empty) when its show animation has finished.
    bool TryOpenEventScreenFromPreWin(IWaterSortEvent& ev, std::function<void()> onDone);
    // Whether the screen being opened was asked for from the win screen.
    bool IsOpenFromWinScreen() const { return _isOpenFromWinScreen; }
    void SetIsOpenFromWinScreen(bool value) { _isOpenFromWinScreen = value; }
    // The pair of screen settings assets, from the resources package in use.
    std::optional<std::pair<WaterSortEventScreenSettings, WaterSortEventScreenFlowerSettings>>
    GetEventScreenSettings(IWaterSortEvent& ev) const;
    // The screen closes, opening what it covered.
    void CloseEventScreen();
    void CloseEventScreenToStartScreen() override;

    // Alerts: button 1 plays the click and runs `onButton1` at once;
    // button 2 runs `onButton2` when the click sound has finished (at once
    // when no click sound plays). Either action may be empty. The
    // framework's answer.
    bool ShowAlertPopupInternal(IWaterSortEvent& ev, Core::Analytics::EventsAlertPopupType type,
                                std::function<void()> onButton1, std::function<void()> onButton2,
                                Core::Analytics::OpenPlacement placement, bool useBack);
    // The framework's loading screen; when it closes the click plays and
    // `onClose` (may be empty) runs. The framework's answer.
    bool OpenLoadingScreenInternal(IWaterSortEvent& ev, std::function<void()> onClose);
    void RequestShowPopup() override;
    void ReturnToWinScreen();
    void OpenStartScreen();

    // The popups. Each answers false, showing nothing, when the event cannot
    // show its full UI (the tutorial and get-more-moves popups excepted),
    // has no resources package or bundle data, or its asset is missing or
    // has no page; else the framework's answer. `onOpen` and `onClosed` may
    // be empty.
    bool OpenTutorial(IWaterSortEvent& ev, int startIndex, std::function<void()> onClosed, bool animated);
    bool OpenFinishPopupLose(IWaterSortEvent& ev, const std::string& placement, std::function<void()> onOpen,
                             std::function<void()> onClosed, bool animated) override;
    bool OpenRewardPopup(IWaterSortEvent& ev, const std::string& placement, std::function<void()> onOpen,
                         std::function<void()> onClosed, bool animated) override {
        return OpenRewardPopup(ev, placement, std::move(onOpen), std::move(onClosed), animated, 0);
    }
    bool OpenRewardPopup(IWaterSortEvent& ev, const std::string& placement, std::function<void()> onOpen,
                         std::function<void()> onClosed, bool animated, int startIndex);
    // Over the event screen, with the event's body template.
    bool OpenGetMoreMovesPopup(IWaterSortEvent& ev);
    // The time-over and reward popups close, each opening what they covered.
    void CloseFinishPopup() override;

    // The event's bundle asks for its own popup icon.
    bool IsUseCustomPopupIconFromBundle(const IWaterSortEvent* ev) const;
    // The bundle's popup icon when the bundle data asks for it and the
    // picture is there; else the module's (`SetAppIconForPopups`), which
    // may be null (the popup keeps its template's).
    std::shared_ptr<Engine::Sprite> GetPopupIcon(IWaterSortEvent& ev) const;
    // The event screen's opening fade, from the module's settings file.
    void SetOpenFade(bool use, Engine::Ease ease, float duration) {
        _useOpenFade = use;
        _openFadeEase = ease;
        _openFadeDuration = duration;
    }
    // The module's popup icon, from its settings file.
    void SetAppIconForPopups(std::shared_ptr<Engine::Sprite> icon) { _appIconForPopups = std::move(icon); }
    // The game's drawing of the moves (white, tinted where it shows), for a
    // wallet whose package has none and for the event screen's counter.
    void SetMovesIcon(std::shared_ptr<Engine::Sprite> icon) { _movesIcon = std::move(icon); }
    const std::shared_ptr<Engine::Sprite>& MovesIcon() const { return _movesIcon; }
    // The game's drawings of the event screen's garden.
    void SetGardenPictures(WaterSortGardenPictures pictures) { _gardenPictures = std::move(pictures); }
    const WaterSortGardenPictures& GardenPictures() const { return _gardenPictures; }
    // The game's drawing of a flask (white, tinted here), for a time-over
    // popup whose package names no picture.
    void SetFlaskPicture(std::shared_ptr<Engine::Sprite> flask) { _flaskPicture = std::move(flask); }
    // The award page's drawn award (while it loads and when it cannot be had).
    void SetAwardLooks(Core::AwardLookSprites looks) { _awardLooks = std::move(looks); }
    std::optional<WaterSortAppIconData> GetAppIconScriptableData(IWaterSortEvent& ev) const;
    // The result screen wallet's picture of the moves from the resources
    // package in use; null without the asset or the picture.
    std::shared_ptr<Engine::Sprite> GetWalletIcon(IWaterSortEvent& ev) const;
    std::optional<WaterSortMoreMovesContentData> GetMoreMovesPopupContent(IWaterSortEvent& ev) const;

    // The views' helpers: the event by id (null: none), its text of `key`
    // (empty without one), the module's click, and a game for the event.
    IWaterSortEvent* FindEvent(std::uint32_t eventId) const;
    std::string Text(std::uint32_t eventId, std::string_view key) const;
    // The event theme's colour of `key`, or none.
    std::optional<Engine::Color> ThemeColor(std::uint32_t eventId, std::string_view key) const;
    void PlayClick();
    void RequestLevelStart(IWaterSortEvent& ev, std::optional<ScreenRect> playButton);
    // Null before the controller is initialized.
    Core::SubControllerUi* FrameworkUi() const;
    WaterSortController& Controller() const { return *_controller; }

    // The banner settings of the banner package `ev` uses now (the tablet's
    // on a tablet when the banner data names them). No event, record or
    // package list is reported (source "GetBannerSettings") and answers
    // none; no banner package, banner data or readable asset answers none
    // quietly.
    std::optional<WaterSortEventBannerSettings> GetBannerSettings(IWaterSortEvent* ev, bool isTablet) const;

    // The counter text of the event's texts; without texts the plain number.
    std::string GetFormattedValue(std::uint32_t eventId, std::uint32_t value, bool withPlus) const;
    // The garden's labels: the watering can's "um_sort_progress_mask"
    // filled with the two numbers ("3/5" without the text), and the stage
    // label, "um_sort_stage", a space, then that mask. Each is filled first
    // and then shaped as a whole in Arabic, so its numbers stay in reading
    // order; a mask that cannot be filled gives the plain form.
    std::string GetWaterCanProgressBarText(std::uint32_t eventId, std::uint32_t current,
                                           std::uint32_t required) const;
    std::string GetStageProgressBarText(std::uint32_t eventId, std::uint32_t stage,
                                        std::uint32_t stages) const;
    // `text` as it is drawn in the current language: shaped in Arabic.
    std::string ForDisplay(std::string text) const;
    WaterSortCounterTexts CounterTexts(std::uint32_t eventId) const;

private:
    std::optional<std::string> Translation(std::uint32_t eventId, std::string_view key, bool withFix) const;
    // The asset at the bundle data's `path` in the resources package `ev`
    // uses now; none without the package, the data or the asset.
    std::optional<std::vector<std::uint8_t>> ResourceAsset(const IWaterSortEvent& ev,
                                                           std::string WaterSortEventBundleData::*path) const;
    WaterSortPopupTemplates::Pictures Pictures(const IWaterSortEvent& ev) const;
    // The framework's slider texts and translator for the event.
    template <typename Settings>
    void FillSliderSettings(Settings& s, IWaterSortEvent& ev, std::string_view titleKey) const;
    // The module's windows among the framework's templates, added once.
    void SetCurrent(const IWaterSortEvent& ev);

    WaterSortController* _controller;
    WaterSortPopupTemplates _templates;
    std::shared_ptr<VaneUI::UiSceneSettings> _windows;
    bool _isOpenFromWinScreen = false;
    std::shared_ptr<Engine::Sprite> _appIconForPopups;
    std::shared_ptr<Engine::Sprite> _movesIcon;
    std::shared_ptr<Engine::Sprite> _flaskPicture;
    WaterSortGardenPictures _gardenPictures;
    Core::AwardLookSprites _awardLooks;
    bool _useOpenFade = true;
    Engine::Ease _openFadeEase = Engine::Ease::InOutQuad;
    float _openFadeDuration = 0.3f;
    std::unique_ptr<Core::CommonEventScreenOpeners<WaterSortEvent>> _openers;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
