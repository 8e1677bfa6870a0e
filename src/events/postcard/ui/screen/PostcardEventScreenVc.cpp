/*
 * Drives the postcard event screen from the data that Open copies in, so Open has to come before
 * the show. ShowLogic fills and lays out the tree, builds the postcards, then starts the
 * presentation and the onboarding. Three wait flags (presentation, tutorial, avatar promotion)
 * hold the controls back: OnSubscribe binds nothing while one is set, and the step that clears a
 * flag leads to another OnSubscribe. _shown is the postcard in view, _playable the one with cells
 * and _selected a cell on it; MoveTo and SelectCell change the first and last and keep the visuals
 * and preview in step.
 */
#include "events/postcard/ui/screen/PostcardEventScreenVc.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/core/ScreenUtils.h"
#include "engine/image/RawImage.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/popups/CommonAvatarBadge.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/timer/TimerFormatter.h"
#include "events/postcard/module/PostcardConstants.h"
#include "events/postcard/ui/anim/PostcardParticleMakerNew.h"
#include "events/postcard/ui/anim/PostcardParticleTemplates.h"
#include "events/postcard/ui/screen/ILevelPreviewController.h"
#include "events/postcard/ui/screen/PostcardEventScreenFader.h"
#include "events/postcard/ui/screen/PostcardScreenBackgroundGradient.h"
#include "events/postcard/ui/viewer/PostcardCarouselDrag.h"
#include "events/postcard/ui/viewer/PostcardViewerRules.h"
#include "ui/windows/IWindowsManager.h"

#include <algorithm>
#include <utility>

namespace Corvane::Tallyrun::Events::Postcard {

namespace {

// The strip's offset for the shown postcard, in viewport widths.
void PlaceStrip(Engine::RectTransform* strip, float shown) {
    // Moving the strip left by `shown` widths brings that postcard into the viewport: at 1 the
    // anchors run from -1 to 0, and postcard 1, at 1.03 to 1.97 of the strip, lands on 0.03 to
    // 0.97. Fractions occur during a slide.
    strip->SetAnchorMin({-shown, 0});
    strip->SetAnchorMax({1 - shown, 1});
}

} // namespace

// The references listed are the ones BuildScreen fills in, so a new part stored there belongs here
// too. What a show creates, such as the badge, the particle maker and the cell lists, is not
// listed.
void PostcardEventScreenVc::DescribeCopy(Engine::CopyDescription<PostcardEventScreenVc>& d) {
    d.Base<VaneUI::AbstractWindowViewController>()
        .Reference(&PostcardEventScreenVc::_title)
        .Reference(&PostcardEventScreenVc::_timer)
        .Reference(&PostcardEventScreenVc::_cards)
        .Reference(&PostcardEventScreenVc::_strip)
        .Reference(&PostcardEventScreenVc::_paginator)
        .Reference(&PostcardEventScreenVc::_play)
        .Reference(&PostcardEventScreenVc::_playLabel)
        .Reference(&PostcardEventScreenVc::_back)
        .Reference(&PostcardEventScreenVc::_info)
        .Reference(&PostcardEventScreenVc::_infoLabel)
        .Reference(&PostcardEventScreenVc::_particlesImage)
        .Reference(&PostcardEventScreenVc::_countdown)
        .Reference(&PostcardEventScreenVc::_win)
        .Reference(&PostcardEventScreenVc::_background)
        .Reference(&PostcardEventScreenVc::_fader);
}

void PostcardEventScreenVc::Open(const PostcardEventScreenData& data) {
    // A window reopened for another event unloads nothing in between.
    if (_data.OnUnload && _data.EventId != data.EventId) {
        // The callback is taken out of _data before it runs, so it cannot run a second time from
        // OnUnload. It has to happen before the copy below, which overwrites it. Reopening for the
        // same event skips it.
        std::exchange(_data.OnUnload, {})();
    }
    _data = data;
    // Each flag needs a later step that clears it. The promotion's is therefore set only when
    // there is a function to show it: StartAvatarOnboarding returns without one, and the controls
    // would stay unbound for good.
    _waitPresentation = _data.Present != PostcardEventScreenData::Presentation::None;
    _waitTutorial = _data.TutorialDue;
    _waitAvatarPromotion = _data.AvatarPromotionDue && _data.ShowAvatarPromotion;
}

// Prepares the whole screen first, then runs the base show, and only after that starts what plays
// on top: presentation, onboarding and the fade. BuildCards has to precede SendSelected, which
// needs the playable postcard and the selected cell.
void PostcardEventScreenVc::ShowLogic(std::function<void()> onComplete) {
    if (PostcardEventScreenFader* fader = _fader.Get()) {
        fader->PrepareToHide(_data.WithFade);
    }
    if (PostcardScreenBackgroundGradient* background = _background.Get()) {
        background->Initialize(_data.EventId, _data.Themes);
    }
    for (auto [label, text] :
         {std::pair{_title.Get(), &_data.Title}, std::pair{_infoLabel.Get(), &_data.LabelInfo}}) {
        if (label) {
            label->SetText(*text);
        }
    }
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->Initialize(Constants::EventTypeId, _data.EventId, "um_postcard_timer_d", "um_postcard_timer_h",
                          "um_postcard_timer_m", "um_postcard_timer_s",
                          std::make_shared<Core::TimerFormatter>(_data.Texts));
        // A complete event, or one without a finish time, has nothing to count down to, so its
        // timer is stopped instead.
        if (_data.FinishTime && !_data.IsComplete) {
            timer->StartTimer(*_data.FinishTime, false);
        } else {
            timer->StopTimer(true);
        }
    }
    MakeBadge();
    LayOut();
    // The preview learns of the show and the selected cell before the
    // carousel's jump to the playable postcard.
    _building = true;
    // While _building is set MoveTo leaves the preview alone, because the preview is not
    // initialised for this show until the block below.
    BuildCards();
    _building = false;
    ShowBadge();
    if (ILevelPreviewController* preview = Preview()) {
        preview->Initialize(Constants::EventTypeId, _data.EventId);
        preview->OnScreenShow(transform());
        SendSelected();
        PreviewFollowsMove(false);
    }
    // Held until HideLogic resets it. Without a FollowEnd an empty subscription replaces the one
    // from an earlier show.
    _end =
        _data.FollowEnd ? _data.FollowEnd(WhileAlive(&PostcardEventScreenVc::OnEnded)) : Base::Subscription();
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    // Called through a copy, so the function outlives the call even if it leads to a new Open that
    // replaces _data.
    if (const auto shown = _data.OnShown) {
        shown();
    }
    Present();
    StartOnboarding();
    if (PostcardEventScreenFader* fader = _fader.Get(); fader && _data.WithFade) {
        fader->LaunchHide({});
    }
}

