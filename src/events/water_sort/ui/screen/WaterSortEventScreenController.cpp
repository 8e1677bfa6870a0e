/*
 * Builds the water sort event's screen in code and runs it from opening to unloading.
 * RegisterEventScreen gives BuildScreen to the template registry, and Open must store the data
 * before a show, because Event() finds the event through _data. ShowLogic starts the game once and
 * follows the event's progress, while OnSubscribe and OnUnsubscribe connect and release taps,
 * escape and the banner. The object is also its own show and hide animation, through PlayShow and
 * PlayHide. HideLogic drops the progress subscriptions but keeps the game for a later show;
 * OnUnload ends the game and clears _data last.
 */
#include "events/water_sort/ui/screen/WaterSortEventScreenController.h"

#include "core/runtime/CTime.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/banners/EventBannerKit.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/widgets/EventKitBackButton.h"
#include "events/water_sort/analytics/WaterSortAnalytics.h"
#include "events/water_sort/game/WaterSortLevelGameplayController.h"
#include "events/water_sort/module/IWaterSortEvent.h"
#include "events/water_sort/module/WaterSortController.h"
#include "events/water_sort/onboarding/WaterSortEventOnboardingController.h"
#include "events/water_sort/progress/WaterSortEventProgressController.h"
#include "events/water_sort/records/WaterSortEventLevelProgressDataModel.h"
#include "events/water_sort/ui/SubControllerUi.h"
#include "events/water_sort/ui/WaterSortEventScreenCurrencyConfigurator.h"
#include "events/water_sort/ui/WaterSortEventScreenTimer.h"
#include "events/water_sort/ui/WaterSortScreenTimerEventSource.h"
#include "events/water_sort/ui/flasks/WaterSortFlaskField.h"
#include "events/water_sort/ui/garden/WaterSortEventScreenFade.h"
#include "events/water_sort/ui/garden/WaterSortFlowerSkeletalBehaviour.h"
#include "events/water_sort/ui/screen/WaterSortScreenLevelHost.h"
#include "l10n/ArabicFixers.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::TextAlignmentOptions;
using namespace UI::TemplateParts;

constexpr Color Sky = Color::FromBytes(0xE8, 0xF4, 0xFC);
constexpr Color Deep = Color::FromBytes(0x1F, 0x5F, 0xB8);
// Alpha 0: the field carries a fill for its button while the background stays visible through it.
constexpr Color Clear = Color(1, 1, 1, 0);
// Below the header and the garden.
constexpr float FieldTop = WaterSortEventScreenController::GardenTop +
                           WaterSortEventScreenController::GardenHeight +
                           WaterSortEventScreenController::FieldGap;
// The screen's width before its first layout.
constexpr float DefaultWidth = 375;

// The sign of x picks the side: -36 anchors the button to the header's right edge, 36 units
// inwards, and a positive x would anchor it to the left edge.
Engine::Button* HeaderButton(const char* name, Engine::Transform* header, float x, const char* glyph) {
    GameObject* node =
        Node(name, header, {x < 0 ? 1.0f : 0.0f, 0.5f}, {x < 0 ? 1.0f : 0.0f, 0.5f}, {48, 48}, {x, 0});
    Fill(node, Color(1, 1, 1, 0.15f), true);
    Label(Node("Glyph", node->transform(), {0, 0}, {1, 1}), 28, Color::white(), TextAlignmentOptions::Center,
          glyph);
    auto* button = node->AddComponent<Engine::Button>();
    button->SetTransition(Engine::Selectable::Transition::ColorTint);
    return button;
}

