/*
 * Drives the in-game window from a set of template parts held in Members, many of which may be
 * missing and are then skipped. Init fetches the shared services and builds the booster buttons,
 * Subscribe and ShowLogic connect clicks and banner heights, and HideLogic, OnUnsubscribe and
 * OnDestroy undo that. Everything standing at the bottom of the screen shares one sum, BottomRoom:
 * a change of banner, digits strip or debug menu recomputes it, resizes the board area and then
 * has the cells placed again. Work that needs finished layout is put off by a frame or two in
 * coroutines. The header setters only push text, fill and visibility, which ConfigureModeView can
 * carry over from another view.
 */
#include "game_ui/window/GameWindowView.h"

#include "base/Format.h"
#include "core/api/ILocalizationController.h"
#include "core/async/GamehostTask.h"
#include "economy/api/IExtendedParamsProvider.h"
#include "economy/boosters/IBoosterButtonAnimator.h"
#include "economy/boosters/IBoosterViewController.h"
#include "economy/ui/BoosterButtonBuilder.h"
#include "economy/ui/views/coins/ICoinsValueProvider.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/RoutineDelays.h"
#include "engine/core/ScreenUtils.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tweens.h"
#include "game_ui/board/emoji/EmojiPopupContainerView.h"
#include "game_ui/board/scroll/BoardScrollButtonsContent.h"
#include "game_ui/seeds/SeedView.h"
#include "game_ui/window/EndGameAnimation.h"
#include "game_ui/window/GameWindowHandAnimations.h"
#include "game_ui/window/GameWindowServices.h"
#include "game_ui/window/OneShotParticles.h"
#include "game_ui/window/banner/AdsBannerManager.h"
#include "game_ui/window/bonus/BonusModificatorTagContainerView.h"
#include "game_ui/window/digits/DigitsPanelView.h"
#include "game_ui/window/score/TextSizeAnimation.h"
#include "l10n/sound/SoundId.h"
#include "records/api/IGameModelManager.h"
#include "records/scores/HighScoresViewData.h"
#include "session/api/IBoardScrollController.h"
#include "session/api/IBoardView.h"
#include "session/api/IBoardViewController.h"
#include "session/api/l10n/IPlaybackController.h"
#include "ui/helpers/TextWithArabicFixer.h"
#include "ui/helpers/VaneButton.h"
#include "ui/windows/WindowsManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Corvane::Tallyrun::GameUi {
namespace {

// Turns a row's children end for end, each keeping its own content's way.
void MirrorChildren(Engine::Transform* parent) {
    // Its own inverse: a second call puts the row back, so a caller has to know which way the row
    // stands now.
    if (!parent) {
        return;
    }
    for (int i = 0; i < parent->childCount(); ++i) {
        auto* child = dynamic_cast<Engine::RectTransform*>(parent->GetChild(i));
        if (!child) {
            continue;
        }
        // Both anchors are read before either is written, since each new one comes from the
        // opposite old one. Anchors 0.1 to 0.3 become 0.7 to 0.9, which keeps the minimum below
        // the maximum. With the pivot and the x offset flipped too, a child 16 in from the left
        // ends 16 in from the right; y stays.
        const Engine::Vector2 min = child->anchorMin();
        const Engine::Vector2 max = child->anchorMax();
        child->SetAnchorMin({1 - max.x, min.y});
        child->SetAnchorMax({1 - min.x, max.y});
        child->SetPivot({1 - child->pivot().x, child->pivot().y});
        child->SetAnchoredPosition({-child->anchoredPosition().x, child->anchoredPosition().y});
    }
}

} // namespace

// Hands the template's child pointers to the copy description as references, after the base
// class's own entries. State made at run time, such as the booster buttons, is not listed; Init
// builds it from these references.
void GameWindowView::DescribeCopy(Engine::CopyDescription<GameWindowView>& d) {
    d.Base<VaneUI::AbstractWindowView>()
        .Reference(Member(&Members::Back))
        .Reference(Member(&Members::Store))
        .Reference(Member(&Members::Settings))
        .Reference(Member(&Members::NavigationBar))
        .Reference(Member(&Members::BoardSize))
        .Reference(Member(&Members::BetProgress))
        .Reference(Member(&Members::BestScoreView))
        .Reference(Member(&Members::BestScoreRightTitle))
        .Reference(Member(&Members::BestScoreRightNumber))
        .Reference(Member(&Members::BestScoreRightNumberText))
        .Reference(Member(&Members::BestScoreIcon))
        .Reference(Member(&Members::StageLeftTitle))
        .Reference(Member(&Members::StageLeftTitleText))
        .Reference(Member(&Members::StageLeftNumber))
        .Reference(Member(&Members::StageLeftNumberText))
        .Reference(Member(&Members::GameTitle))
        .Reference(Member(&Members::Trophy))
        .Reference(Member(&Members::BestScoreGroup))
        .Reference(Member(&Members::NewHighScoreText))
        .Reference(Member(&Members::Score))
        .Reference(Member(&Members::StoreBadge))
        .Reference(Member(&Members::StorePopover))
        .Reference(Member(&Members::EndGameOverlay))
        .Reference(Member(&Members::Hands))
        .Reference(Member(&Members::TopShadow))
        .Reference(Member(&Members::TopBackground))
        .Reference(Member(&Members::NewStageText))
        .Reference(Member(&Members::NewStageGroup))
        .Reference(Member(&Members::NewStageParticles))
        .Reference(Member(&Members::NewRecordParticles))
        .Reference(Member(&Members::ZendeskCounterParent))
        .Reference(Member(&Members::ZendeskCounterText))
        .Reference(Member(&Members::Banner))
        .Reference(Member(&Members::DefaultModeCup))
        .Reference(Member(&Members::StarTargetContent))
        .Reference(Member(&Members::StarTargetFill))
        .Reference(Member(&Members::LockTargetContent))
        .Reference(Member(&Members::LockTargetFill))
        .Reference(Member(&Members::TopContainerScore))
        .Reference(Member(&Members::TopContainerSingleStage))
        .Reference(Member(&Members::ScoresAndStageContainer))
        .Reference(Member(&Members::ScoreContainer))
        .Reference(Member(&Members::HintTooltipRoot))
        .Reference(Member(&Members::Toolbar))
        .Reference(Member(&Members::Seed))
        .Reference(Member(&Members::HintPosition))
        .Reference(Member(&Members::HintTabPosition))
        .Reference(Member(&Members::AddPosition))
        .Reference(Member(&Members::AddTabPosition))
        .Reference(Member(&Members::AddBoardSlot))
        .Reference(Member(&Members::HammerPosition))
        .Reference(Member(&Members::WidgetContainer))
        .Reference(Member(&Members::CoinsCounter))
        .Reference(Member(&Members::EmojiContainer))
        .Reference(Member(&Members::DigitsPanel))
        .Reference(Member(&Members::ScrollButtons))
        .Reference(Member(&Members::BonusTags))
        .Reference(Member(&Members::RuntimeDebugMenuContainer));
}