// Wraps a method for callers that may outlast the screen, such as popups and the end-of-event
// source. The handle is looked up at the call, and once the screen is gone the call does nothing.
std::function<void()> PostcardEventScreenVc::WhileAlive(void (PostcardEventScreenVc::*member)()) {
    return [self = Engine::Handle<PostcardEventScreenVc>(this), member] {
        if (PostcardEventScreenVc* screen = self.Get()) {
            (screen->*member)();
        }
    };
}

// The delayed call is linked to the screen's object and also goes through WhileAlive, so it cannot
// reach a destroyed screen.
void PostcardEventScreenVc::After(float seconds, void (PostcardEventScreenVc::*member)()) {
    Engine::Tweens::DelayedCall(seconds, WhileAlive(member), false).SetLink(gameObject());
}

// The first visit's tutorial, then the avatar's promotion; when neither
// opens the screen binds itself.
void PostcardEventScreenVc::StartOnboarding() {
    if (!_data.TutorialDue) {
        StartAvatarOnboarding();
        return;
    }
    // Cleared when the call is scheduled, so another show on the same data does not schedule it
    // again. _waitTutorial stays set through the delay and keeps the controls unbound.
    _data.TutorialDue = false;
    After(TutorialDelay, &PostcardEventScreenVc::OpenTutorial);
}

// The flag is cleared before the tutorial opens because the callback, StartAvatarOnboarding,
// returns at once while it is set. If nothing opens, no callback is to be expected, so the
// promotion is started from here or, when none is awaited, the controls are bound.
void PostcardEventScreenVc::OpenTutorial() {
    _waitTutorial = false;
    const bool opened =
        _data.ShowTutorial && _data.ShowTutorial(WhileAlive(&PostcardEventScreenVc::StartAvatarOnboarding));
    if (opened) {
        return;
    }
    if (_waitAvatarPromotion) {
        StartAvatarOnboarding();
    } else if (IsSubscribed()) {
        OnSubscribe();
    }
}

// Reached from StartOnboarding, from the tutorial's callback and from OpenTutorial when no
// tutorial opened. Clearing AvatarPromotionDue lets just one of those calls schedule the
// promotion; _waitAvatarPromotion holds the controls until it opens.
void PostcardEventScreenVc::StartAvatarOnboarding() {
    if (_waitTutorial || !_data.AvatarPromotionDue || !_data.ShowAvatarPromotion) {
        return;
    }
    _data.AvatarPromotionDue = false;
    After(AvatarPromotionDelay, &PostcardEventScreenVc::OpenAvatarPromotion);
}