// The moves counter: icon, number and the advert badge, its frame as wide as
// they are.
WaterSortEventScreenCurrencyConfigurator* BuildCounter(Engine::Transform* parent) {
    constexpr float Icon = 28;
    // At the garden's top left, above the watering can.
    GameObject* moves = Node("Moves", parent, {0, 1}, {0, 1}, {120, 40}, {76, -124});
    Fill(moves, Color::white(), true);
    auto* counter = moves->AddComponent<WaterSortEventScreenCurrencyConfigurator>();
    counter->_root = moves->rectTransform();
    counter->_button = moves->AddComponent<Engine::Button>();
    // Icon and text are placed from the configurator's own layout values, so both follow when
    // those change. The icon's centre lies at left + 14, and the text begins at left + 28 + Space.
    const float left = counter->_layout.OffsetLeft;
    counter->_icon = Fill(
        Node("Icon", moves->transform(), {0, 0.5f}, {0, 0.5f}, {Icon, Icon}, {left + Icon / 2, 0}), Deep);
    Engine::TextComponent* text = Label(
        Node("Text", moves->transform(), {0, 0}, {0, 1}, {30, 0}, {left + Icon + counter->_layout.Space, 0}),
        20, Palette::Ink, TextAlignmentOptions::Left);
    // With the pivot on its left edge the text keeps its start beside the icon and widens only to
    // the right.
    text->rectTransform()->SetPivot({0, 0.5f});
    counter->_text = text;
    GameObject* badge = Node("AdBadge", moves->transform(), {1, 0.5f}, {1, 0.5f}, {30, 24}, {-19, 0});
    Fill(badge, Palette::Gold);
    Label(Node("Label", badge->transform(), {0, 0}, {1, 1}), 12, Palette::Ink, TextAlignmentOptions::Center,
          "AD");
    // Hidden until UpdateCurrencyValue finds no moves left while rewarded adverts are in use.
    badge->SetActive(false);
    counter->_adsContent = badge->rectTransform();
    return counter;
}

// The countdown chip at the header's foot, below the title.
WaterSortEventScreenTimer* BuildTimer(GameObject* header) {
    // The kit makes the chip and its countdown; the anchors, pivot, size and position set below
    // then move it to the header's bottom centre, 8 units above the edge.
    Engine::Handle<Core::CommonUiTimer> countdown =
        Core::EventBannerKit::TimerChip(header, Color(1, 1, 1, 0.2f), 16, 26);
    RectTransform* chip = countdown.Get()->_root.Get();
    chip->SetAnchorMin({0.5f, 0});
    chip->SetAnchorMax({0.5f, 0});
    chip->SetPivot({0.5f, 0});
    chip->SetSizeDelta({120, 26});
    chip->SetAnchoredPosition({0, 8});
    if (RectTransform* text = countdown.Get()->_textRt.Get()) {
        text->gameObject()->AddComponent<Localization::TransformArabicFixer>();
    }
    // The event timer sits on the chip's own object and drives the kit's countdown. It has no
    // event yet: ShowTimer initializes it on the first show.
    auto* timer = chip->gameObject()->AddComponent<WaterSortEventScreenTimer>();
    timer->_root = chip;
    timer->_timer = countdown;
    return timer;
}

// The rewarded moves' stack over the garden's middle, hidden, and the
// token template the flight copies.
void BuildMovesIncome(WaterSortEventScreenController& screen, Engine::Transform* root) {
    GameObject* income = Node("MovesIncome", root, {0.5f, 1}, {0.5f, 1}, {72, 72},
                              {0, -(WaterSortEventScreenController::GardenTop + 100)});
    screen._income = income->rectTransform();
    // Two canvas groups, one on the whole stack and one on its counter, let the stack and the
    // number fade separately.
    screen._incomeContent = income->AddComponent<Engine::CanvasGroup>();
    GameObject* animated = Node("Animated", income->transform(), {0, 0}, {1, 1});
    screen._incomeAnimated = animated->rectTransform();
    // The name "Icon" matters here, in the counter and in the token: ShowMovesIcons finds these
    // images by it to put the moves picture on them.
    Fill(Node("Icon", animated->transform(), {0, 0}, {1, 1}), Deep);
    GameObject* counter = Node("Counter", animated->transform(), {0.5f, 0}, {0.5f, 0}, {56, 28}, {0, -10});
    Fill(counter, Palette::Gold);
    screen._incomeCounter = counter->AddComponent<Engine::CanvasGroup>();
    screen._incomeCounterText = Label(Node("Text", counter->transform(), {0, 0}, {1, 1}), 18, Palette::Ink,
                                      TextAlignmentOptions::Center);
    income->SetActive(false);
    GameObject* fly = Node("MoveToken", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {72, 72});
    screen._flyTemplate = fly->AddComponent<Engine::CanvasGroup>();
    Fill(Node("Icon", fly->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {72, 72}), Deep);
    fly->SetActive(false);
}