namespace {

// Used for both halves of the record fade: out from 0.9 to 1.8 after the call, then, if there is a
// score to show, back in from 2.7 to 3.6.
constexpr float RecordFadeTime = 0.9f;
constexpr float RecordFadeDelay = 0.9f;
// The new stage title grows from 0.3 to full size during 0 to 0.6, holds until 2.3, then swells to
// 1.3 while fading out and is gone at 2.83.
constexpr float NewStageStartScale = 0.3f;
constexpr float NewStageInTime = 0.6f;
constexpr float NewStageOutStart = 2.3f;
constexpr float NewStageOutTime = 0.53f;
constexpr float NewStageOutScale = 1.3f;
constexpr float AddBoardAnimationTime = 0.2f;

// Skipping null here is what lets the setters below run on a template that lacks a part.
void SetActive(Engine::GameObject* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

// Switches the whole game object that carries the component, children included, not the component
// alone.
void SetActive(Engine::Component* component, bool active) {
    if (component) {
        component->gameObject()->SetActive(active);
    }
}

// Reads the object's own flag, not its parents', so a part under a hidden container still reports
// how it was set. A missing part counts as inactive.
bool IsActive(const Engine::GameObject* object) {
    return object && object->activeSelf();
}

bool IsActive(const Engine::Component* component) {
    return component && component->gameObject()->activeSelf();
}

void SetText(Engine::TextComponent* text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

// Through the fixer when the template gave one, else as it stands.
void SetText(UI::TextWithArabicFixer* fixer, Engine::TextComponent* text, const std::string& value,
             bool fixArabicLines) {
    if (fixer) {
        fixer->SetText(value, fixArabicLines);
    } else {
        SetText(text, value);
    }
}

// A missing text reads as an empty string, so copying from a view without it clears the target.
std::string TextOf(const Engine::TextComponent* text) {
    return text ? text->text() : std::string();
}

// The tolerance is a millionth of the larger magnitude, but at least eight float epsilons (about
// 0.00000095) so that values near zero can still match. At a height of 100 a difference below
// 0.0001 counts as equal.
bool ApproximatelyEqual(float a, float b) {
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::epsilon() * 8);
}

} // namespace

// The services come first because nearly each step after them reads from them. The buttons are
// made last, once the hands have been given their routines and initialised.
void GameWindowView::Init() {
    AbstractWindowView::Init();
    _services = GameWindowServices::Find();
    for (UI::TextWithArabicFixer* fixer :
         {_m.BestScoreRightNumberText, _m.StageLeftTitleText, _m.StageLeftNumberText}) {
        if (fixer) {
            fixer->SetLocalizationController(_services->Localization);
        }
    }
    if (_m.Banner) {
        _m.Banner->SetServices(BannerServices());
    }
    // The add-on-board flag wins when both are set: 2 is the add button on the board, 1 the hint
    // in the toolbar, 0 the classic layout.
    _layoutType = _services->Params->IsAddOnGameboardType() ? 2
                  : _services->Params->IsHintToolbarType()  ? 1
                                                            : 0;
    if (_m.BoardSize) {
        _boardAreaLayoutHeight = -_m.BoardSize->offsetMin().y;
    }
    if (_m.DigitsPanel) {
        // The panel keeps this callback, so it holds a handle and not a bare pointer; once the
        // view is gone Get gives null and the call does nothing.
        Engine::Handle<GameWindowView> self(this);
        _m.DigitsPanel->ShownChanged = [self] {
            if (GameWindowView* view = self.Get()) {
                view->OnDigitsPanelShownChanged();
            }
        };
    }
    if (_m.Hands) {
        _m.Hands->SetRoutines(*_services->Routines);
        _m.Hands->OnInit({});
    }
    CreateHintAndAdd();
}

// Gives the banner what it needs as values and callbacks, so it does not have to know this view or
// the windows manager.
AdsBannerManager::Services GameWindowView::BannerServices() const {
    AdsBannerManager::Services banner;
    banner.UseAdaptiveUi = _services->UseAdaptiveUi;
    // The model is captured, not its present type, so the banner gets the type as it is at the
    // moment it asks.
    banner.GameType = [model = _services->GameModel] { return model->GameType(); };
    // A view made outside a windows manager hears no orientation change.
    if (auto* manager = gameObject()->GetComponentInParent<VaneUI::WindowsManager>()) {
        // The banner's handler takes no argument, so the wrapper drops the new orientation. The
        // subscription is returned for the banner to keep.
        banner.SubscribeOrientationChanged = [manager](std::function<void()> handler) {
            return manager->OrientationChanged().Subscribe(
                [handler = std::move(handler)](VaneUI::VaneScreenOrientation) { handler(); });
        };
    }
    return banner;
}

namespace {

// The component as the shared object its game object holds.
template <typename I, typename C> std::shared_ptr<I> Shared(C* component) {
    // Finds the owning pointer by address and casts that, so the result shares the existing
    // ownership. Wrapping the raw pointer in a new shared_ptr would make a second owner and delete
    // the component twice. Null comes back for a null component, one its object does not hold, or
    // one that does not implement I.
    if (!component) {
        return nullptr;
    }
    for (const auto& held : component->gameObject()->components()) {
        if (held.get() == component) {
            return std::dynamic_pointer_cast<I>(held);
        }
    }
    return nullptr;
}

} // namespace

// Builds a booster button inside the slot and returns its controller, animator and tooltip. The
// kind is the integer value of BoosterButtonBuilder::Kind. A missing slot gives an empty Button,
// which is why users of the View and Tooltip test for null.
GameWindowView::Button GameWindowView::MakeButton(int kind, Engine::RectTransform* slot) const {
    if (!slot) {
        return {};
    }
    const auto buttonKind = static_cast<Boosters::Views::BoosterButtonBuilder::Kind>(kind);
    // The button is sized from the slot's width at this moment, so the slot must already have its
    // width when Init runs.
    const auto parts = Boosters::Views::BoosterButtonBuilder::Build(
        slot, buttonKind, slot->rect().width, _services->BoosterIcons->For(buttonKind), _services->Sounds,
        &*_services->BoosterIcons);
    return {Shared<Boosters::IBoosterViewController>(parts.View),
            Shared<Boosters::IBoosterButtonAnimator>(parts.Animator), parts.Tooltip};
}

// Picks one slot each for the hint and the add button according to the layout, builds the buttons
// there, then hides the slots that were not picked and tells the hands where to point.
void GameWindowView::CreateHintAndAdd() {
    Engine::RectTransform* hintSlot = nullptr;
    Engine::RectTransform* addSlot = nullptr;
    if (!IsHintToolbarButton()) {
        hintSlot = _m.HintPosition;
        addSlot = _m.AddPosition;
        _hints = MakeButton(static_cast<int>(Boosters::Views::BoosterButtonBuilder::Kind::Hint), hintSlot);
        _adds = MakeButton(static_cast<int>(Boosters::Views::BoosterButtonBuilder::Kind::Add), addSlot);
    } else {
        hintSlot = _m.HintTabPosition;
        _hints = MakeButton(static_cast<int>(Boosters::Views::BoosterButtonBuilder::Kind::Hint), hintSlot);
        // The add button has two places in the toolbar layout: on the board behind the last cell,
        // with its own button kind, or in the toolbar beside the hint.
        if (IsAddOnGameBoard()) {
            addSlot = _m.AddBoardSlot;
            _adds = MakeButton(static_cast<int>(Boosters::Views::BoosterButtonBuilder::Kind::AddOnBoard),
                               addSlot);
        } else {
            addSlot = _m.AddTabPosition;
            _adds = MakeButton(static_cast<int>(Boosters::Views::BoosterButtonBuilder::Kind::Add), addSlot);
        }
        // Both hands start out turned in the toolbar layouts. For an add button on the board
        // SetPositionBoardAdd later decides again for the add hand, from the column the button
        // lands in.
        if (_m.Hands) {
            _m.Hands->IsNeedRotateAddHand = true;
            _m.Hands->IsNeedRotateHintHand = true;
        }
    }
    _hammers =
        MakeButton(static_cast<int>(Boosters::Views::BoosterButtonBuilder::Kind::Hammer), _m.HammerPosition);
    // Comparing pointers leaves just the picked slots visible; in the classic layout, for
    // instance, hintSlot is HintPosition, so HintTabPosition goes dark.
    SetActive(_m.HintPosition, hintSlot == _m.HintPosition);
    SetActive(_m.HintTabPosition, hintSlot == _m.HintTabPosition);
    SetActive(_m.AddPosition, addSlot == _m.AddPosition);
    SetActive(_m.AddTabPosition, addSlot == _m.AddTabPosition);
    // Hidden even when it was picked: it has no place until SetPositionBoardAdd has found the last
    // cell, and that call shows it.
    SetActive(_m.AddBoardSlot, false);
    if (_m.Hands) {
        _m.Hands->SetBoosterController(hintSlot, addSlot);
        _m.Hands->SetHammer(_m.HammerPosition);
        _m.Hands->SetHintButton(_hints.View);
    }
}

// The numeric value of the hands' current state kind, or 0 when the template has no hands.
int GameWindowView::GetOnboardingState() const {
    return _m.Hands ? static_cast<int>(_m.Hands->Current().Kind) : 0;
}

void GameWindowView::SetGameTitleIsEnabled(bool enabled) {
    SetActive(_m.GameTitle, enabled);
}

// The two header containers exclude each other, so both are set on each call.
void GameWindowView::SetHeader(bool showScoreHeader) {
    SetActive(_m.TopContainerScore, showScoreHeader);
    SetActive(_m.TopContainerSingleStage, !showScoreHeader);
}

void GameWindowView::HideBestScore() {
    SetActive(_m.BestScoreView, false);
}

void GameWindowView::EnableRightPanelGoalText() {
    SetActive(_m.BestScoreRightTitle, true);
    SetText(_m.BestScoreRightTitle, _services->Localization->GetValueByKey(GoalLocalizationKey));
}

// Sets the goal number, picks the star or the lock picture and fills it. The plain mode's cup is
// switched off, as a target takes its place.
void GameWindowView::SetTargetScore(Gameplay::GameType gameType, int target, int current) {
    SetActive(_m.DefaultModeCup, false);
    // Stored before the fill is set, and read again by ConfigureModeView when another view takes
    // over this one's look.
    _currentGameType = gameType;
    SetText(_m.BestScoreRightNumberText, _m.BestScoreRightNumber, std::to_string(target), false);
    const bool star = gameType == Gameplay::GameType::Daily;
    SetActive(_m.StarTargetContent, star);
    SetActive(_m.LockTargetContent, !star);
    // A target of 0 or less has nothing to fill towards.
    const float fill = target > 0 ? static_cast<float>(current) / static_cast<float>(target) : 0.0f;
    SetTargetProgress(fill);
}

// Takes a fraction, where 0.25 stands for 500 out of 2000, and writes it to one of the two fills;
// the other keeps its old amount.
void GameWindowView::SetTargetProgress(float progress) {
    if (UseStarFill()) {
        if (_m.StarTargetFill)
            _m.StarTargetFill->SetFillAmount(progress);
    } else if (_m.LockTargetFill) {
        _m.LockTargetFill->SetFillAmount(progress);
    }
}

// The texts are written even when the stage is to be hidden, so no older stage is left in them if
// they are shown later. Line fixing is asked for the title but not for the number.
void GameWindowView::SetStage(const std::string& title, const std::string& number, bool show) {
    SetText(_m.StageLeftTitleText, _m.StageLeftTitle, title, true);
    SetText(_m.StageLeftNumberText, _m.StageLeftNumber, number, false);
    SetActive(_m.StageLeftTitle, show);
    SetActive(_m.StageLeftNumber, show);
}

void GameWindowView::SetTitle(const std::string& text, Engine::Color color) {
    if (_m.GameTitle) {
        _m.GameTitle->SetText(text);
        _m.GameTitle->SetColor(color);
    }
}

// Which way the header stands is read from the back button and not kept in a flag. This relies on
// the button being a direct child of the navigation bar, so that mirroring the bar moves it across
// the middle.
void GameWindowView::SetRightToLeft(bool rightToLeft) {
    if (!_m.NavigationBar || !_m.Back) {
        return;
    }
    auto* back = static_cast<Engine::RectTransform*>(_m.Back->transform());
    // Mirroring twice would undo itself, so a repeated call must stop here. A back button anchored
    // at 0 moves to 1 on the first right-to-left call; on the next one 1 > 0.5 already agrees and
    // nothing moves.
    if ((back->anchorMin().x > 0.5f) == rightToLeft) {
        return;
    }
    // The header reads from the same side as the bar: the stage stands on the
    // back button's side, and the trophy leads the best score.
    MirrorChildren(_m.NavigationBar);
    MirrorChildren(_m.ScoresAndStageContainer);
    if (_m.BestScoreView) {
        MirrorChildren(_m.BestScoreView->transform());
    }
    // The arrow is drawn pointing left.
    if (back->childCount() > 0) {
        Engine::Transform* arrow = back->GetChild(0);
        Engine::Vector3 scale = arrow->localScale();
        // The sign is set from the flag and not flipped, so the arrow's direction depends only on
        // the flag while its size is kept.
        scale.x = rightToLeft ? -std::abs(scale.x) : std::abs(scale.x);
        arrow->SetLocalScale(scale);
    }
}

// Counts below 1 hide the badge and empty its text, so an old number cannot flash up when it is
// shown again.
void GameWindowView::SetZendeskUnreadMessageCount(int count) {
    if (!_m.ZendeskCounterParent || !_m.ZendeskCounterText) {
        return;
    }
    if (count < 1) {
        _m.ZendeskCounterParent->SetActive(false);
        _m.ZendeskCounterText->SetText("");
        return;
    }
    _m.ZendeskCounterParent->SetActive(true);
    _m.ZendeskCounterText->SetText(std::to_string(count));
}

void GameWindowView::SetStoreButtonEnabled(bool enabled) {
    SetActive(_m.Store, enabled);
}

void GameWindowView::SetStoreBadge(bool shown) {
    SetActive(_m.StoreBadge, shown);
}

void GameWindowView::SetStorePopoverShown(bool shown) {
    SetActive(_m.StorePopover, shown);
}

void GameWindowView::SetScoresPanelToBoardLayout(Engine::RectTransform* board) {
    // A board not laid out yet has no width to give.
    if (!board || board->rect().width <= 2 * ScoresPanelInset) {
        return;
    }
    // The score panel keeps its own width, centred in the row.
    if (Engine::RectTransform* row = _m.ScoresAndStageContainer) {
        row->SetSizeDelta({board->rect().width - 2 * ScoresPanelInset, row->sizeDelta().y});
    }
}

// Waits two frames before taking the board's width, which is not there until the board has been
// laid out. An inactive view returns without scheduling anything, so the width then stays as it
// was.
void GameWindowView::SetScoresPanelToBoardRoutine(Engine::RectTransform* board) {
    if (!gameObject()->activeInHierarchy()) {
        return;
    }
    // The board may be gone two frames later; the handle then gives null, which
    // SetScoresPanelToBoardLayout turns away.
    Engine::Handle<Engine::RectTransform> target(board);
    StartCoroutine(
        Engine::RoutineDelays::AfterFrames(2, [this, target] { SetScoresPanelToBoardLayout(target.Get()); }));
}

void GameWindowView::StartHighScoreTextAnimation(const std::string& text, bool immediately) {
    if (!_m.NewHighScoreText) {
        return;
    }
    _m.NewHighScoreText->SetText(text);
    if (immediately) {
        _m.NewHighScoreText->ShowImmediately();
    } else {
        _m.NewHighScoreText->StartAnimation();
    }
}

void GameWindowView::PlayNewRecordParticles() {
    if (_m.NewRecordParticles) {
        _m.NewRecordParticles->Play();
    }
}

void GameWindowView::SetHighScoreRightPanelText(const Data::HighScoresViewData& data) {
    SetText(_m.BestScoreRightTitle, data.GetScoreHeader());
    SetText(_m.BestScoreRightNumberText, _m.BestScoreRightNumber, data.ScoreCountText, false);
}

// Fades the best score out, swaps its content while it cannot be seen, and fades it back in only
// if the data has a score. The shared pointer is captured, so the data outlives both the delay and
// the fade.
void GameWindowView::PlayHighScoreRecordFade(const std::shared_ptr<Data::HighScoresViewData>& data) {
    if (!_m.BestScoreGroup) {
        return;
    }
    Engine::CanvasGroup* group = _m.BestScoreGroup;
    // An earlier fade still running on the group would pull its alpha against the new one.
    Engine::Tweens::KillTarget(group);
    Engine::Handle<GameWindowView> self(this);
    Engine::Tweens::Alpha(group, 0, RecordFadeTime)
        .SetDelay(RecordFadeDelay)
        .SetLink(gameObject())
        .OnComplete([self, data, group] {
            GameWindowView* view = self.Get();
            if (!view)
                return;
            view->SetTrophyState(true);
            // Without data or a score the view stays switched off with its group at alpha 0;
            // OnRemoveRecord brings both back.
            SetActive(view->_m.BestScoreView, false);
            SetActive(view->_m.BestScoreIcon, false);
            if (!data)
                return;
            view->SetHighScoreRightPanelText(*data);
            if (data->HasScore) {
                SetActive(view->_m.BestScoreView, true);
                Engine::Tweens::Alpha(group, 1, RecordFadeTime)
                    .SetDelay(RecordFadeDelay)
                    .SetLink(view->gameObject());
            }
        });
}

void GameWindowView::SetTrophyState(bool active) {
    SetActive(_m.Trophy, active);
}

// Puts back what the record fade leaves behind: alpha 1, no trophy, and the best score with its
// icon visible. The alpha matters because an active view in a group at 0 would still not be seen.
void GameWindowView::OnRemoveRecord() {
    if (_m.BestScoreGroup)
        _m.BestScoreGroup->SetAlpha(1);
    SetTrophyState(false);
    SetActive(_m.BestScoreView, true);
    SetActive(_m.BestScoreIcon, true);
}

// Starts the particles and the title, then returns a delay of fixed length for the caller to
// await. The delay does not depend on the tweens, so the wait is the same when the template has no
// title. The token goes to the delay alone: cancelling ends the wait, not the running sequence.
Core::Tasks::Task<> GameWindowView::ShowNewStageAnimation(Core::Tasks::CancellationToken ct,
                                                          const std::string& text) {
    if (_m.NewStageParticles) {
        _m.NewStageParticles->Play();
    }
    if (_m.NewStageText) {
        _m.NewStageText->SetText(text);
        Engine::Transform* title = _m.NewStageText->gameObject()->transform();
        title->SetLocalScale({NewStageStartScale, NewStageStartScale, 1});
        if (_m.NewStageGroup) {
            _m.NewStageGroup->SetAlpha(0);
        }
        // A title still playing from an earlier stage would go on writing the same scale and
        // alpha.
        _sequenceNewStage.Kill();
        const auto ease =
            std::make_shared<const Engine::EaseCurve>(Engine::EaseCurve::CreateCurve(0.64f, 0.04f, 0.35f, 1));
        _sequenceNewStage = Engine::Tweens::NewSequence();
        // Each tween is inserted at an absolute time, so scale and alpha run side by side rather
        // than one after the other. The one ease curve is shared by them.
        _sequenceNewStage.Insert(0, Engine::Tweens::LocalScale(title, 1.0f, NewStageInTime).SetEase(ease));
        if (_m.NewStageGroup) {
            _sequenceNewStage.Insert(
                0, Engine::Tweens::Alpha(_m.NewStageGroup, 1, NewStageInTime).SetEase(ease));
        }
        _sequenceNewStage.Insert(
            NewStageOutStart,
            Engine::Tweens::LocalScale(title, NewStageOutScale, NewStageOutTime).SetEase(ease));
        if (_m.NewStageGroup) {
            _sequenceNewStage.Insert(
                NewStageOutStart, Engine::Tweens::Alpha(_m.NewStageGroup, 0, NewStageOutTime).SetEase(ease));
        }
        _sequenceNewStage.SetLink(gameObject());
    }
    return Utils::GamehostTask::Delay(NewStageAnimationLength, std::move(ct));
}

void GameWindowView::StartEndGameOverlayAnimation(Gameplay::GameType gameType, bool, float delay,
                                                  float skipTotalTime) {
    // The destroyed test stands first so that gameObject is not asked for on a view that is gone.
    if (IsDestroyed() || !gameObject()->activeInHierarchy()) {
        return;
    }
    // The banner's space is cleared before the overlay starts.
    SetActive(_m.Banner, false);
    EndGameAnimation::StartOverlayAnimation(_m.EndGameOverlay, gameType, delay, skipTotalTime,
                                            _services->Banner.get());
}

// Shows or hides the add button's slot on the board, at once or with a short scale, and tells the
// button's controller of the new state either way.
void GameWindowView::ShowAddBoard(bool show, bool isImmediately) {
    Engine::RectTransform* slot = _m.AddBoardSlot;
    if (!slot) {
        return;
    }
    // A hide still running would go on to shrink the slot and switch it off after it had just been
    // shown.
    Engine::Tweens::KillTarget(slot);
    if (_adds.View) {
        _adds.View->SetShown(show);
    }
    if (isImmediately) {
        slot->SetLocalScale({1, 1, 1});
        slot->gameObject()->SetActive(show);
        return;
    }
    // A slot that is already visible also starts again from zero, so the pop replays on each
    // animated show. OutBack carries the scale slightly past 1 before it settles.
    if (show) {
        slot->gameObject()->SetActive(true);
        slot->SetLocalScale({0, 0, 0});
        Engine::Tweens::LocalScale(slot, 1.0f, AddBoardAnimationTime).SetEase(Engine::Ease::OutBack);
    } else if (slot->gameObject()->activeSelf()) {
        Engine::Tweens::LocalScale(slot, 0.0f, AddBoardAnimationTime).OnComplete([slot] {
            // The slot is switched off only once it has shrunk. Its scale then goes back to 1, so
            // the hidden slot does not keep a zero scale.
            slot->gameObject()->SetActive(false);
            slot->SetLocalScale({1, 1, 1});
        });
    }
}

// Puts the add button where the next cell would go: to the right of the last cell, or at the start
// of a new row when the last one is full. It needs cells that have been placed, and does nothing
// in the other layouts.
void GameWindowView::SetPositionBoardAdd(bool isImmediately) {
    if (!IsAddOnGameBoard() || !_m.AddBoardSlot) {
        return;
    }
    const IBoardView* board = _services->BoardViewController->View();
    const std::size_t count = board ? board->CellViewsCount() : 0;
    Engine::Transform* last = board ? board->LastCellView() : nullptr;
    // With no last cell there is nothing to stand behind, so the button goes away.
    if (count == 0 || !last) {
        ShowAddBoard(false, false);
        return;
    }
    Engine::RectTransform* slot = _m.AddBoardSlot;
    // The slot has to share the last cell's parent, because the offsets below are added in that
    // parent's local units.
    if (slot->parent() != last->parent()) {
        slot->SetParent(last->parent(), false);
    }
    slot->SetPosition(last->position());
    Engine::Vector3 local = slot->localPosition();
    const Engine::Vector2 size = slot->rect().size();
    // A remainder means the last row still has room. On a full row the last cell is in the
    // right-hand column, and negating its x gives the left-hand one, since the row lies evenly
    // about the parent's origin: a last cell at 160 puts the slot at -160, one row lower.
    if (count % CountNumberInRow != 0) {
        local.x += size.x + AddOnGameBoardOffset;
    } else {
        local.x = -local.x;
        local.y -= size.y + AddOnGameBoardOffset;
    }
    slot->SetLocalPosition(local);
    if (_m.Hands) {
        // The slot is cell number count + 1, so a remainder of 0 means it stands in the last
        // column, and there the hand is not turned. With nine in a row, 8 cells give 9 % 9 = 0 and
        // no turn; 9 cells give 1 and a turn.
        _m.Hands->IsNeedRotateAddHand = (count + 1) % CountNumberInRow != 0;
    }
    if (auto* onBoard = dynamic_cast<Boosters::Views::AddOnBoardBoosterViewController*>(_adds.View.get())) {
        onBoard->SetStatusCountPos(count < 10, (count + 1) % CountNumberInRow == 0,
                                   ::Corvane::Utils::ScreenUtils::IsTablet());
    }
    ShowAddBoard(true, isImmediately);
}

void GameWindowView::ShowOrHideAddOnGameBoard(bool isShow, bool isImmediately) {
    if (IsAddOnGameBoard()) {
        ShowAddBoard(isShow, isImmediately);
    }
}

// Null before Init has found the services, and also when the coins provider is not an animated
// one.
std::shared_ptr<Coins::IAnimatedCoinsValueProvider> GameWindowView::AnimatedCoinsValueProvider() const {
    return _services ? std::dynamic_pointer_cast<Coins::IAnimatedCoinsValueProvider>(_services->GameViewCoins)
                     : nullptr;
}

// The shadows go when scrolling is off or y is above 0.99. The small margin keeps a position of
// 0.995 from counting as scrolled, while 0.5 shows them.
void GameWindowView::ShowHideShadows(Engine::Vector2 scrollPosition, bool isScrollEnabled) {
    const bool show = isScrollEnabled && scrollPosition.y <= 0.99f;
    SetActive(_m.TopShadow, show);
    SetActive(_m.TopBackground, show);
}

// Orientation counts only on a tablet; a phone has one height for both.
float GameWindowView::BottomBarHeight() {
    if (!::Corvane::Utils::ScreenUtils::IsTablet()) {
        return BottomBarHeightPhone;
    }
    return ::Corvane::Utils::ScreenUtils::IsLandscape() ? BottomBarHeightTabletLand : BottomBarHeightTablet;
}

// Places the board and then plays its appearance. Callers that only need the room corrected use
// PlaceBoard, which does not replay it.
void GameWindowView::UpdateBoardPos() {
    if (!_m.BoardSize) {
        return;
    }
    PlaceBoard();
    _services->BoardViewController->AnimateAppear();
}

// The order matters: the strip is fitted to the span of the cells, so the board goes first, and
// the tooltips are raised over the strip, so they go last.
void GameWindowView::PlaceBoard() {
    _services->BoardScroll->PlaceBoardOver(*_m.BoardSize);
    FitDigitsPanelToBoard();
    RaiseTooltipsOverDigitsPanel();
}

// Lifts the hint and hammer tooltips clear of the digits strip. The position is computed afresh
// and not added to the old one, so repeated calls do not push the tooltips higher.
void GameWindowView::RaiseTooltipsOverDigitsPanel() {
    const Engine::RectTransform* strip = _m.DigitsPanel && _m.DigitsPanel->gameObject()->activeSelf()
                                             ? _m.DigitsPanel->rectTransform()
                                             : nullptr;
    for (Engine::RectTransform* tooltip : {_hints.Tooltip, _hammers.Tooltip}) {
        const Engine::Transform* parent = tooltip ? tooltip->parent() : nullptr;
        const Engine::RectTransform* button = parent ? parent->gameObject()->rectTransform() : nullptr;
        if (!button) {
            continue;
        }
        // World heights are divided by the button's scale because the tooltip is positioned in the
        // button's units: a strip 60 higher in the world over a button scaled 0.5 gives a rise of
        // 120. A strip below the button's top gives 0, and so does a hidden one, leaving just the
        // gap.
        float rise = 0;
        const float scale = button->lossyScale().y;
        if (strip && scale > 0) {
            rise = std::max(0.0f, (strip->GetWorldCorners()[1].y - button->GetWorldCorners()[1].y) / scale);
        }
        tooltip->SetAnchoredPosition(
            {tooltip->anchoredPosition().x, rise + Boosters::Views::BoosterButtonBuilder::TooltipGap});
    }
}

void GameWindowView::FitDigitsPanelToBoard() {
    if (!_m.DigitsPanel || !_m.BoardSize) {
        return;
    }
    // The strip stands under the board's cells, which a tablet centres in an
    // area wider than they are; never wider than the area.
    const auto span = _services->BoardScroll->CellsSpanIn(*_m.BoardSize);
    // With no span to fit to, the strip keeps the offsets it has.
    if (!span) {
        return;
    }
    const Engine::Rect area = _m.BoardSize->rect();
    Engine::RectTransform* panel = _m.DigitsPanel->rectTransform();
    // The inset is the gap between area edge and cells plus the margin: an area from -400 with
    // cells from -300 gives 100 plus SideMargin. Cells reaching past the area give 0 plus the
    // margin. The right offset is negated because it points inwards from the right edge.
    const float left = std::max(0.0f, span->Left - area.xMin()) + DigitsPanelView::SideMargin;
    const float right = std::max(0.0f, area.xMax() - span->Right) + DigitsPanelView::SideMargin;
    panel->SetOffsetMin({left, panel->offsetMin().y});
    panel->SetOffsetMax({-right, panel->offsetMax().y});
}

// Lets the window follow a new banner height: the toolbar, what stands on it, the board area and,
// a frame later, the cells.
void GameWindowView::AdsBannerManagerOnHeightUpdated(float height) {
    // Subscribe, ShowLogic and the banner's own event may all report the same height; handling it
    // again would replay the board's appearance.
    if (ApproximatelyEqual(height, _latestAdBannerHeight)) {
        return;
    }
    _latestAdBannerHeight = height;
    bool bannerDrawn = false;
    // A height alone does not lift the toolbar: the optional callback must also report that a
    // banner is drawn in the regular space.
    if (_services->BannerAreaChanged && _m.Banner && height > 0) {
        if (Engine::RectTransform* area = _m.Banner->RegularSpace()) {
            bannerDrawn = _services->BannerAreaChanged(*area);
        }
    }
    // A drawn banner takes the bottom of the space; the toolbar and its
    // tooltip stand on it.
    if (_m.Toolbar) {
        const Engine::Vector2 at = _m.Toolbar->anchoredPosition();
        // The toolbar's target is absolute, but what stands on it needs the difference. Going from
        // no banner to 50 gives a rise of 50, from 50 to 90 a rise of 40, and losing the banner a
        // rise of -90, so the distances stay the same.
        const float rise = (bannerDrawn ? height : 0.f) - at.y;
        _m.Toolbar->SetAnchoredPosition({at.x, at.y + rise});
        RaiseOverToolbar(rise);
    }
    // The board clears the toolbar where it stands: on a drawn banner, else
    // at the bottom (a device without one keeps the whole board), and the
    // digits strip above it.
    _drawnBannerHeight = bannerDrawn ? height : 0.f;
    const float room = BottomRoom();
    if (_m.BoardSize && room > _boardAreaLayoutHeight) {
        _m.BoardSize->SetOffsetMin({_m.BoardSize->offsetMin().x, room});
    }
    // The cells wait one frame so that the area's new offset can take effect. An inactive view has
    // its toolbar and area moved but its cells are not placed here.
    if (gameObject()->activeInHierarchy()) {
        Engine::Handle<GameWindowView> self(this);
        StartCoroutine(Engine::RoutineDelays::AfterFrames(1, [self] {
            if (GameWindowView* view = self.Get())
                view->UpdateBoardPos();
        }));
    }
}

float GameWindowView::DigitsPanelRoom() const {
    return _m.DigitsPanel && _m.DigitsPanel->gameObject()->activeSelf() ? DigitsPanelView::BoardRoom : 0.0f;
}

// Room for the tallest visible menu with a gap below and above it, not for the sum of them: menus
// of 80 and 120 need 120 plus two gaps. With no visible menu it is 0 and no gaps are added.
float GameWindowView::DebugMenuRoom() const {
    Engine::RectTransform* container = _m.RuntimeDebugMenuContainer;
    if (!container || !container->gameObject()->activeInHierarchy()) {
        return 0.0f;
    }
    float room = 0;
    for (int i = 0; i < container->childCount(); ++i) {
        auto* menu = dynamic_cast<Engine::RectTransform*>(container->GetChild(i));
        if (menu && menu->gameObject()->activeSelf()) {
            // The menu stands a gap above the toolbar; the board a gap above it.
            room = std::max(room, menu->rect().height + 2 * DebugMenuGap);
        }
    }
    return room;
}

// The debug menu is one of the terms of BottomRoom, so the same refit serves for it.
void GameWindowView::OnDebugMenuShownChanged() {
    OnDigitsPanelShownChanged();
}

// The stack from the bottom up: drawn banner, toolbar, digits strip, debug menu. Each but the
// toolbar counts 0 while absent, so the sum holds for any mix of them.
float GameWindowView::BottomRoom() const {
    return BottomBarHeight() + _drawnBannerHeight + DigitsPanelRoom() + DebugMenuRoom();
}

// Refits the board at once and without its appearance animation, as the player is already looking
// at it.
void GameWindowView::OnDigitsPanelShownChanged() {
    if (!_m.BoardSize) {
        return;
    }
    const float bottom = BottomRoom();
    if (bottom > _boardAreaLayoutHeight) {
        _m.BoardSize->SetOffsetMin({_m.BoardSize->offsetMin().x, bottom});
    }
    PlaceBoard();
}

// The event tells only of later changes, so the present height is read here. A height already
// applied is stopped by the comparison in the handler.
void GameWindowView::ApplyBannerHeight() {
    if (_m.Banner) {
        AdsBannerManagerOnHeightUpdated(_m.Banner->Height());
    }
}

// Carries the look of the old view over to this one, so that a swap of views shows the same
// header. It copies only what is displayed and leaves the old view as it is.
void GameWindowView::ConfigureModeView(const GameWindowView& old) {
    const Members& o = old._m;
    // Texts go from component to component, past the Arabic fixers, so a line is shown just as it
    // stood in the old view and is not fixed a second time.
    SetText(_m.BestScoreRightNumber, TextOf(o.BestScoreRightNumber));
    SetText(_m.BestScoreRightTitle, TextOf(o.BestScoreRightTitle));
    SetActive(_m.BestScoreView, IsActive(o.BestScoreView));
    SetActive(_m.BestScoreIcon, IsActive(o.BestScoreIcon));
    SetText(_m.StageLeftTitle, TextOf(o.StageLeftTitle));
    SetText(_m.StageLeftNumber, TextOf(o.StageLeftNumber));
    SetActive(_m.StageLeftTitle, IsActive(o.StageLeftTitle));
    SetActive(_m.StageLeftNumber, IsActive(o.StageLeftNumber));
    SetActive(_m.Trophy, IsActive(o.Trophy));
    SetActive(_m.BestScoreRightTitle, IsActive(o.BestScoreRightTitle));
    SetActive(_m.GameTitle, IsActive(o.GameTitle));
    SetActive(_m.TopContainerScore, IsActive(o.TopContainerScore));
    SetActive(_m.TopContainerSingleStage, IsActive(o.TopContainerSingleStage));
    _currentGameType = old._currentGameType;
    // A daily game has the star in any case; the lock is shown only if the old view showed it,
    // since other game types may have no target at all.
    if (_currentGameType == Gameplay::GameType::Daily) {
        SetActive(_m.StarTargetContent, true);
        if (_m.StarTargetFill && o.StarTargetFill)
            _m.StarTargetFill->SetFillAmount(o.StarTargetFill->fillAmount());
    } else if (IsActive(o.LockTargetContent)) {
        SetActive(_m.LockTargetContent, true);
        if (_m.LockTargetFill && o.LockTargetFill)
            _m.LockTargetFill->SetFillAmount(o.LockTargetFill->fillAmount());
    }
}

// Buttons add up their subscribers, as the two calls for one button show, so a second Subscribe
// without OnUnsubscribe between would play the sound and run the action twice.
void GameWindowView::Subscribe(std::function<void()> onBack, std::function<void()> onSettings,
                               std::function<void()> onStore) {
    // The pairs point at the by-value parameters, which live until the function returns; each
    // action is moved into its button once.
    const std::pair<UI::VaneButton*, std::function<void()>*> buttons[] = {
        {_m.Back, &onBack}, {_m.Settings, &onSettings}, {_m.Store, &onStore}};
    for (auto& [button, action] : buttons) {
        if (!button)
            continue;
        // The click sound first, as every button of the game screen plays it.
        button->Subscribe([sounds = _services->Sounds] {
            sounds->PlaySound(Sound::SoundId::GetId(Sound::SoundId::UI::UIGameScreenButtons), 0);
        });
        // An empty action leaves a button that clicks but does nothing more.
        if (*action)
            button->Subscribe(std::move(*action));
        button->SetInteractable(true);
    }
    if (_m.Hands) {
        _m.Hands->OnSubscribe();
    }
    ApplyBannerHeight();
}

// The counterpart of Subscribe: drops the sound along with the action and makes the buttons inert
// until the next Subscribe. A record text still animating is stopped as well.
void GameWindowView::OnUnsubscribe() {
    for (UI::VaneButton* button : {_m.Back, _m.Store, _m.Settings}) {
        if (!button)
            continue;
        button->UnsubscribeAll();
        button->SetInteractable(false);
    }
    if (_m.Hands) {
        _m.Hands->OnUnsubscribe();
    }
    if (_m.NewHighScoreText) {
        _m.NewHighScoreText->StopAnimation();
    }
}

void GameWindowView::ShowLogic(std::function<void()> onComplete) {
    if (_m.Banner) {
        // The handler holds a bare pointer to this view, so the subscription must end before the
        // view does; HideLogic and OnDestroy both reset it.
        _bannerHeight = _m.Banner->HeightUpdated.Subscribe(
            [this](float height) { AdsBannerManagerOnHeightUpdated(height); });
    }
    // Read after subscribing, so a height that arrived while the window was hidden is caught up
    // with here.
    ApplyBannerHeight();
    AbstractWindowView::ShowLogic(std::move(onComplete));
    // The toolbar's add and hammer buttons go beside the hint once the
    // window has its width, one frame after it shows.
    if (IsHintToolbarButton() && gameObject()->activeInHierarchy()) {
        Engine::Handle<GameWindowView> self(this);
        StartCoroutine(Engine::RoutineDelays::AfterFrames(1, [self] {
            if (GameWindowView* view = self.Get())
                view->SetAddOnTabPosition();
        }));
    }
}

// Places the toolbar's add button left of the hint and the hammer right of it. It reads real
// widths, so it must not run before layout.
void GameWindowView::SetAddOnTabPosition() {
    if (!_m.HintTabPosition) {
        return;
    }
    const float hintWidth = _m.HintTabPosition->rect().width;
    // The parent's width stands for the screen; a view whose parent has no rectangle falls back on
    // its own.
    const auto* canvas = dynamic_cast<const Engine::RectTransform*>(transform()->parent());
    const float canvasWidth = canvas ? canvas->rect().width : rectTransform()->rect().width;
    // The slot's centre `side` of the hint (-1 left, 1 right): on a phone
    // halfway between the hint's edge and the screen's.
    const auto placeBeside = [&](Engine::RectTransform* slot, float side) {
        const float width = slot->rect().width;
        // On a phone, a canvas of 400, a hint of 100 and a slot of 60 give a gap of (200 - 50) / 2
        // - 30 = 45. The centre then lies at 45 + 50 + 30 = 125, midway between the hint's edge at
        // 50 and the screen's at 200. A tablet uses a fixed gap, as halfway would be too far out.
        const float gap = ::Corvane::Utils::ScreenUtils::IsTablet()
                              ? AddOnTabTabletOffset
                              : (canvasWidth / 2 - hintWidth / 2) / 2 - width / 2;
        slot->SetAnchoredPosition({side * (gap + hintWidth / 2 + width / 2), slot->anchoredPosition().y});
    };
    if (_m.AddTabPosition && !IsAddOnGameBoard()) {
        placeBeside(_m.AddTabPosition, -1);
    }
    // The hint takes the toolbar's middle, where the hammer sits in the
    // classic layout; the hammer mirrors the toolbar's add button.
    if (_m.HammerPosition) {
        placeBeside(_m.HammerPosition, 1);
    }
}

void GameWindowView::HideLogic(std::function<void()> onComplete) {
    // Dropped first, so a banner changing its height does not move a window that is going away;
    // ShowLogic subscribes again and reads the height.
    _bannerHeight.Reset();
    // Closed here so that it is not still open when the window is next shown.
    SetActive(_m.StorePopover, false);
    AbstractWindowView::HideLogic(std::move(onComplete));
}

void GameWindowView::OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) {
    AbstractWindowView::OnOrientationChanged(orientation);
    // Forgets the last height, so a banner that comes back just as high after the turn is still
    // handled.
    _latestAdBannerHeight = 0;
    // A tablet's toolbar is taller in portrait; what stands above it moves
    // with its top.
    if (_m.Toolbar) {
        // Taken before the toolbar is resized; afterwards the difference would be 0. A toolbar
        // growing from 120 to 150 lifts what stands on it by 30.
        const float rise = BottomBarHeight() - _m.Toolbar->sizeDelta().y;
        _m.Toolbar->SetSizeDelta({_m.Toolbar->sizeDelta().x, BottomBarHeight()});
        RaiseOverToolbar(rise);
    }
}