void PostcardEventScreenVc::OpenAvatarPromotion() {
    // Cleared before the call because ShowBadge, which is passed as the callback, keeps the badge
    // hidden while the flag is set.
    _waitAvatarPromotion = false;
    if (_data.ShowAvatarPromotion(_badge.Get(), WhileAlive(&PostcardEventScreenVc::ShowBadge), {})) {
        return;
    }
    // No popup came up, so the controls held back for it are bound now, provided the window is
    // subscribed and no other wait is pending.
    if (IsSubscribed()) {
        OnSubscribe();
    }
    ShowBadge();
}

// Gives null on a complete event, which turns off all preview work in this class, as callers test
// the result before using it.
ILevelPreviewController* PostcardEventScreenVc::Preview() const {
    return _data.IsComplete ? nullptr : _data.Preview;
}

// Hands the preview the selected cell with the transforms it relates to: the button, the postcard
// and, for a begun level, the ring. Does nothing without a preview, a selection or a playable
// postcard. Checking the index against _cellButtons also bounds it for the stage's cells, since
// BuildCells adds one button per cell.
void PostcardEventScreenVc::SendSelected() {
    ILevelPreviewController* preview = Preview();
    const int playable = _playable;
    if (!preview || !_selected || playable < 0 || playable >= static_cast<int>(_data.Stages.size()) ||
        *_selected >= _cellButtons.size()) {
        return;
    }
    const PostcardEventScreenData::Cell& cell = _data.Stages[static_cast<std::size_t>(playable)][*_selected];
    Engine::Button* button = _cellButtons[*_selected].Get();
    Engine::RectTransform* target = button ? button->rectTransform() : nullptr;
    Engine::Transform* slot = target ? target->parent() : nullptr;
    Engine::Transform* ring = slot ? slot->Find("Ring") : nullptr;
    // The same threshold as in BuildCells, where a level at or below it gets no ring. A new level,
    // or a cell without a ring, passes its button in the ring's place.
    const bool isNew = cell.Progress <= 1e-6F;
    Engine::RectTransform* postcard = static_cast<std::size_t>(playable) < _postcards.size()
                                          ? _postcards[static_cast<std::size_t>(playable)].Get()
                                          : nullptr;
    preview->SetData(LevelPreviewData(cell.StageIndex, cell.LevelId, cell.Difficulty, cell.Meta, target,
                                      postcard,
                                      isNew || !ring ? target : dynamic_cast<Engine::RectTransform*>(ring),
                                      target ? target->localScale().x : 1, isNew));
}

// Stops the countdown and nothing else: the controls stay bound and the postcards stay as built.
void PostcardEventScreenVc::OnEnded() {
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->StopTimer(true);
    }
}

// Makes the badge once; later shows find _badge set and return. Without a template the screen has
// no badge, and ShowBadge then does nothing.
void PostcardEventScreenVc::MakeBadge() {
    if (_badge || !_data.BadgeTemplate) {
        return;
    }
    Engine::GameObject* made =
        Engine::Instantiate(*_data.BadgeTemplate, transform(), Engine::TemplateTarget{});
    auto* badge = made ? made->GetComponent<Core::CommonAvatarBadge>() : nullptr;
    if (!badge) {
        return;
    }
    Engine::RectTransform* rt = made->rectTransform();
    // Anchors and pivot all at the top right corner, so the position reads as 12 units in from the
    // right and 76 down from the top.
    rt->SetAnchorMin({1, 1});
    rt->SetAnchorMax({1, 1});
    rt->SetPivot({1, 1});
    rt->SetAnchoredPosition({-12, -76});
    badge->Init(_data.Avatars);
    _badge = badge;
}

void PostcardEventScreenVc::ShowBadge() {
    Core::CommonAvatarBadge* badge = _badge.Get();
    if (!badge) {
        return;
    }
    const auto avatar = _data.CurrentAvatar ? _data.CurrentAvatar() : std::nullopt;
    // Two flags are tested because they clear at different times: AvatarPromotionDue when the
    // promotion is scheduled, _waitAvatarPromotion when it opens. Together they keep the badge
    // hidden through the delay between.
    const bool shown = avatar && !_data.AvatarPromotionDue && !_waitAvatarPromotion;
    badge->gameObject()->SetActive(shown);
    if (shown) {
        badge->Show(avatar->first, avatar->second);
    }
}

void PostcardEventScreenVc::OnInfo() {
    if (_data.OnClick) {
        _data.OnClick();
    }
    // Opened by hand, the tutorial gets an empty callback, so closing it does not start the avatar
    // onboarding.
    if (_data.ShowTutorial) {
        (void)_data.ShowTutorial({});
    }
}