// Makes the template's node tree and wires its parts into the controller. Siblings draw in the
// order they are added, so the background comes first and the moves income and token come last,
// over the field.
GameObject* BuildScreen(Engine::Transform* parent) {
    GameObject* root = GameObject::Create("WaterSortEventScreen", parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* screen = root->AddComponent<WaterSortEventScreenController>();
    Fill(Node("Background", root->transform(), {0, 0}, {1, 1}), Sky, true);
    // The header is 96 high and its centre lies 48 below the top edge, so it fills the top 96
    // units across the whole width.
    GameObject* header = Node("Header", root->transform(), {0, 1}, {1, 1}, {0, 96}, {0, -48});
    Fill(header, Deep);
    // The title leaves the lower 35% of the header, about 34 units, to the timer chip, which
    // reaches from 8 to 34. Its width is 120 less than the header's, 60 on each side, which clears
    // the 48-wide buttons centred 36 from the edges (12 to 60).
    screen->_title = ShrinksToFit(Label(Node("Title", header->transform(), {0, 0.35f}, {1, 1}, {-120, 0}), 24,
                                        Color::white(), TextAlignmentOptions::Center),
                                  24);
    // The window mirrors itself in Arabic; the shaped title reads forward.
    screen->_title.Get()->gameObject()->AddComponent<Localization::TransformArabicFixer>();
    screen->_timer = BuildTimer(header);
    screen->_counter = BuildCounter(root->transform());
    screen->_moves = screen->_counter.Get()->_text;
    // The field starts with no size and hangs from its top edge, so it grows downwards from
    // FieldTop. StartGame calls UpdateFieldSize before the flasks are shown.
    GameObject* field = Node("Field", root->transform(), {0.5f, 1}, {0.5f, 1}, {0, 0}, {0, -FieldTop});
    field->rectTransform()->SetPivot({0.5f, 1});
    Fill(field, Clear, true);
    screen->_fieldButton = field->AddComponent<Engine::Button>();
    screen->_field = field->rectTransform();
    GameObject* overlay = Node("Overlay", field->transform(), {0, 0}, {1, 1});
    screen->_fieldOverlay = Fill(overlay, Sky);
    overlay->SetActive(false);
    screen->_backButton = Core::EventKit::BackButton(
        Node("BackButton", header->transform(), {0, 0.5f}, {0, 0.5f}, {48, 48}, {36, 0}),
        Color(1, 1, 1, 0.15f));
    screen->_infoButton = HeaderButton("InfoButton", header->transform(), -36, "i");
    BuildMovesIncome(*screen, root->transform());
    return root;
}

} // namespace

// Both are defined here, where the types behind the unique_ptr members are complete, as destroying
// them requires.
WaterSortEventScreenController::WaterSortEventScreenController() = default;
WaterSortEventScreenController::~WaterSortEventScreenController() = default;

