#pragma once

#include "base/Random.h"
#include "base/Subscription.h"
#include "engine/CopyDescription.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "events/water_sort/adverts/IWaterSortAdvertiseController.h"
#include "events/water_sort/assets/WaterSortEventAssets.h"
#include "events/water_sort/ui/flasks/WaterSortFlasksLayout.h"
#include "events/water_sort/ui/garden/WaterSortGardenTemplates.h"
#include "events/water_sort/ui/garden/WaterSortRulerBehaviour.h"
#include "ui/windows/AbstractWindowViewController.h"
#include "ui/windows/IWindowController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::WaterSort {

class IWaterSortEvent;
class SubControllerUi;
class WaterSortEventScreenCurrencyConfigurator;
class WaterSortEventScreenTimer;
class WaterSortFlaskField;
class WaterSortLevelGameplayController;
class WaterSortScreenLevelHost;
struct WaterSortEventLevelProgressDataModel;

// What the event screen is opened with.
struct WaterSortEventScreenData {
    // The module's UI; it outlives the window.
    SubControllerUi* Ui = nullptr;
    std::uint32_t EventId = 0;
    std::string Placement;
    bool IsFromWinScreen = false;
    WaterSortEventScreenSettings ScriptableData;
    WaterSortEventScreenFlowerSettings FlowerScriptableData;
    // The level in play; shared with the event's data, which pours change.
    std::shared_ptr<WaterSortEventLevelProgressDataModel> Level;
    bool UseRewardedModule = false;
    // Runs once the show animation has finished; may be empty.
    std::function<void()> OnAnimationDone;
    // The screen shows from under its overlay and hides under it again,
    // the module's fade.
    bool UseOpenFade = true;
    Engine::Ease OpenFadeEase = Engine::Ease::InOutQuad;
    float OpenFadeDuration = 0.3f;
};

// The event's screen ("g_event_screen"): the event's title, its moves and
// the level in play on a field of flask views (`WaterSortFlaskField`), the
// pour game over them (`WaterSortLevelGameplayController`); a won level
// swaps in the next one under the field's refresh, the last one opens the
// reward popup; out of moves it offers more (the get-more-moves popup, or
// the rewarded advert where the event uses it); the first visit opens the
// tutorial after 0.5 s, as does the info button. The header counts down to
// the event's end. Back (the back key too)
// closes it, opening what it covered, and from the win screen returns
// there. A finished event's field, flasks and info lead to the start
// screen. Main thread.
class WaterSortEventScreenController final : public VaneUI::AbstractWindowViewController,
                                             public VaneUI::IOpen<WaterSortEventScreenData>,
                                             public VaneUI::IShowAnimation,
                                             public VaneUI::IHideAnimation {
public:
    static constexpr const char* TemplateName = "events_watersort.event_screen";
    // The garden's strip below the header, and the field below it.
    static constexpr float GardenTop = 96;
    static constexpr float GardenHeight = 200;
    static constexpr float FieldGap = 4;
    static void DescribeCopy(Engine::CopyDescription<WaterSortEventScreenController>& d);

    Engine::Handle<Engine::TextComponent> _title;
    Engine::Handle<Engine::TextComponent> _moves;
    Engine::Handle<Engine::RectTransform> _field;
    Engine::Handle<Engine::Image> _fieldOverlay;
    Engine::Handle<Engine::Button> _backButton;
    Engine::Handle<Engine::Button> _infoButton;
    Engine::Handle<Engine::Button> _fieldButton;
    Engine::Handle<WaterSortEventScreenCurrencyConfigurator> _counter;
    // The countdown to the event's end, under the title.
    Engine::Handle<WaterSortEventScreenTimer> _timer;
    // The rewarded moves: their stack (hidden until an advert is watched),
    // the part of it that grows in, its "+N", and the token that flies
    // from it to the counter.
    Engine::Handle<Engine::RectTransform> _income;
    Engine::Handle<Engine::CanvasGroup> _incomeContent;
    Engine::Handle<Engine::RectTransform> _incomeAnimated;
    Engine::Handle<Engine::CanvasGroup> _incomeCounter;
    Engine::Handle<Engine::TextComponent> _incomeCounterText;
    Engine::Handle<Engine::CanvasGroup> _flyTemplate;

    WaterSortEventScreenController();
    ~WaterSortEventScreenController() override;

    std::string ScreenId() const override { return "g_event_screen"; }
    void Open(const WaterSortEventScreenData& data) override;
    // With the data's fade: the screen shows, then its overlay fades away
    // before it takes taps and runs `OnAnimationDone`; to hide, the overlay
    // covers it first. Without: at once.
    void PlayShow(std::function<void()> showLogic, std::function<void()> onComplete) override;
    void PlayHide(std::function<void()> hideLogic, std::function<void()> onComplete) override;

    // The taps.
    void Back();
    void OnInfoClick();
    void OnFieldClick();
    void OnCurrencyClick();
    void OnFlaskClick(int flask);

    // The pour game or the level-complete animation runs.
    bool IsAnyAnimationPlayed() const;
    bool UseRewardedModule() const;
    // The level in play and its flask views; null before the screen shows.
    const WaterSortLevelGameplayController* Game() const { return _game.get(); }
    const WaterSortFlaskField* Flasks() const { return _flasks.get(); }
    // The garden; empty before the screen shows.
    const WaterSortGardenViews& Garden() const { return _garden; }

protected:
    void InitShowHideAnimations() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;
    void OnUnload() override;
    // Finishes the running pours, lays the field out for the new size with
    // the level to play, and carries out what a killed level-complete wait
    // would have: the taps bound again, a pending reward popup shown.
    void OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) override;