// Every postcard with its state fixed now; cells only on the playable one.
void PostcardEventScreenVc::BuildCards() {
    Engine::RectTransform* strip = _strip.Get();
    if (!strip) {
        return;
    }
    // DestroyImmediate takes the child out at once, so the loop counts down to keep the remaining
    // indices valid.
    for (int child = strip->childCount() - 1; child >= 0; --child) {
        Engine::Object::DestroyImmediate(strip->GetChild(child)->gameObject());
    }
    _postcards.clear();
    _selectionPulse.Kill();
    _cellButtons.clear();
    _cellDifficulties.clear();
    _cellScales.clear();
    // SelectCell returns early when asked for the cell already selected, so an index left from the
    // previous build would leave the new cell unmarked.
    _selected.reset();
    _playable = -1;
    std::vector<PostcardViewerRules::StageCount> counts;
    for (const auto& cells : _data.Stages) {
        const auto solved = std::ranges::count_if(cells, [](const PostcardEventScreenData::Cell& c) {
            return c.State == PostcardLevelState::Complete;
        });
        counts.push_back({static_cast<std::size_t>(solved), cells.size()});
    }
    const auto states = PostcardViewerRules::StageStates(counts, _data.CurrentStage);
    for (std::size_t stage = 0; stage < states.size(); ++stage) {
        Engine::RectTransform* card =
            BuildPostcard(strip, static_cast<int>(stage), states[stage], counts[stage]);
        _postcards.emplace_back(card);
        // Only the first postcard in the Playing state gets cells, and _playable records it. With
        // none, it stays -1 and nothing is selected.
        if (states[stage] == PostcardViewerRules::StageState::Playing && _playable < 0) {
            _playable = static_cast<int>(stage);
            BuildCells(card, _data.Stages[stage]);
        }
    }
    if (_playable >= 0) {
        const auto& cells = _data.Stages[static_cast<std::size_t>(_playable)];
        // The first cell not yet won is selected, whether it is open or locked. If all are won
        // there is no selection.
        const auto first = std::ranges::find_if(cells, [](const PostcardEventScreenData::Cell& c) {
            return c.State != PostcardLevelState::Complete;
        });
        if (first != cells.end()) {
            SelectCell(static_cast<std::size_t>(first - cells.begin()));
        }
    }
    const int stages = static_cast<int>(_data.Stages.size());
    // CurrentStage may lie past the last postcard: with 4 stages a value of 4 becomes 3. The inner
    // max keeps the upper bound at 0 when there are no stages, as std::clamp needs a range that is
    // not reversed.
    const int current = std::clamp(static_cast<int>(_data.CurrentStage), 0, std::max(0, stages - 1));
    MoveTo(current, false);
}

// Places the blocks from the root's present size, so it has to run again whenever that size
// changes. A root without a size leaves the blocks as they were.
void PostcardEventScreenVc::LayOut() {
    const Engine::Rect root = rectTransform()->rect();
    if (root.width <= 0 || root.height <= 0) {
        return;
    }
    const PostcardScreenLayout layout =
        PostcardScreenLayout::Compute(_data.Layout, root.width, root.height, Utils::ScreenUtils::IsTablet());
    // One value serves as anchor and pivot, so y is measured from a screen edge to the block's
    // matching edge: from the top for 1, from the bottom for 0.
    const auto place = [](Engine::RectTransform* block, float anchorY, Engine::Vector2 size, float y) {
        if (!block) {
            return;
        }
        block->SetAnchorMin({0.5F, anchorY});
        block->SetAnchorMax({0.5F, anchorY});
        block->SetPivot({0.5F, anchorY});
        block->SetSizeDelta(size);
        block->SetAnchoredPosition({0, y});
    };
    const float card = layout.CardSize;
    place(_cards.Get(), 1, {card, card}, layout.CardsY);
    place(_win.Get(), 1, {card, card}, layout.CardsY);
    // Widths follow the card: a card of 300 gives a paginator of 120 by 14 and a play button of
    // 180 by 50.
    place(_paginator.Get(), 0, {card * 0.4F, 14}, layout.PaginatorY);
    if (Engine::Button* play = _play.Get()) {
        place(play->rectTransform(), 0, {card * 0.6F, 50}, layout.ButtonY);
    }
    // A layout without a timer position leaves the countdown where it stands.
    if (layout.TimerY) {
        if (Engine::RectTransform* countdown = _countdown.Get()) {
            countdown->SetPivot({0.5F, 1});
            countdown->SetAnchoredPosition({0, *layout.TimerY});
        }
    }
}