// Names each handle that BuildScreen and its helpers fill on the template. A handle added there
// needs its line here as well, or the copy description does not cover it.
void WaterSortEventScreenController::DescribeCopy(
    Engine::CopyDescription<WaterSortEventScreenController>& d) {
    d.Base<VaneUI::AbstractWindowViewController>()
        .Reference(&WaterSortEventScreenController::_title)
        .Reference(&WaterSortEventScreenController::_moves)
        .Reference(&WaterSortEventScreenController::_field)
        .Reference(&WaterSortEventScreenController::_fieldOverlay)
        .Reference(&WaterSortEventScreenController::_backButton)
        .Reference(&WaterSortEventScreenController::_infoButton)
        .Reference(&WaterSortEventScreenController::_fieldButton)
        .Reference(&WaterSortEventScreenController::_counter)
        .Reference(&WaterSortEventScreenController::_timer)
        .Reference(&WaterSortEventScreenController::_income)
        .Reference(&WaterSortEventScreenController::_incomeContent)
        .Reference(&WaterSortEventScreenController::_incomeAnimated)
        .Reference(&WaterSortEventScreenController::_incomeCounter)
        .Reference(&WaterSortEventScreenController::_incomeCounterText)
        .Reference(&WaterSortEventScreenController::_flyTemplate);
}

// Keeps its own copy of the data, which OnUnload clears, and marks the event's screen as open;
// OnUnload takes that mark back.
void WaterSortEventScreenController::Open(const WaterSortEventScreenData& data) {
    _data = data;
    if (IWaterSortEvent* ev = Event()) {
        ev->SetScreenOpen(true);
    }
}

// Looks the event up by its id on every call instead of keeping a pointer, so the answer is null
// before Open, after OnUnload, or when the UI no longer finds the event. Callers have to test it.
IWaterSortEvent* WaterSortEventScreenController::Event() const {
    return _data && _data->Ui ? _data->Ui->FindEvent(_data->EventId) : nullptr;
}

// An event that cannot be found counts as finished, so Back does not return to the win screen for
// it.
bool WaterSortEventScreenController::IsFinished() const {
    IWaterSortEvent* ev = Event();
    return !ev || ev->GeneralState() == WaterSortGeneralState::Finished;
}

// Without an event the window still shows and reports completion, only without a game, timer or
// subscriptions. It may run more than once in the screen's life, so the steps it calls guard
// themselves against starting twice.
void WaterSortEventScreenController::ShowLogic(std::function<void()> onComplete) {
    IWaterSortEvent* ev = Event();
    if (ev) {
        if (Engine::TextComponent* title = _title.Get()) {
            title->SetText(_data->Ui->Text(_data->EventId, "um_sort_title"));
        }
        if (WaterSortEventOnboardingController* onboarding = ev->Onboarding()) {
            onboarding->OpenEventScreen();
            onboarding->StartLevel();
        }
        if (const WaterSortAnalyticsSource* reports = ev->Reports()) {
            WaterSortAnalytics::OnScreenShow(*reports, WaterSortAnalytics::ScreenType::g_event_screen,
                                             _data->Placement);
        }
        // A show after a popup over the screen keeps the game in play.
        if (!_flasks) {
            StartGame();
        }
        if (WaterSortFlowerSkeletalBehaviour* flower = _garden.Flower) {
            flower->AnimateIdleFlower();
        }
        // Set without animation, since this is the starting value and not a change.
        UpdateCurrencyValue(false);
        ShowTimer();
        InternalSubscribe();
        MarkShown(*ev);
    }
    // In an animated show PlayShow calls OnAnimationDone after the fade, so it is left out here;
    // otherwise it would run twice.
    auto done = _data && !_showAnimated ? _data->OnAnimationDone : std::function<void()>();
    VaneUI::AbstractWindowViewController::ShowLogic(
        [onComplete = std::move(onComplete), done = std::move(done)] {
            if (onComplete) {
                onComplete();
            }
            if (done) {
                done();
            }
        });
}

void WaterSortEventScreenController::InitShowHideAnimations() {
    _showAnimation = this;
    _hideAnimation = this;
}