private:
    IWaterSortEvent* Event() const;
    bool IsFinished() const;
    void StartGame();
    // The count and the advert badge (rewarded module, 0 moves); `animated`
    // pulses the counter to a new number.
    void UpdateCurrencyValue(bool animated);
    void InternalSubscribe();
    void InternalUnsubscribe();
    void MarkShown(IWaterSortEvent& ev);
    // Starts the countdown, or hides it past the event's end.
    void ShowTimer();
    Engine::Routine DelayedTutorial();
    // Adds each whole second of the game's clock to the level's played
    // time, however far the clock moved between two frames.
    Engine::Routine CountPlayedSeconds();
    Engine::Routine WhenNoAnimation(std::function<void()> then);
    void OpenTutorial();
    void OnEndOfMoves();
    // The advert was watched: the stack of `moves` shows, still faint.
    void OnRewardedAdsComplete(std::uint32_t moves);
    // The moves are the event's now; the counter counts them up as their
    // tokens land, each with the coin sound.
    void OnRewardGot(std::uint32_t moves);
    Engine::Routine FlyRewardedMoves(std::uint32_t moves);
    void OnRewardedMoveLanded(std::uint32_t amount);
    void OnRewardedMovesLanded();
    void OpenEndOfMovesPopup(bool showRewardedPopup);
    void OnLevelComplete(bool stageCompleted, bool eventCompleted);
    Engine::Routine WhenNoAnimationOfTheGame(bool stageCompleted, bool eventCompleted);
    Engine::Routine LastLevelPauses();
    // A turn settles over a few frames (the canvas and the safe area take
    // the new size late): the can goes back to its place and the screen is
    // laid out again at the end of each of the next three.
    Engine::Routine RelayoutAfterTurn();
    void LevelComplete(bool stageCompleted, bool eventCompleted);
    void OnLevelCompleteDone();
    // The garden, once the event's stages are known.
    // The moves' drawing on the counter, the rewarded stack and its token.
    void ShowMovesIcons();
    void BuildGarden(IWaterSortEvent& ev);
    WaterSortGardenTexts GardenTexts() const;
    // The watering can's gauge at rest.
    void UpdateWaterCanProgressBar();
    // The can's sequence for the level just won, then the next level swapped
    // in under the field's refresh, or the last level's pauses.
    void PlayLevelComplete(bool stageCompleted, bool eventCompleted);
    // No level left to play: the something-wrong alert, both buttons to the
    // start screen.
    void ShowNoLevelAlert(IWaterSortEvent& ev);
    float FieldWidth() const;
    // The field values of the device kind and orientation in use.
    const WaterSortFlasksLayoutSettings& FlasksSettings() const;
    // The field's size now, the flask views told the values that go with it.
    void UpdateFieldSize();
    // The garden's height and the flower's scale, the field's place below
    // them and, on a tablet short of room, its scale, from the screen's
    // height: the field never reaches past the bottom.
    void LayoutScreen();
    // The canvas's units to the screen's pixels.
    float PixelsPerUnit() const;
    WaterSortBannerAreaSize BannerPixels() const;
    // The event's bottom banner over the area the layout keeps for it.
    void ShowBottomBanner();
    void SwapLevel();
    void ShowRewardPopupRequested();
    void ShowRewardPopup();
    // After the error or reward popup: the start screen now, or at the next
    // subscribe.
    void OnPopupClosedToStartScreen();
    void StopRoutines();
    // The open fade over the whole screen, `then` at its end; false without
    // a fade to play.
    bool PlayOpenFade(bool cover, std::function<void()> then);

    std::optional<WaterSortEventScreenData> _data;
    Base::Random _random;
    Engine::Vector2 _fieldSize;
    // The field's values by device kind: a phone's follows its width, a
    // tablet's field has its own size in either orientation.
    WaterSortFlasksLayoutSettings _phoneSettings;
    WaterSortFlasksLayoutSettings _tabletPortraitSettings{16,        24,        28, 36, {440, 430},
                                                          {70, 210}, {44, 132}, 6,  6};
    WaterSortFlasksLayoutSettings _tabletLandscapeSettings{16,        20,        24, 36, {480, 360},
                                                           {70, 210}, {40, 120}, 6,  7};
    // The bottom banner's area, in the canvas's units.
    WaterSortBannerAreaSize _bannerSize;
    std::unique_ptr<WaterSortFlaskField> _flasks;
    WaterSortGardenViews _garden;
    Engine::Sequence _levelSequence;
    std::unique_ptr<WaterSortScreenLevelHost> _host;
    // Last: it holds the flask views and the host.
    std::unique_ptr<WaterSortLevelGameplayController> _game;
    Engine::Coroutine _tutorialRoutine;
    Engine::Coroutine _levelCompleteWait;
    Engine::Coroutine _movesOfferWait;
    Engine::Coroutine _turnRoutine;
    Engine::Coroutine _secondsRoutine;
    Engine::Coroutine _rewardRoutine;
    Engine::Sequence _rewardGrow;
    Engine::Sequence _rewardFlight;
    // The rewarded moves fly: the counter shows `_rewardShown`, not the
    // event's moves.
    bool _rewardFlying = false;
    std::uint32_t _rewardShown = 0;
    bool _levelCompleteRunning = false;
    bool _requestRewardPopup = false;
    bool _requestOpenStartScreen = false;
    bool _isSubscribed = false;
    bool _timerInitialized = false;
    // A show whose animation runs OnAnimationDone at its end.
    bool _showAnimated = false;
    Engine::Sequence _openFade;
    Base::Subscription _back;
    Base::Subscription _info;
    Base::Subscription _fieldTap;
    Base::Subscription _currencyChanged;
    Base::Subscription _levelCompleted;
    Base::Subscription _eventCompleted;
};

// Registers the screen's template (phone and tablet share it) and the
// module's flower, drawn with `flower`.
void RegisterEventScreen(const WaterSortFlowerPictures& flower = {});

} // namespace Corvane::Tallyrun::Events::WaterSort