void PostcardEventScreenVc::OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
    LayOut();
    // Null until StartWin first makes it, so a turn of the screen before any win has nothing to
    // pass on.
    if (PostcardParticleMakerNew* particles = _particleMaker.Get()) {
        particles->OnOrientationChanged();
    }
}

void PostcardEventScreenVc::ShowPage() {
    if (Engine::TextComponent* label = _playLabel.Get()) {
        using PostcardViewerRules::PlayLabel;
        // A complete event only steps on.
        const int play =
            std::min(static_cast<int>(_data.CurrentStage), static_cast<int>(_data.Stages.size()));
        // `play` is capped at the number of stages, which is one past the last postcard's index.
        const PlayLabel state =
            _data.IsComplete ? PlayLabel::GoNext : PostcardViewerRules::PlayLabelFor(_shown, play);
        label->SetText(state == PlayLabel::Current  ? _data.LabelCurrent
                       : state == PlayLabel::GoBack ? _data.LabelGoBack
                                                    : _data.LabelGoNext);
    }
    if (Engine::RectTransform* paginator = _paginator.Get()) {
        for (int dot = 0; dot < paginator->childCount(); ++dot) {
            if (auto* image = paginator->GetChild(dot)->gameObject()->GetComponent<Engine::Graphic>()) {
                image->SetColor(dot == _shown ? Engine::Color::white() : Engine::Color(1, 1, 1, 0.4F));
            }
        }
    }
}

// Each change of postcard goes through here: it moves the strip, then refreshes the button's label
// and the dots, then the preview. A negative index or a missing strip leaves everything as it was,
// _shown included.
void PostcardEventScreenVc::MoveTo(int target, bool animated) {
    const int index = PostcardViewerRules::SlideIndex(target, static_cast<int>(_postcards.size()), false);
    Engine::RectTransform* strip = _strip.Get();
    if (index < 0 || !strip) {
        return;
    }
    // Read before _shown changes, since the slide runs from the old postcard to the new one in
    // viewport widths. _shown takes the target at once, so the label, the dots and a further press
    // go by it while the strip is still moving.
    const float from = static_cast<float>(_shown);
    _shown = index;
    Engine::Tweens::KillTarget(strip, true);
    if (animated) {
        Engine::Tweens::Value(from, static_cast<float>(index), MoveDuration,
                              [strip](float at) { PlaceStrip(strip, at); })
            .SetEase(Engine::Ease::OutQuad)
            .SetIgnoreTimeScale()
            .SetLink(strip);
    } else {
        PlaceStrip(strip, static_cast<float>(index));
    }
    ShowPage();
    if (!_building) {
        PreviewFollowsMove(animated);
    }
}

// The preview belongs to its own postcard.
void PostcardEventScreenVc::PreviewFollowsMove(bool animated) {
    // On the postcard of the previewed level the preview is shown, on any other it is hidden.
    // ShowLogic calls this once without animation to set the first state.
    if (ILevelPreviewController* preview = Preview()) {
        if (preview->Stage() == static_cast<std::uint32_t>(_shown)) {
            preview->ShowAnimation(animated, {}, 0);
        } else {
            preview->HideAnimation(animated, {});
        }
    }
}

// Moves the mark from the old cell to the new one. Selecting the same cell again returns at once
// and leaves its pulse running; an empty value clears the mark.
void PostcardEventScreenVc::SelectCell(std::optional<std::size_t> cell) {
    if (cell == _selected) {
        return;
    }
    const auto mark = [this](std::optional<std::size_t> index, bool selected) {
        Engine::Button* button = index && *index < _cellButtons.size() ? _cellButtons[*index].Get() : nullptr;
        if (!button) {
            return;
        }
        // The selected face pulses down and back from its own scale.
        _selectionPulse.Kill();
        // A killed pulse can leave the face at any scale, so it is set back to the one BuildCells
        // recorded: 0.7 inside a ring, 0.9 otherwise. The new pulse starts from there too.
        const float scale = *index < _cellScales.size() ? _cellScales[*index] : 1;
        button->transform()->SetLocalScale({scale, scale, 1});
        if (selected) {
            _selectionPulse = Engine::Tweens::LocalScale(button->transform(), scale * SelectedAnimationScale,
                                                         SelectedAnimationDuration)
                                  .SetEase(Engine::Ease::InOutCubic)
                                  .SetLoops(-1, Engine::LoopType::Yoyo)
                                  .SetIgnoreTimeScale()
                                  .SetLink(button->gameObject());
        }
        // The selected cell takes the colours of its own difficulty setting.
        const std::uint32_t difficulty =
            selected ? _data.SelectedItemDifficult
                     : (*index < _cellDifficulties.size() ? _cellDifficulties[*index] : 0);
        const PostcardViewerRules::CellColours colours =
            PostcardViewerRules::ColoursFor(_data.Difficulties, difficulty);
        if (auto* image = button->gameObject()->GetComponent<Engine::Graphic>()) {
            image->SetColor(colours.Main);
        }
        if (auto* label = button->gameObject()->GetComponentInChildren<Engine::TextComponent>()) {
            label->SetColor(PostcardViewerRules::InkOn(colours.Main));
        }
        Engine::Transform* slot = button->transform()->parent();
        // Only a begun cell has rings, so either part may be missing.
        for (const auto& [part, colour] :
             {std::pair{"Ring", colours.Main}, {"RingBack", colours.ProgressBackground}}) {
            Engine::Transform* found = slot ? slot->Find(part) : nullptr;
            if (auto* ring = found ? found->gameObject()->GetComponent<Engine::Graphic>() : nullptr) {
                ring->SetColor(colour);
            }
        }
    };
    // The old cell is unmarked first because mark kills _selectionPulse on each call. In the other
    // order, unmarking would end the pulse just started on the new cell.
    mark(_selected, false);
    _selected = cell;
    mark(_selected, true);
}