// Runs the fade and then calls `then`. It returns false, having changed nothing and called
// nothing, when there is no data, the fade is switched off or the garden has no fade; the caller
// must then call `then` itself.
bool WaterSortEventScreenController::PlayOpenFade(bool cover, std::function<void()> then) {
    WaterSortEventScreenFade* fade = _garden.Fade;
    if (!_data || !_data->UseOpenFade || !fade) {
        return false;
    }
    // Over every part of the screen while it runs, then back below the
    // garden for the can's own darkening.
    Engine::Transform* node = fade->transform();
    const int place = node->GetSiblingIndex();
    node->SetAsLastSibling();
    _openFade.Kill();
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    // Ties the tween to the screen's object, so it does not run on after the object is destroyed.
    sequence.SetLink(gameObject());
    sequence.Append(cover ? fade->OpenScreenFadeShow(_data->OpenFadeDuration, _data->OpenFadeEase)
                          : fade->OpenScreenFadeHide(_data->OpenFadeDuration, _data->OpenFadeEase));
    // A handle and not the raw pointer, because the node may be gone when the callback runs;
    // `then` is called even so.
    const Engine::Handle<Engine::Transform> held(node);
    sequence.AppendCallback([held, place, then = std::move(then)] {
        if (Engine::Transform* t = held.Get()) {
            t->SetSiblingIndex(place);
        }
        then();
    });
    _openFade = sequence;
    return true;
}

void WaterSortEventScreenController::PlayShow(std::function<void()> showLogic,
                                              std::function<void()> onComplete) {
    // The flag is up only while showLogic runs, which is when ShowLogic reads it to leave
    // OnAnimationDone to this method.
    _showAnimated = true;
    showLogic();
    _showAnimated = false;
    auto done = [onComplete = std::move(onComplete),
                 then = _data ? _data->OnAnimationDone : std::function<void()>()] {
        if (onComplete) {
            onComplete();
        }
        if (then) {
            then();
        }
    };
    // `done` is passed as a copy, so it is still whole for the direct call when no fade runs.
    if (!PlayOpenFade(false, done)) {
        done();
    }
}

// The reverse order of PlayShow: the fade covers the screen first, and the hide logic runs only
// behind the full cover.
void WaterSortEventScreenController::PlayHide(std::function<void()> hideLogic,
                                              std::function<void()> onComplete) {
    auto done = [hideLogic = std::move(hideLogic), onComplete = std::move(onComplete)] {
        if (hideLogic) {
            hideLogic();
        }
        if (onComplete) {
            onComplete();
        }
    };
    if (!PlayOpenFade(true, done)) {
        done();
    }
}

// The root's rect has no width until a layout has run, and DefaultWidth stands in for it then.
float WaterSortEventScreenController::FieldWidth() const {
    const RectTransform* root = gameObject()->rectTransform();
    return root && root->rect().width > 0 ? root->rect().width : DefaultWidth;
}

// Order matters here: the field gets its size before the flasks are shown in it, and the flasks
// and host exist before the game that is built over them. ShowLogic skips this call while _flasks
// is set, so a running game is not replaced.
void WaterSortEventScreenController::StartGame() {
    const std::uint32_t id = _data->EventId;
    SubControllerUi* ui = _data->Ui;
    _flasks = std::make_unique<WaterSortFlaskField>(
        _field.Get(), _fieldOverlay.Get(), _data->ScriptableData.FlaskColors.Colors, FlasksSettings(),
        [ui, id](Sounds sound) { ui->Controller().Sounds().PlaySound(id, sound, {}); });
    UpdateFieldSize();
    _flasks->SetLayersAngles(_data->ScriptableData.LayersAngles);
    _flasks->Show(_data->Level, _fieldSize);
    if (IWaterSortEvent* ev = Event()) {
        BuildGarden(*ev);
    }
    ShowMovesIcons();
    LayoutScreen();
    // The host receives functions instead of pointers, so it looks the event up anew each time it
    // asks.
    _host =
        std::make_unique<WaterSortScreenLevelHost>([this] { return Event(); }, [this] { OnEndOfMoves(); });
    // Without a level or a record the flask field and garden stay on screen but no game is made,
    // so _game can be null while _flasks is set. ShowLogic calls this with the event already
    // found, so Event() is not null here.
    if (!_data->Level || !Event()->EventRecord()) {
        return;
    }
    _game = std::make_unique<WaterSortLevelGameplayController>(*_flasks, *_host, _random);
    _game->Initialize();
    // Checked once at the start too, as a restored level may already have no move left.
    _game->CheckLevelOnMovesPossibility();
}

