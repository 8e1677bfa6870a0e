#pragma once

#include "base/Subscription.h"
#include "core/runtime/DateTime.h"
#include "daily_challenge/core/DailyChallengeAnalytics.h"
#include "daily_challenge/ui/components/DailyChallengeParticles.h"
#include "daily_challenge/ui/result/DailyChallengeResultScreenExtension.h"
#include "daily_challenge/ui/result/DailyChallengeWidgetAdapter.h"
#include "daily_challenge/ui/result/DailyChallengeWinScreenLayoutParts.h"
#include "engine/Color.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/Vector2.h"
#include "engine/tween/Tween.h"
#include "ui/elements/DeviceSpecificValue.h"
#include "ui/windows/AbstractWindowViewController.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine {
class Button;
class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::UiElements {
class ToastContent;
}

namespace Corvane::Tallyrun::DailyChallenge {

// What the game hands a daily result screen. Each action may be empty (its
// button then does nothing); each runs at most once per showing, since the
// game leaves the scene through them.
struct DailyChallengeResultScreenSettings {
    // The day's progress when it ended, 0 .. 1: the bar's fill, and the lose
    // title's percentage.
    float Progress = 0;
    // The day the screen is about, whose month and day the won day's line
    // names; unset: the day the module last asked the game to start.
    Core::DateTime Month = Core::DateTime::MinValue();
    bool NeedShowRays = true;
    // Continue fades the cards and the rays out before the screen goes.
    bool NeedHideAnimation = true;
    // The screen comes out from under a cover of its own background.
    bool NeedFadeOnStart = true;
    // The cup sound and a burst of confetti from the screen's top.
    bool NeedParticles = false;
    // A lost day's title in place of the reached percentage (a level
    // without a score: "um_awards_retry"); empty for the percentage.
    std::string TitleOverrideKey;
    // The cover's colour as the screen first shows: the game's end-game
    // overlay colour; without one, the screen's own background colour.
    std::optional<Engine::Color> ForegroundFadeColor;
    // The day's board as it was played, the preview under the title; null:
    // no preview.
    std::shared_ptr<Engine::Sprite> BoardPreview;
    // The board's grid colour: its lines stay one pixel each at one strength
    // in the smaller preview (TextureHelper::FittedTo); none: averaged.
    std::optional<Engine::Color> BoardPreviewGrid;
    // The cards under the result, of either kit; shown by priority, lower
    // first, equal priorities in the order given.
    std::vector<DailyChallengeWidgetPair> Widgets;
    std::vector<DailyChallengeWidgetPairLegacy> WidgetsLegacy;
    // Leaves for the calendar, with the viewport corners (bottom-left,
    // top-right) of the progress bar's star, where the calendar's star
    // starts its flight.
    std::function<void(std::array<Engine::Vector2, 2>)> OpenDailyChallengeCalendar;
    std::function<void()> OnRetry;
    // Once, when every card has appeared and played its own animation.
    std::function<void()> WidgetAnimationComplete;
    // The game's popups around the screen, its report and its sound.
    DailyChallengeResultScreenGame Game;
};

// The screen after a daily game: the day's bar with its star under light
// rays, the cards the game chose in a scrolling list, and the won day's
// continue or the lost day's reached percentage with retry and back. The
// cards fade in one after the other; no button and not the back key acts
// until they are in and the game's popups (rate-us, then the events' and
// the avatar reward) are over; cards with animations of their own play
// them after the rate-us prompt. The back key acts as the screen's way out (continue on a win,
// back on a loss). Opening reports "dc_win_screen" or "dc_lose_screen".
class DailyChallengeResultScreen : public VaneUI::AbstractWindowViewController,
                                   public VaneUI::IOpen<DailyChallengeResultScreenSettings>,
                                   public VaneUI::IShowAnimation,
                                   public VaneUI::IHideAnimation {
public:
    // Spacer height between cards; content height per full gradient alpha.
    static constexpr float SpaceBetweenWidgets = 24;
    static constexpr float WidgetFadeSeconds = 0.6f;
    static constexpr float WidgetRiseSeconds = 0.3f;
    static constexpr float ScrollToWidgetSeconds = 0.3f;
    static constexpr float RayOpacity = 0.3f;
    // Leaving by continue: the cards and rays fade out together, and the
    // screen goes once the whole hide has run.
    static constexpr float HideFadeSeconds = 0.4f;
    static constexpr float HideSeconds = 0.8f;
    static constexpr float ForegroundFadeSeconds = 0.6f;
    // A card's width on a tablet, the list's side padding included.
    static constexpr float TabletWidgetWidth = 375;

    static void DescribeCopy(Engine::CopyDescription<DailyChallengeResultScreen>& d);
    void Open(const DailyChallengeResultScreenSettings& value) override;
    void PlayShow(std::function<void()> showLogic, std::function<void()> onComplete) override;
    void PlayHide(std::function<void()> hideLogic, std::function<void()> onComplete) override;
    void OnBack();
    void PressContinue();
    void PressRetry();
    void PressBack();

    virtual bool IsWin() const = 0;
    // The title's text as shown, for a lost day with its percentage.
    std::string TitleText() const;
    // A won day's line under the title ("dc_complete_no_reward" naming its
    // month and day); empty on a lost day.
    std::string DescriptionText() const;
    // The viewport corners (bottom-left, top-right) of the bar's star.
    std::array<Engine::Vector2, 2> GetStarRectTransformCorners() const;
    // The cards' object names in the shown order, for the reports.
    std::vector<std::string> GetWidgetsForAnalytics() const;
    const std::vector<std::unique_ptr<DailyChallengeWidgetAdapterBase>>& Widgets() const { return _widgets; }
    bool IsWidgetAnimationInProgress() const { return _isWidgetAnimationInProgress; }
    // Null before Open.
    const DailyChallengeResultScreenExtension* Extension() const { return _extension.get(); }

    Engine::Handle<Engine::TextComponent> _title;
    // The won day's line; the lose screen has none.
    Engine::Handle<Engine::TextComponent> _description;
    Engine::Handle<Engine::Button> _continueButton;
    Engine::Handle<Engine::Button> _retryButton;
    Engine::Handle<Engine::Button> _backButton;
    // The bar's fill, stretched to the progress, and the star's rectangle.
    Engine::Handle<Engine::RectTransform> _progressBar;
    Engine::Handle<Engine::RectTransform> _progressBarRect;
    Engine::Handle<Engine::ScrollRect> _scrollRect;
    Engine::Handle<Engine::CanvasGroup> _topGradientCanvasGroup;
    Engine::Handle<Engine::CanvasGroup> _bottomGradientCanvasGroup;
    // The list's top edge: the level preview shrinks as it passes under it.
    Engine::Handle<Engine::RectTransform> _windowParentRectTransform;
    Engine::Handle<Engine::RectTransform> _levelPreviewFrame;
    Engine::Handle<Engine::RectTransform> _levelPreviewTransform;
    Engine::Handle<Engine::Image> _levelPreviewImage;
    Engine::Handle<Engine::RectTransform> _raysParentTransform;
    Engine::Handle<Engine::CanvasGroup> _raysCanvasGroup;
    std::vector<Engine::Handle<Engine::Image>> _rays;
    // Covers the screen at its first show and fades away; never a raycast
    // target.
    Engine::Handle<Engine::Image> _foregroundFadeImage;
    // Shown at the first show, faded out with the cards on a continue.
    std::vector<Engine::Handle<Engine::Graphic>> _hiddenElements;
    // Spaces that grow with a tablet's screen, and rows sized by whether the
    // list shows cards.
    std::vector<Engine::Handle<DailyChallengeWinScreenDynamicEmptySpace>> _dynamicEmptySpaces;
    std::vector<Engine::Handle<DailyChallengeWinScreenWidgetsDependentLayoutElement>>
        _widgetsDependentLayoutElements;
    // A lost day's flares behind its title, scaled per device and
    // orientation; none on a win.
    Engine::Handle<Engine::RectTransform> _flaresTransform;
    UiElements::DeviceSpecificFloat _flaresScale{1, 1, 1};
    DailyChallengeParticles::Template _particleSystemPortraitTemplate;
    DailyChallengeParticles::Template _particleSystemLandscapeTemplate;
    // Where the game's toasts show while the screen is on top (the game's
    // avatars binding finds it there).
    Engine::Handle<UiElements::ToastContent> _toastContent;
    // Null until the first show of a screen that wants particles.
    UiElements::ParticleSystemScaleSetter* Particles() const { return _particles.Get(); }

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) override;
    void HideLogic(std::function<void()> onComplete) override;
    void OnUnload() override;
    void ApplyLocalization(const std::string& languageCode) override;
    void Update() override;
    void OnDestroy() override;

private:
    // Runs `action` once: the first press leaves, later ones do nothing. A
    // lost day's screen reports how it was left.
    void Leave(const std::function<void()>& action, std::optional<LoseScreenAction> report);
    void LeaveToCalendar(std::optional<LoseScreenAction> report);
    // The hide is over: a screen left for the calendar opens it, once.
    void OnHidden();
    // The day's board in the preview, or no preview without one.
    void ShowBoardPreview();
    void SendOpeningReport() const;
    void TakeStartPlaces();
    void ShowForeground();
    void ShowParticles();
    void ColourRays();