void PostcardEventScreenVc::OnLevelClick(std::size_t cell) {
    if (_data.OnClick) {
        _data.OnClick();
    }
    if (cell >= _cellButtons.size()) {
        return;
    }
    // Kept before SelectCell overwrites it, as the comparison below needs to tell a new choice
    // from a second press on the same cell.
    const std::optional<std::size_t> previous = _selected;
    SelectCell(cell);
    ILevelPreviewController* preview = Preview();
    if (!preview || _playable < 0 || _playable >= static_cast<int>(_data.Stages.size())) {
        return;
    }
    // Another level changes the preview; the same one shows or hides it.
    const std::string& levelId = _data.Stages[static_cast<std::size_t>(_playable)][cell].LevelId;
    // The level id is compared as well, so a press on the cell already selected still sends its
    // data if the preview holds another level. The data goes first, so that ChangeView works on
    // the new level.
    if (previous != cell || levelId != preview->CurrentLevelId()) {
        SendSelected();
        preview->ChangeView(true, {});
    } else if (!preview->IsShown()) {
        preview->ShowAnimation(true, {}, 0);
    } else {
        preview->HideAnimation(true, {});
    }
}

// On the playable postcard of a running event: start the selected level.
// Before it the button steps on one postcard, after it it jumps back, and
// on a complete event it steps on and wraps round.
void PostcardEventScreenVc::OnPlayButtonClick() {
    if (_data.OnClick) {
        _data.OnClick();
    }
    // When no postcard is playable the target falls back to the event's current stage.
    int target = _playable < 0 ? static_cast<int>(_data.CurrentStage) : _playable;
    if (_shown == target && !_data.IsComplete) {
        const auto play = _data.OnPlay;
        // BuildCards makes a selection only when _playable is valid, so testing _selected also
        // guards the index below. The function and the cell are both copied, so they stay valid if
        // starting the level replaces _data.
        if (_selected && _data.CanPlay && play) {
            play(
                PostcardEventScreenData::Cell(_data.Stages[static_cast<std::size_t>(_playable)][*_selected]));
        }
        return;
    }
    // With the target at 2, a press on postcard 0 goes to 1, while a press on postcard 4 goes
    // straight back to 2.
    if (_shown < target || _data.IsComplete) {
        target = _shown + 1;
    }
    MoveTo(target, true);
}

// A positive distance goes to the previous postcard and a negative one to the next; zero does
// nothing. At either end the target stays on the same postcard and OnClick is not called, so a
// drag does not wrap round, even on a complete event.
void PostcardEventScreenVc::OnDragEnded(float distance) {
    const int count = static_cast<int>(_postcards.size());
    if (distance > 0) {
        if (_shown > 0 && _data.OnClick) {
            _data.OnClick();
        }
        MoveTo(std::max(0, _shown - 1), true);
    } else if (distance < 0) {
        if (_shown + 1 < count && _data.OnClick) {
            _data.OnClick();
        }
        MoveTo(std::min(count - 1, _shown + 1), true);
    }
}