void WaterSortEventScreenController::ShowMovesIcons() {
    // Without a picture the plain coloured fills from the template remain.
    const std::shared_ptr<Engine::Sprite>& moves = _data->Ui->MovesIcon();
    if (!moves) {
        return;
    }
    WaterSortEventScreenCurrencyConfigurator* counter = _counter.Get();
    Engine::CanvasGroup* token = _flyTemplate.Get();
    // Each holder is the direct parent of an "Icon" node; for the income that is _incomeAnimated,
    // not _income. A missing holder or image is passed over.
    const Engine::Transform* holders[] = {counter ? counter->_root.Get() : nullptr, _incomeAnimated.Get(),
                                          token ? token->transform() : nullptr};
    for (const Engine::Transform* holder : holders) {
        Engine::Transform* icon = holder ? holder->Find("Icon") : nullptr;
        if (auto* image = icon ? icon->gameObject()->GetComponent<Engine::Image>() : nullptr) {
            image->SetSprite(moves);
            image->SetPreserveAspect(true);
        }
    }
}

void WaterSortEventScreenController::ShowTimer() {
    WaterSortEventScreenTimer* timer = _timer.Get();
    if (!timer) {
        return;
    }
    // The exchange makes the first show alone bind the timer to the event's source; OnShow follows
    // on every show.
    if (!std::exchange(_timerInitialized, true)) {
        timer->Initialize(WaterSortScreenTimerEventSource::Find(_data->Ui->Controller(), _data->EventId));
    }
    timer->OnShow();
}

// Two separate marks: ScreenShown belongs to this event and is saved the first time, while
// TutorialShown is shared through the common data, so the tutorial starts only while that is unset
// and no tutorial routine is held.
void WaterSortEventScreenController::MarkShown(IWaterSortEvent& ev) {
    if (WaterSortEventMetaDataModel* meta = ev.MetaData();
        meta && !meta->HasFlag(WaterSortEventFlags::ScreenShown)) {
        meta->SetFlag(WaterSortEventFlags::ScreenShown);
        _data->Ui->Controller().CommonData().SaveCommon();
    }
    if (!_tutorialRoutine &&
        !_data->Ui->Controller().CommonData().HasFlag(WaterSortCommonFlags::TutorialShown)) {
        _tutorialRoutine = StartCoroutine(DelayedTutorial());
    }
}

void WaterSortEventScreenController::UpdateCurrencyValue(bool animated) {
    IWaterSortEvent* ev = Event();
    WaterSortEventScreenCurrencyConfigurator* counter = _counter.Get();
    if (!counter || !ev || !ev->Progress()) {
        return;
    }
    const std::uint32_t moves = ev->Progress()->Currency();
    // With rewarded adverts in use, 0 moves shows the badge and 3 moves hides it.
    counter->SetAdsBadgeState(UseRewardedModule() && moves == 0);
    const std::string text = _data->Ui->GetFormattedValue(_data->EventId, moves, false);
    if (animated) {
        counter->UpdateCurrencyAnimated(text);
    } else {
        counter->Configure(text);
    }
}

