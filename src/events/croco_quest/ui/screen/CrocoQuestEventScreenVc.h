#pragma once

#include "base/Subscription.h"
#include "core/runtime/DateTime.h"
#include "engine/CopyDescription.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "events/croco_quest/ui/picture/CrocoQuestRaceJumps.h"
#include "events/croco_quest/ui/picture/CrocoQuestRacePicture.h"
#include "events/framework/ui/popups/CommonEventCorePopupVcBase.h"
#include "ui/windows/IWindowController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Engine {
class Button;
class Image;
class RectTransform;
class Canvas;
class Sprite;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Events::Shared {
class EventScreenFader;
} // namespace Corvane::Tallyrun::Events::Shared
namespace Corvane::Tallyrun::Events::Core {
class CommonUiTimer;
class SubControllerLocalization;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::CrocoQuest {

class CrocoQuestEventScreenElementWidthConfigurator;
class IRaceRandom;

// A result not yet shown: the step from the drawn standing to the next
// point (the next crocodile or the finish).
struct CrocoQuestScreenStep {
    // A lost level: the player's marker falls where it stood while the
    // rivals jump on, and the start screen follows.
    bool UserFailed = false;
    // The shown rivals out, by key (none: no list); keys without a marker
    // are skipped.
    std::optional<std::vector<std::uint32_t>> FailedKeys;
    // Every bot out in the step; lettered stand-ins fall beside the shown
    // ones so that a step shows at least MinimalFailedCountPerMove.
    std::uint32_t RealFailed = 0;
    // The levels' and players' texts and the bots still racing once the
    // group landed.
    std::string ProgressAfter;
    std::string PlayersAfter;
    std::uint32_t RivalsAfter = 0;
};

// What the event screen shows and does, made by the module's UI.
struct CrocoQuestEventScreenSettings {
    std::uint32_t EventId = 0;
    std::string Placement;
    std::string Title;
    // The levels played of the race's and the players still racing of
    // those who started, as "um_croco_progress_mask" words them, under
    // their labels.
    std::string Progress;
    std::string Players;
    std::string LevelsLabel;
    std::string PlayersLabel;
    std::string PlayText;
    // A race the player has won offers no next game.
    bool OffersPlay = true;
    // The standing drawn at the show: with a step due, the one before it.
    CrocoQuestRacePicture::Standing Standing;
    std::optional<CrocoQuestScreenStep> Step;
    // The chain's layout, the markers and the jumps, from the event's
    // screen settings.
    CrocoQuestCrocodilesSettings Layout;
    CrocoQuestRacePicture::Markers Markers;
    std::uint32_t MinimalFailedCountPerMove = 3;
    CrocoQuestRaceJumps::JumpSettings Jumps;
    // Draws the stand-ins' letters and colours and, on the start point,
    // where the fallen land. None: letters in order and landings straight
    // below. Outlives the screen.
    IRaceRandom* Random = nullptr;
    // None: the countdown is hidden.
    std::optional<Corvane::Core::DateTime> Finish;
    Core::SubControllerLocalization* Texts = nullptr;
    // The module's first opening of its screen: the tutorial comes first.
    bool TutorialDue = false;
    // Each may be empty.
    std::function<void()> OnPlay;
    // Back (and the back key), after its click and report.
    std::function<void()> OnBack;
    // Runs as the screen shows: the report, the onboarding, the shown flag,
    // the event's open state.
    std::function<void()> OnShown;
    // Runs as it hides: the event's open state.
    std::function<void()> OnHide;
    // Reports one of the screen's actions ("back", "tutorial", "play").
    std::function<void(std::string_view)> SendAction;
    std::function<void()> SoundClick;
    // Plays one of the event's sounds by its id.
    std::function<void(const std::string&)> PlaySound;
    // Opens the tutorial, answering whether it opened; `onClosed` at its close.
    std::function<bool(std::function<void()> onClosed)> OpenTutorial;
    // Marks the first-opening tutorial shown and saves it.
    std::function<void()> MarkTutorialShown;
    // Opens a won race's rewards popup, answering whether it opened.
    std::function<bool(std::function<void()> onClosed)> ShowRewards;
    // After a lost level's step.
    std::function<void()> OpenStartScreen;
    bool IsOverrideSorting = false;
    int SortingIndex = 0;
    // Opens out of and closes into the fader's cover.
    bool WithFade = false;
    // Opened over a screen that stays drawn beneath its shade (the result
    // screen); else the race stands on its own backdrop.
    bool OverScreen = false;
    // Shown before the result screen to play the step: no tutorial, its
    // pre-win objects hidden, and it closes itself once the step is over.
    bool IsPreWinScreen = false;
    // Runs once a pre-win screen that closed itself is hidden.
    std::function<void()> PreWinScreenCallback;
};

// The event's screen: the title, the countdown to the event's end, the
// levels played and the players left, the race picture with the player's group where it stands
// (jumping there from the last standing shown), a play and an info button,
// with back (and the back key). Play starts the event's next game, info
// opens the tutorial. A step off play and info: 0.7 s after the show (or
// once the first opening's tutorial closed) the group jumps; at its landing
// the levels' text moves on, and 0.8 s later the buttons return; after the
// race's last win the finish pulses and the rewards popup comes first, after
// a loss the start screen opens instead. With a fade it shows out of an
// opaque cover and hides into it.
class CrocoQuestEventScreenVc final : public Core::CommonEventCorePopupVcBase,
                                      public VaneUI::IOpen<CrocoQuestEventScreenSettings> {
public:
    static void DescribeCopy(Engine::CopyDescription<CrocoQuestEventScreenVc>& d);

    Engine::Handle<Engine::Canvas> _canvas;
    Engine::Handle<Engine::TextComponent> _title;
    Engine::Handle<Engine::TextComponent> _progress;
    Engine::Handle<Engine::TextComponent> _levelsLabel;
    Engine::Handle<Engine::TextComponent> _players;
    Engine::Handle<Engine::TextComponent> _playersLabel;
    Engine::Handle<Core::CommonUiTimer> _timer;
    Engine::Handle<Engine::Button> _play;
    Engine::Handle<Engine::TextComponent> _playLabel;
    Engine::Handle<Engine::Button> _back;
    Engine::Handle<Engine::Button> _info;
    Engine::Handle<Engine::RectTransform> _race;
    Engine::Handle<Shared::EventScreenFader> _fader;
    // Behind the frame's shade where no screen stays drawn beneath.
    Engine::Handle<Engine::GameObject> _backdrop;
    // The racers' figure for the race picture; none: plain markers.
    std::shared_ptr<Engine::Sprite> _racer;
    // The crocodiles' drawing for the race picture; none: plain blocks.
    std::shared_ptr<Engine::Sprite> _crocodile;
    // The banks', islands', chest's and shore strips' drawings; any none: a
    // plain block.
    CrocoQuestRacePicture::RiverDrawings _river;
    // Off on a pre-win screen, which takes no presses.
    std::vector<Engine::Handle<Engine::GameObject>> _hiddenOnPreWin;
    Engine::Handle<CrocoQuestEventScreenElementWidthConfigurator> _progressWidth;
    Engine::Handle<CrocoQuestEventScreenElementWidthConfigurator> _playWidth;

    std::string ScreenId() const override { return "croco_quest_event_screen"; }
    void Open(const CrocoQuestEventScreenSettings& settings) override;
    const std::optional<CrocoQuestEventScreenSettings>& Settings() const { return _settings; }
    // The group's marker in the drawn picture; null before the show.
    Engine::RectTransform* Group() const { return _group.Get(); }
    // The step waits this long after the show; the group lands after the
    // squat and the jump (Jumps), the bounces end FullDuration() after the
    // step's start.
    static constexpr float StepDelaySeconds = 0.7f;
    // A fallen rival sinks this far while it fades over FallSeconds (on a
    // crocodile at once, from the start point once it touched the water).
    static constexpr float FallDepth = 40;
    static constexpr float FallSeconds = 0.5f;
    // The finish's chest pulses to this scale and back over PulseSeconds
    // after the last jump lands on it, and opens.
    static constexpr float PulseScale = CrocoQuestRacePicture::ChestPulseScale;
    static constexpr float PulseSeconds = CrocoQuestRacePicture::ChestPulseSeconds;
    // Play and info come back this long after the landing (or after the
    // rewards popup closes); after a loss the start screen opens then.
    static constexpr float AfterStepSeconds = 0.8f;
    // The first opening's tutorial comes this long after the show.
    static constexpr float TutorialDelaySeconds = 0.5f;
    // The play button's bottom above the screen's, on a phone and on a
    // tablet; the water ends RaceAbovePlay over its top.
    static constexpr float PlayPhoneY = 24;
    static constexpr float PlayTabletY = 52;
    static constexpr float RaceAbovePlay = 6;
    // While a step runs play and info take no presses.
    bool AreButtonsOn() const;

protected:
    // Keeps the popup's hide for an opening without the fade.
    void InitShowHideAnimations() override;
    void ShowLogic(std::function<void()> onComplete) override;
    // What the hide's own steps throw is reported; the hide still completes.
    void HideLogic(std::function<void()> onComplete) override;
    // A pre-win screen that closed itself runs its callback once hidden
    // (or destroyed, were that first).
    void OnHidden() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    // The picture is fitted again three frames later (the layout has run);
    // a running step goes on.
    void OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) override;
    void OnDestroy() override;

private:
    // The play button where the device kind puts it, the water above it,
    // and the rows' widths.
    void LayOut();
    void OnPlay();
    void OnBack();
    void OnInfo();
    // Draws the standing; answers whether a step is due.
    bool DrawRace();
    void ScheduleFirstTutorial();
    void ScheduleStep();
    void Step();
    // The markers that fall in the step, out of the group.
    std::vector<Engine::RectTransform*> GatherFalling(Engine::RectTransform& group);
    void Fall(const std::vector<Engine::RectTransform*>& falling);
    void JumpGroup(Engine::RectTransform& group);
    void PlaySound(const char* sound) const;
    void OnMoveCompleted();
    void OnAnimationsDone();
    void PulseFinish(std::function<void()> onDone);
    void SetButtonsOn(bool on);
    void EndPreWin();
    // Runs `then` after `seconds` on this screen's routines: a gone screen
    // runs nothing.
    void After(float seconds, std::function<void()> then);

    std::optional<CrocoQuestEventScreenSettings> _settings;
    Base::Subscription _playClick;
    Base::Subscription _backClick;
    Base::Subscription _infoClick;
    Engine::Handle<Engine::RectTransform> _group;
    Engine::Tween _jump;
    Base::Subscription _chestPulsed;
    // Where the group stands (0 the start point, k crocodile k, past the
    // chain the finish), the crocodiles there are and where it jumps to.
    std::uint32_t _position = 0;
    std::uint32_t _crocodiles = 0;
    Engine::Vector2 _target{};
    Engine::Coroutine _rotation;
    bool _waitingForTutorial = false;
    bool _tutorialClosed = false;
    bool _waitingAsPreWin = false;
    VaneUI::IHideAnimation* _popupHide = nullptr;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