// What the show presents: a finished postcard's win, then the rewards and a
// slide to the current postcard; or the rewards alone a frame later.
void PostcardEventScreenVc::Present() {
    using Presentation = PostcardEventScreenData::Presentation;
    if (_data.Present == Presentation::Award) {
        // On a running event the finished postcard is the one before the current: CurrentStage 2
        // gives 1. On a complete event it is CurrentStage itself, and the clamp below brings a
        // value past the end back to the last postcard.
        const int finished = static_cast<int>(_data.CurrentStage) - 1 + (_data.IsComplete ? 1 : 0);
        MoveTo(std::clamp(finished, 0, std::max(0, static_cast<int>(_postcards.size()) - 1)), false);
        StartWin(_shown);
    } else if (_data.Present == Presentation::Rewards) {
        Engine::Tweens::DelayedCall(0, [this] {
            // Cleared before the rewards open, so that the OnSubscribe which AfterRewards calls is
            // not turned away. With no rewards to show, AfterRewards runs directly and releases
            // the controls.
            _waitPresentation = false;
            if (_data.ShowRewards) {
                _data.ShowRewards(AfterRewardsWhileAlive());
            } else {
                AfterRewards(true);
            }
        }).SetLink(gameObject());
    }
}

// Plays the particles, then shrinks and restores the postcard, then opens the rewards. Missing
// particles or a missing postcard skip their own step only, since the controls stay unbound until
// the rewards step clears _waitPresentation.
void PostcardEventScreenVc::StartWin(int stage) {
    if (Engine::RawImage* image = _particlesImage.Get()) {
        // The maker is made at the first win and kept for later ones. It is created without a
        // parent, so it does not go away with the screen's tree and OnDestroy has to remove it.
        if (!_particleMaker) {
            const auto maker = Engine::TemplateRegistry::Find(PostcardParticleTemplates::MakerTemplateName);
            Engine::GameObject* made = maker ? Engine::Instantiate(*maker, nullptr, {}) : nullptr;
            // At the origin: the engine's cameras see screen points, and only
            // the maker's own camera draws its canvas.
            if (made) {
                made->SetName("Postcard.ParticlesMaker");
                _particleMaker = made->GetComponent<PostcardParticleMakerNew>();
            }
            if (PostcardParticleMakerNew* particles = _particleMaker.Get()) {
                particles->SetupRawImageAndReferenceRect(
                    image, dynamic_cast<Engine::RectTransform*>(image->transform()->parent()));
            }
        }
        if (PostcardParticleMakerNew* particles = _particleMaker.Get()) {
            particles->RenderForSecondsFromParticles(true);
        }
    }
    if (_data.OnWin) {
        _data.OnWin();
    }
    Engine::Transform* card = stage < static_cast<int>(_postcards.size()) ? _postcards[stage].Get() : nullptr;
    const auto rewards = [this] {
        Engine::Tweens::DelayedCall(RewardsPause, [this] {
            _waitPresentation = false;
            if (_data.ShowRewards) {
                _data.ShowRewards(AfterRewardsWhileAlive());
            } else {
                AfterRewards(true);
            }
        }).SetLink(gameObject());
    };
    // Without a postcard to animate the rewards follow after their pause alone.
    if (!card) {
        rewards();
        return;
    }
    auto sequence = Engine::Tweens::NewSequence();
    if (_data.WinDelay > 0) {
        sequence.AppendInterval(_data.WinDelay);
    }
    // Shrinks to 0.4 in 0.33 s and grows back in 0.5 s, passing full size a little before it
    // settles, as OutBack does. The rewards step is therefore queued 0.83 s after WinDelay.
    sequence.Append(Engine::Tweens::LocalScale(card, 0.4F, 0.33F).SetEase(Engine::Ease::OutQuad))
        .Append(Engine::Tweens::LocalScale(card, 1.0F, 0.5F).SetEase(Engine::Ease::OutBack))
        .AppendCallback(rewards)
        .SetIgnoreTimeScale()
        .SetLink(card);
}

// The popup may close after the screen is gone.
std::function<void(bool)> PostcardEventScreenVc::AfterRewardsWhileAlive() {
    return [self = Engine::Handle<PostcardEventScreenVc>(this)](bool stays) {
        if (PostcardEventScreenVc* screen = self.Get()) {
            screen->AfterRewards(stays);
        }
    };
}

// Binds the controls and, on a running event, slides to the current
// postcard.
void PostcardEventScreenVc::AfterRewards(bool stays) {
    // When the player is not staying the controls are left unbound and the strip does not move.
    if (!stays) {
        return;
    }
    // If the window is not subscribed at this moment, its next OnSubscribe binds the controls, as
    // the presentation flag is already clear.
    if (IsSubscribed()) {
        OnSubscribe();
    }
    if (!_data.IsComplete) {
        MoveTo(static_cast<int>(_data.CurrentStage), true);
    }
}