void WaterSortEventScreenController::InternalSubscribe() {
    WaterSortEventProgressController* progress = Event() ? Event()->Progress() : nullptr;
    // An active subscription means an earlier show already did this; subscribing again would
    // handle each change twice and count the played seconds twice.
    if (!progress || _currencyChanged.Active()) {
        return;
    }
    _currencyChanged = progress->CurrencyValueChanged().Subscribe([this] {
        // The rewarded moves' flight counts up by itself.
        if (!_rewardFlying) {
            UpdateCurrencyValue(true);
        }
    });
    _levelCompleted = progress->LevelComplete().Subscribe([this](bool stageCompleted, bool eventCompleted) {
        OnLevelComplete(stageCompleted, eventCompleted);
    });
    // A completed level and a completed event are separate signals, and the reward popup follows
    // only the second.
    _eventCompleted = progress->Complete().Subscribe([this] { ShowRewardPopupRequested(); });
    _secondsRoutine = StartCoroutine(CountPlayedSeconds());
}

// Can be called repeatedly, as HideLogic and then OnUnload do: each handle is reset and the
// routine is stopped only if one is held. A later show can then subscribe again.
void WaterSortEventScreenController::InternalUnsubscribe() {
    _currencyChanged.Reset();
    _levelCompleted.Reset();
    _eventCompleted.Reset();
    if (_secondsRoutine) {
        StopCoroutine(_secondsRoutine);
        _secondsRoutine = {};
    }
}

// Adds whole seconds of clock time to the event's record. The loop has no end of its own and runs
// until InternalUnsubscribe stops it.
Engine::Routine WaterSortEventScreenController::CountPlayedSeconds() {
    Corvane::Core::DateTime counted = Corvane::Core::CTime::UtcNow();
    while (true) {
        co_yield Engine::WaitForEndOfFrame{};
        const std::int64_t seconds =
            (Corvane::Core::CTime::UtcNow() - counted).Ticks() / Corvane::Core::TimeSpan::TicksPerSecond;
        // Nothing is added below one full second. The test also keeps a negative difference, after
        // the clock is set back, from reaching the unsigned cast below.
        if (seconds <= 0) {
            continue;
        }
        // Moves on by the counted seconds and not to the present time, so fractions are not lost:
        // after 1.4 s it counts 1 and keeps 0.4 s towards the next second.
        counted = counted + Corvane::Core::TimeSpan(seconds * Corvane::Core::TimeSpan::TicksPerSecond);
        // In memory only: the next save of the record keeps it.
        if (WaterSortEventDataModel* record = Event() ? Event()->EventRecord() : nullptr) {
            record->Time1S += static_cast<std::uint32_t>(seconds);
        }
    }
}

void WaterSortEventScreenController::OnSubscribe() {
    _isSubscribed = true;
    if (Engine::Button* back = _backButton.Get()) {
        _back = back->onClick().Subscribe([this] { Back(); });
    }
    if (Engine::Button* info = _infoButton.Get()) {
        _info = info->onClick().Subscribe([this] { OnInfoClick(); });
    }
    if (Engine::Button* field = _fieldButton.Get()) {
        _fieldTap = field->onClick().Subscribe([this] { OnFieldClick(); });
    }
    if (WaterSortEventScreenCurrencyConfigurator* counter = _counter.Get()) {
        counter->Subscribe([this] { OnCurrencyClick(); });
    }
    if (Manager()) {
        Manager()->SetOnEscape([this] { Back(); });
    }
    // While a level's completion is running the flasks stay deaf to taps, even if the screen is
    // subscribed again in the meantime.
    if (_flasks && !_levelCompleteRunning) {
        _flasks->Subscribe([this](int flask) { OnFlaskClick(flask); });
    }
    // A request for the start screen is held until the screen takes input, and the exchange clears
    // it so that it opens once.
    if (std::exchange(_requestOpenStartScreen, false) && _data && _data->Ui) {
        _data->Ui->OpenStartScreen();
    }
    ShowBottomBanner();
}

void WaterSortEventScreenController::ShowBottomBanner() {
    if (_data && _data->Ui) {
        _data->Ui->Controller().Advertise().ShowBanner(BannerPixels());
    }
}