// Adds to the present position, so it wants the change and not the target height: passing the same
// value twice lifts the tooltip and the debug menu twice.
void GameWindowView::RaiseOverToolbar(float rise) {
    for (Engine::RectTransform* over : {_m.HintTooltipRoot, _m.RuntimeDebugMenuContainer}) {
        if (over) {
            over->SetAnchoredPosition(over->anchoredPosition() + Engine::Vector2{0, rise});
        }
    }
}

// Makes the screen widget once; later calls return early while it exists. If Make gives nothing,
// no state is kept and a later call can try again.
void GameWindowView::InitGameScreenWidget(std::shared_ptr<GameScreenWidgets> widgets) {
    if (!widgets || !_m.WidgetContainer || _gameScreenWidget) {
        return;
    }
    _gameScreenWidget = widgets->Make(*_m.WidgetContainer);
    if (!_gameScreenWidget) {
        return;
    }
    _gameScreenWidget->Initialize(*_m.WidgetContainer, {0, 0, 0});
    // The registry gets a bare pointer while this view keeps the owning one, so OnDestroy has to
    // withdraw it.
    widgets->SetCurrent(_gameScreenWidget.get());
    _gameScreenWidgets = std::move(widgets);
}

void GameWindowView::OnDestroy() {
    if (_gameScreenWidget) {
        _gameScreenWidget->StopAnimation();
        // Withdrawn before the widget is released, or the registry would be left with a dangling
        // pointer. The comparison keeps a widget that another view has since made current.
        if (_gameScreenWidgets && _gameScreenWidgets->Current() == _gameScreenWidget.get()) {
            _gameScreenWidgets->SetCurrent(nullptr);
        }
        _gameScreenWidget.reset();
    }
    // The fade targets the group and the sequence its title, so both are ended before the base
    // class tears the view down.
    if (_m.BestScoreGroup) {
        Engine::Tweens::KillTarget(_m.BestScoreGroup);
    }
    _sequenceNewStage.Kill();
    _bannerHeight.Reset();
    AbstractWindowView::OnDestroy();
}

} // namespace Corvane::Tallyrun::GameUi