void PostcardEventScreenVc::OnSubscribe() {
    // This can run more than once while subscribed, as the onboarding and the rewards call it
    // again. Dropping the earlier subscriptions first keeps one click from being handled twice.
    _clicks.clear();
    // One pending wait is enough to leave everything unbound, the back button and the escape key
    // included.
    if (_waitPresentation || _waitTutorial || _waitAvatarPromotion) {
        return;
    }
    for (std::size_t index = 0; index < _cellButtons.size(); ++index) {
        if (Engine::Button* cell = _cellButtons[index].Get()) {
            _clicks.push_back(cell->onClick().Subscribe([this, index] { OnLevelClick(index); }));
        }
    }
    if (Engine::Button* play = _play.Get()) {
        _clicks.push_back(play->onClick().Subscribe([this] { OnPlayButtonClick(); }));
    }
    if (Engine::RectTransform* cards = _cards.Get()) {
        if (auto* drag = cards->gameObject()->GetComponent<PostcardCarouselDrag>()) {
            _clicks.push_back(drag->DragEnded.Subscribe([this](float distance) { OnDragEnded(distance); }));
        }
    }
    if (Engine::Button* back = _back.Get()) {
        _clicks.push_back(back->onClick().Subscribe([this] { Back(); }));
    }
    if (Engine::Button* info = _info.Get()) {
        _clicks.push_back(info->onClick().Subscribe([this] { OnInfo(); }));
    }
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->SetOnEscape([this] { Back(); });
    }
    if (ILevelPreviewController* preview = Preview()) {
        // A press on the preview plays the selected level.
        _previewClick = WhileAlive(&PostcardEventScreenVc::OnPlayButtonClick);
        // The same function is kept in _previewClick because OnUnsubscribe has to hand it back to
        // the preview.
        preview->Subscribe(_previewClick);
    }
}

void PostcardEventScreenVc::OnUnsubscribe() {
    _clicks.clear();
    // _previewClick is empty if a wait kept the controls unbound, and the preview is then neither
    // unsubscribed nor hidden.
    if (ILevelPreviewController* preview = Preview(); preview && _previewClick) {
        preview->Unsubscribe(_previewClick);
        preview->HideAnimation(true, {});
        _previewClick = {};
    }
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->SetOnEscape({});
    }
}

void PostcardEventScreenVc::HideLogic(std::function<void()> onComplete) {
    // From here on the end of the event no longer reaches the screen; the next ShowLogic
    // subscribes again.
    _end.Reset();
    if (ILevelPreviewController* preview = Preview()) {
        preview->OnScreenHide();
    }
    if (Engine::RectTransform* strip = _strip.Get()) {
        Engine::Tweens::KillTarget(strip, false);
    }
    if (PostcardParticleMakerNew* particles = _particleMaker.Get()) {
        particles->StopRender();
    }
    PostcardEventScreenFader* fader = _fader.Get();
    if (!fader || !_data.WithFade) {
        AbstractWindowViewController::HideLogic(std::move(onComplete));
        return;
    }
    // The window hides once the cover is opaque.
    const Engine::Handle<PostcardEventScreenVc> self(this);
    // onComplete is moved into the callback and from there into the base hide, which is why the
    // lambda is mutable. The screen is reached through a handle because it may be destroyed while
    // the cover fades in.
    fader->LaunchShow([self, onComplete = std::move(onComplete)]() mutable {
        if (PostcardEventScreenVc* screen = self.Get()) {
            screen->AbstractWindowViewController::HideLogic(std::move(onComplete));
        }
    });
}

void PostcardEventScreenVc::Back() {
    // Copied first because the manager's Back may hide this screen or lead to other data. After
    // that call only locals are used. OnBack receives true when there is no manager or its Back
    // returns false.
    const auto onBack = _data.OnBack;
    VaneUI::IWindowsManager* manager = Manager();
    const bool nothingBehind = !manager || !manager->Back();
    if (onBack) {
        onBack(nothingBehind);
    }
}

void PostcardEventScreenVc::OnDestroy() {
    _selectionPulse.Kill();
    if (PostcardParticleMakerNew* particles = _particleMaker.Get()) {
        // The maker stands outside the screen's tree, so destroying the screen alone would leave
        // it behind.
        Engine::Object::Destroy(particles->gameObject());
    }
    AbstractWindowViewController::OnDestroy();
}

void PostcardEventScreenVc::OnUnload() {
    // Runs the callback at most once: Open may have taken it already when the window was reused
    // for another event.
    if (_data.OnUnload) {
        std::exchange(_data.OnUnload, {})();
    }
    AbstractWindowViewController::OnUnload();
}

} // namespace Corvane::Tallyrun::Events::Postcard