// Releases what OnSubscribe connected, including the escape handler, which captures this object,
// and hides the banner shown there.
void WaterSortEventScreenController::OnUnsubscribe() {
    _isSubscribed = false;
    _back.Reset();
    _info.Reset();
    _fieldTap.Reset();
    if (WaterSortEventScreenCurrencyConfigurator* counter = _counter.Get()) {
        counter->Unsubscribe();
    }
    if (_flasks) {
        _flasks->Unsubscribe();
    }
    if (Manager()) {
        Manager()->SetOnEscape({});
    }
    if (_data && _data->Ui) {
        _data->Ui->Controller().Advertise().HideBanner();
    }
}

// Stops the level-completion wait and the turn, which should not go on behind a hidden window. The
// flasks and the game stay, and the remaining routines are left to StopRoutines in OnUnload.
void WaterSortEventScreenController::HideLogic(std::function<void()> onComplete) {
    if (_levelCompleteWait) {
        StopCoroutine(_levelCompleteWait);
        _levelCompleteWait = {};
    }
    if (_turnRoutine) {
        StopCoroutine(_turnRoutine);
        _turnRoutine = {};
    }
    InternalUnsubscribe();
    if (WaterSortEventScreenTimer* timer = _timer.Get()) {
        timer->OnHide();
    }
    VaneUI::AbstractWindowViewController::HideLogic(std::move(onComplete));
}

// The sounds and the open mark need _data, so they are dealt with first and _data is cleared at
// the end. The game goes before the flasks because it was built over them.
void WaterSortEventScreenController::OnUnload() {
    InternalUnsubscribe();
    if (_data && _data->Ui) {
        _data->Ui->Controller().Sounds().StopAllModuleSounds(_data->EventId);
    }
    if (IWaterSortEvent* ev = Event()) {
        ev->SetScreenOpen(false);
    }
    StopRoutines();
    _rewardGrow.Kill();
    _rewardFlight.Kill();
    _rewardFlying = false;
    _openFade.Kill();
    _levelSequence.Kill();
    _game.reset();
    _flasks.reset();
    _data.reset();
}

// Clears each handle after stopping it, since code such as MarkShown takes a set handle to mean
// that the routine has already been started.
void WaterSortEventScreenController::StopRoutines() {
    for (Engine::Coroutine* routine :
         {&_tutorialRoutine, &_levelCompleteWait, &_movesOfferWait, &_turnRoutine, &_rewardRoutine}) {
        if (*routine) {
            StopCoroutine(*routine);
            *routine = {};
        }
    }
}

void WaterSortEventScreenController::Back() {
    // The UI pointer and the win-screen choice are read before Close, because closing can lead to
    // OnUnload, which clears _data. The win screen returns only after this window has been told to
    // close, and only if the event is not finished.
    SubControllerUi* ui = _data ? _data->Ui : nullptr;
    const bool toWinScreen = _data && _data->IsFromWinScreen && !IsFinished();
    if (ui) {
        ui->PlayClick();
    }
    if (IWaterSortEvent* ev = Event(); ev && ev->Reports()) {
        WaterSortAnalytics::OnScreenAction(*ev->Reports(), WaterSortAnalytics::ScreenType::g_event_screen,
                                           WaterSortAnalytics::ScreenAction::back);
    }
    if (Manager()) {
        Manager()->Close(Corvane::Core::TypeKey::OfObject(*this), true);
    }
    if (ui && toWinScreen) {
        ui->ReturnToWinScreen();
    }
}

// InstallWaterSort calls this after giving the UI its garden pictures, so the flower template is
// registered with the loaded ones.
void RegisterEventScreen(const WaterSortFlowerPictures& flower) {
    Engine::TemplateRegistry::Register<WaterSortEventScreenController>(
        WaterSortEventScreenController::TemplateName, BuildScreen);
    WaterSortGardenTemplates::RegisterFlower(flower);
}

} // namespace Corvane::Tallyrun::Events::WaterSort