    // The cards (DailyChallengeResultScreenWidgets.cpp).
    void UpdateWidgets();
    void ClearWidgets();
    void UpdateWidgetLayout(bool hasWidgets);
    void OnWidgetStateChanged();
    // The dynamic spaces measure their safe area two frames from now, once
    // the canvas has laid it out.
    void UpdateDynamicEmptySpace();
    void UpdateFlaresScale();
    void ShowWidgetsAnimation(std::function<void()> onSubscribe, std::function<void()> onFinallyDone);
    void PlayWidgetsIsolatedAnimations(std::function<void()> onFinallyDone);
    void ScrollToWidget(DailyChallengeWidgetAdapterBase& widget, std::function<void()> onComplete);
    void SubscribeWidgets();
    void UnsubscribeWidgets();
    void UpdateScrollEffects();
    void KillAllSequences();
    void WidgetAnimationsDone();
    void ShowTexts();
    // The screen keeps its orientation while the cards come in and as it leaves.
    static void PinOrientation(bool pinned);
    void SetButtonsInteractable(bool interactable);
    // The cards whose rectangles lie in the list's viewport, by name.
    std::vector<std::string> WidgetsInSight() const;

    DailyChallengeResultScreenSettings _settings;
    Base::Subscription _continueClick;
    Base::Subscription _retryClick;
    Base::Subscription _backClick;
    std::vector<Base::Subscription> _widgetEvents;
    std::vector<std::unique_ptr<DailyChallengeWidgetAdapterBase>> _widgets;
    std::vector<Engine::Handle<Engine::GameObject>> _spacers;
    std::deque<DailyChallengeWidgetAdapterBase*> _animatedWidgets;
    std::optional<Engine::Sequence> _widgetShowSequence;
    std::optional<Engine::Sequence> _hideSequence;
    std::optional<Engine::Tween> _foregroundFade;
    // The template's colour of the cover, taken at the first show.
    std::optional<Engine::Color> _coverColour;
    Engine::Handle<UiElements::ParticleSystemScaleSetter> _particles;
    std::optional<Engine::Tween> _scrollTween;
    std::unique_ptr<DailyChallengeResultScreenExtension> _extension;
    // The cards' own animations, waiting for the rate-us part to end.
    std::optional<std::function<void()>> _isolatedAfterPopups;
    Base::Subscription _scrollChanged;
    bool _left = false;
    // Left by continue (or a lost day's way to the calendar), not closed
    // from outside: only then does the hide animate.
    bool _isOkButtonClicked = false;
    bool _calendarOpened = false;
    // Taken as the screen is left, before its hide moves anything.
    std::array<Engine::Vector2, 2> _starCorners{};
    bool _isWidgetAnimationStarted = false;
    bool _isWidgetAnimationInProgress = false;
    bool _widgetsSubscribed = false;
    float _topScrollPosition = 0;
    float _raysParentStartPositionY = 0;
    float _cachedRaysAlpha = 1;
    // Frames since the first show; -1 before it.
    int _framesSinceShow = -1;
    // A turn lays the list out anew over the next frame; the list goes back
    // to its top once it has.
    bool _scrollToTopNextFrame = false;
    // Frames until the dynamic spaces are measured; -1 when none is due.
    int _dynamicSpaceFrames = -1;
};

class DailyChallengeWinScreenTallyrun final : public DailyChallengeResultScreen {
public:
    static void DescribeCopy(Engine::CopyDescription<DailyChallengeWinScreenTallyrun>& d) {
        d.Base<DailyChallengeResultScreen>();
    }
    static constexpr const char* TemplateName = "DailyChallengeWinScreenTallyrun";
    std::string ScreenId() const override { return "DailyChallengeWinScreenTallyrun"; }
    bool IsWin() const override { return true; }
};

class DailyChallengeLoseScreenTallyrun final : public DailyChallengeResultScreen {
public:
    static void DescribeCopy(Engine::CopyDescription<DailyChallengeLoseScreenTallyrun>& d) {
        d.Base<DailyChallengeResultScreen>();
    }
    static constexpr const char* TemplateName = "DailyChallengeLoseScreenTallyrun";
    std::string ScreenId() const override { return "DailyChallengeLoseScreenTallyrun"; }
    bool IsWin() const override { return false; }
};

} // namespace Corvane::Tallyrun::DailyChallenge
