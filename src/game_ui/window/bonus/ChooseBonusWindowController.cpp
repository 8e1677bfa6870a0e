/*
 * Runs the window in which the player picks one of three bonus cards and may then take a second as
 * rewarded. Open checks and stores the settings, OnShow builds or resets the cards, and a card's
 * choice event leads through OnModificatorChosen to AfterPick, which either offers the second
 * choice or closes the window. Both ways of closing go through HideAnimation, which clears the
 * saved choice at once, and HideAndClose, which plays the result. Coroutines and later callbacks
 * share the _self flag to learn whether the controller still exists.
 */
#include "game_ui/window/bonus/ChooseBonusWindowController.h"

#include "base/Exceptions.h"
#include "core/tasks/DetachedTasks.h"
#include "core/tasks/TaskCompletionSource.h"
#include "core/tasks/WhenAll.h"
#include "economy/api/NoExtendedParams.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game_ui/window/bonus/BonusEases.h"
#include "game_ui/window/bonus/BonusModificatorView.h"
#include "l10n/LocalizedTextTextField.h"
#include "session/api/BonusModificator.h"
#include "session/api/platform/NoGameAnalytics.h"
#include "ui/helpers/VaneButton.h"
#include "ui/windows/IWindowsManager.h"

#include <algorithm>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

namespace {

using State = BonusModificatorViewState;
using Core::Tasks::Task;
namespace Tweens = Engine::Tweens;

// Also the length of the saved state, which holds one byte per card.
constexpr std::size_t CardCount = 3;
constexpr float RestoredCloseFade = 0.1f;
constexpr float CloseFade = 0.3f;
constexpr float CloseTapFade = 0.1f;
constexpr float CloseTapInterval = 0.01f;
constexpr float HideStart = 0.3f;
constexpr float FlySeconds = 0.3f;
// Counted from the start of the hide sequence, not from HideStart: 0.5 plus the 0.1 fade ends at
// 0.6, together with the flight.
constexpr float FlyContentFadeAt = 0.5f;
constexpr float ShortSeconds = 0.1f;
constexpr float TagStep = 0.15f;
constexpr float ExecuteDelay = 0.2f;
constexpr const char* ActionChoose = "choose";
constexpr const char* ActionRewarded = "get_rewarded";

// Completes when the tween ends or is killed.
Task<> Played(Engine::Tween tween) {
    Core::Tasks::TaskCompletionSource<> done;
    tween.OnKill([done]() mutable { done.TrySetResult(); });
    co_await done.GetTask();
}

// An empty state or one of zeros only means that nothing was picked; HideAnimation writes zeros to
// clear a choice.
bool HasSavedPick(const Serialization::Bytes& state) {
    return std::ranges::any_of(state, [](std::uint8_t b) { return b != 0; });
}

} // namespace

ChooseBonusWindowController::ChooseBonusWindowController()
    : _extendedParamsProvider(std::make_shared<Economy::NoExtendedParams>()),
      _sender(std::make_shared<Platform::NoGameAnalytics>()) {}

// Coroutines and tween callbacks hold their own copy of the _self pointer and test its content, so
// clearing it here stops them from touching a destroyed controller.
ChooseBonusWindowController::~ChooseBonusWindowController() {
    *_self = nullptr;
}

// The checks come before the first assignment, so a throw leaves the earlier settings as they
// were. ExecuteBonus and the tag bar are not checked, since later code copes without them.
void ChooseBonusWindowController::Open(const ChooseBonusWindowArgs& value) {
    if (value.Offers.size() != CardCount) {
        throw Base::ArgumentException("The choose-bonus window needs exactly three offers.", "settings");
    }
    if (!value.Manager) {
        throw Base::ArgumentNullException("BonusModificatorManager");
    }
    if (!value.Catalog) {
        throw Base::ArgumentNullException("BonusModificatorCatalog");
    }
    if (!value.Visuals) {
        throw Base::ArgumentNullException("Visuals");
    }
    if (!value.L10n) {
        throw Base::ArgumentNullException("localization");
    }
    if (!value.CreateCardController) {
        throw Base::ArgumentNullException("createCardController");
    }
    // A copy: a second pick sets IsRewarded on the controller's own offer, not on the caller's.
    _settings = value;
    _extendedParamsProvider = value.Params ? value.Params : std::make_shared<Economy::NoExtendedParams>();
    _sender = value.Analytics ? value.Analytics : std::make_shared<Platform::NoGameAnalytics>();
}

void ChooseBonusWindowController::OnSubscribe() {
    // The back key does nothing while the choice is open.
    Manager()->SetOnEscape([] {});
    if (ChooseBonusWindowView* view = View()) {
        view->_closeButton->Subscribe([this] { OnCloseClicked(); });
    }
}

void ChooseBonusWindowController::OnUnsubscribe() {
    if (ChooseBonusWindowView* view = View()) {
        view->_closeButton->UnsubscribeAll();
    }
}

// Clearing the flag makes the next OnShow create cards and subscriptions again instead of
// resetting the ones dropped here.
void ChooseBonusWindowController::OnFinalize() {
    _chosenSubscriptions.clear();
    // The cards were objects of the view: new ones come with the next view.
    _bonusModificators.clear();
    _isInitialized = false;
}

void ChooseBonusWindowController::Forget(Task<> task) {
    Core::Tasks::Forget(task);
}

// The card's index doubles as its id, which OnModificatorChosen uses to find the offer. Needs a
// live view and an existing controller at that index.
void ChooseBonusWindowController::SetupCard(std::size_t index, State state) {
    ChooseBonusWindowView* view = View();
    const BonusModificatorData& offer = _settings.Offers[index];
    const auto createView = [view, index, visuals = _settings.Visuals,
                             l10n = _settings.L10n]() -> std::shared_ptr<IBonusModificatorView> {
        BonusModificatorView* card =
            BuildBonusModificatorView(view->_bonusModificatorsContainer, *visuals, *l10n);
        card->gameObject()->SetName("Card" + std::to_string(index));
        card->rectTransform()->SetAnchoredPosition(ChooseBonusCardPosition(static_cast<int>(index)));
        // The card object belongs to the window's view.
        return std::shared_ptr<IBonusModificatorView>(card, [](IBonusModificatorView*) {});
    };
    _bonusModificators[index]->Setup(state, createView, static_cast<std::int32_t>(index), offer,
                                     *_settings.Catalog, !offer.IsPermanent);
}

Engine::Tween ChooseBonusWindowController::CloseButtonFade(float alpha, float seconds) {
    ChooseBonusWindowView* view = View();
    // Clicks are let through or blocked at once, before the fade has run: a button fading out can
    // no longer be hit.
    view->_closeButtonCanvasGroup->SetBlocksRaycasts(alpha > 0);
    return Tweens::Alpha(view->_closeButtonCanvasGroup, alpha, seconds).SetEase(BonusEases::CurveDefault());
}

void ChooseBonusWindowController::OnShow(bool playAnimation, std::function<void()> onComplete) {
    WindowControllerBase::OnShow(playAnimation, std::move(onComplete));
    ChooseBonusWindowView* view = View();
    if (!view || !_settings.Manager) {
        return;
    }
    const Serialization::Bytes saved = _settings.Manager->CurrentBonusesState();
    // The length is checked too, because the bytes are read by card index below.
    const bool savedPick = HasSavedPick(saved) && saved.size() == CardCount;
    // The cards are still there from an earlier showing, so only their state and the choice are
    // reset. The container has to be switched on again because HideAnimation switches it off.
    if (_isInitialized) {
        _chosenCount = 0;
        _chosenBonusIndexes.clear();
        for (std::size_t i = 0; i < CardCount; ++i) {
            SetupCard(i, State::None);
        }
        view->_bonusModificatorsContainer->SetLocalScale({1, 1, 1});
        view->_bonusModificatorsContainer->SetLocalPosition({0, 0, 0});
        view->_bonusModificatorsContainer->gameObject()->SetActive(true);
    } else {
        if (savedPick) {
            view->_closeButton->SetInteractable(true);
            CloseButtonFade(1, RestoredCloseFade);
            // The restored pick counts as the first, so the next one is treated as rewarded.
            ++_chosenCount;
        }
        for (std::size_t i = 0; i < CardCount; ++i) {
            _bonusModificators.push_back(_settings.CreateCardController());
            // The bytes are the numeric values of the state enumeration, so renumbering it would
            // change what a saved state means.
            SetupCard(i, savedPick ? static_cast<State>(saved[i]) : State::None);
            _chosenSubscriptions.push_back(_bonusModificators[i]->BonusChosen().Subscribe(
                [this](std::int32_t id) { OnModificatorChosen(id); }));
        }
        _isInitialized = true;
    }
    if (view->_titleLocalization) {
        view->_titleLocalization->SetKeyProperty(_settings.Visuals->BonusTitle);
    }
    // A restored choice skips the reveal and the screen event and only fades the backdrop in.
    if (savedPick) {
        view->SetBackdrop(0, 0);
        view->BackdropIn(ChooseBonusWindowView::AppearSeconds);
        return;
    }
    std::vector<std::string> modifiers;
    std::vector<std::string> rewarded;
    for (const auto& offer : _settings.Offers) {
        modifiers.push_back(GetSubEnumType(offer));
        rewarded.push_back(GetRewardedSubEnumType(offer));
    }
    _sender->SendGScreenChooseBonus(ScreenID, modifiers, rewarded);
    Forget(Reveal());
}

Task<> ChooseBonusWindowController::Reveal() {
    // Copied before the wait, because the controller may be gone when the coroutine resumes; the
    // copy can still be read then, members cannot.
    const auto self = _self;
    std::vector<Task<>> parts{Played(View()->AppearAnimation())};
    for (auto& card : _bonusModificators) {
        if (auto start = card->ShowState(State::Start)) {
            parts.push_back(std::move(*start));
        }
    }
    // No card becomes ready to choose until the window and all the cards have finished appearing.
    co_await Core::Tasks::WhenAll(parts);
    if (!*self) {
        co_return;
    }
    for (auto& card : _bonusModificators) {
        if (auto ready = card->ShowState(State::ReadyChoose)) {
            Forget(std::move(*ready));
        }
    }
}

void ChooseBonusWindowController::OnModificatorChosen(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= CardCount || _bonusModificators.size() != CardCount) {
        return;
    }
    const auto picked = static_cast<std::size_t>(index);
    _chosenBonusIndexes.push_back(index);
    ++_chosenCount;
    BonusModificatorData& offer = _settings.Offers[picked];
    if (_chosenCount > 1) {
        // Set before the offer is recorded, so the manager receives it with the flag, and the tag
        // added on hiding gets it too.
        offer.IsRewarded = true;
        _sender->SendGScreenAction(ScreenID, ActionRewarded, std::nullopt, "", "", "",
                                   GetRewardedSubEnumType(offer));
    } else {
        _sender->SendGScreenAction(ScreenID, ActionChoose, std::nullopt, "", "", GetSubEnumType(offer), "");
    }
    _settings.Manager->AddBonusModificator({offer});
    // Picking card 1 while card 0 can be rewarded and card 2 cannot saves Chosen in the middle,
    // Rewarded before it and NoRewarded after it. OnShow restores the cards from these bytes.
    Serialization::Bytes states(CardCount);
    for (std::size_t i = 0; i < CardCount; ++i) {
        const State state = i == picked                                ? State::Chosen
                            : _bonusModificators[i]->IsCanBeRewarded() ? State::Rewarded
                                                                       : State::NoRewarded;
        states[i] = static_cast<std::uint8_t>(state);
    }
    _settings.Manager->SetCurrentBonusesState(states);
    // Blocks further picks while the chosen card plays its animation.
    for (auto& card : _bonusModificators) {
        card->DisableInteraction();
    }
    auto chosen = _bonusModificators[picked]->ShowState(State::Chosen);
    bool anotherRewardable = false;
    for (std::size_t i = 0; i < CardCount; ++i) {
        if (i != picked && states[i] != static_cast<std::uint8_t>(State::NoRewarded)) {
            anotherRewardable = true;
        }
    }
    // A second choice needs this to be the first pick and another card that can be rewarded.
    // Otherwise, as after pick two, the window closes.
    Forget(AfterPick(std::move(chosen), _chosenCount <= 1 && anotherRewardable));
}

// Takes the running animation of the picked card, which may be absent. Without a second choice the
// close button and the cards not chosen fade alongside it, and the window hides once all of them
// are done.
Task<> ChooseBonusWindowController::AfterPick(std::optional<Task<>> chosen, bool secondChoice) {
    const auto self = _self;
    std::vector<Task<>> parts;
    if (chosen) {
        parts.push_back(std::move(*chosen));
    }
    if (!secondChoice) {
        parts.push_back(Played(CloseButtonFade(0, CloseFade)));
        for (auto& card : _bonusModificators) {
            if (card->State() != State::Chosen) {
                if (auto off = card->ShowState(State::NoRewarded)) {
                    parts.push_back(std::move(*off));
                }
            }
        }
    }
    co_await Core::Tasks::WhenAll(parts);
    // The view is tested as well, since the window can lose it while the controller lives on.
    if (!*self || !View()) {
        co_return;
    }
    ChooseBonusWindowView* view = View();
    if (secondChoice) {
        view->_closeButton->SetInteractable(true);
        CloseButtonFade(1, CloseFade);
        for (auto& card : _bonusModificators) {
            if (auto next = card->ShowState(card->IsCanBeRewarded() ? State::Rewarded : State::NoRewarded)) {
                Forget(std::move(*next));
            }
        }
        co_return;
    }
    view->_closeButton->SetInteractable(false);
    CloseButtonFade(0, CloseFade);
    HideAndClose(HideAnimation());
}

void ChooseBonusWindowController::OnCloseClicked() {
    Forget(CloseWithoutPick());
}

// Closes by the button. Picks made before stay valid: HideAnimation still sends their cards to the
// tag bar.
Task<> ChooseBonusWindowController::CloseWithoutPick() {
    const auto self = _self;
    std::vector<Task<>> parts{Played(Tweens::NewSequence().AppendInterval(CloseTapInterval)),
                              Played(CloseButtonFade(0, CloseTapFade))};
    for (auto& card : _bonusModificators) {
        if (card->State() != State::Chosen) {
            if (auto off = card->ShowState(State::NoRewarded)) {
                parts.push_back(std::move(*off));
            }
        }
    }
    // Its immediate effects happen at the tap.
    Engine::Tween hide = HideAnimation();
    co_await Core::Tasks::WhenAll(parts);
    if (!*self) {
        co_return;
    }
    HideAndClose(hide);
}

void ChooseBonusWindowController::HideAndClose(Engine::Tween hide) {
    hide.OnComplete([self = _self] {
        if (*self && (*self)->Manager()) {
            (*self)->Manager()->Back();
        }
    });
    hide.Play();
}

// Does more than build a tween: it clears the saved choice, marks the stage as granted, disables
// the close button and, with animation off, applies the bonuses right away. Call it once per
// closing, with a live view. The sequence comes back paused.
Engine::Tween ChooseBonusWindowController::HideAnimation() {
    ChooseBonusWindowView* view = View();
    IBonusModificatorRecords& manager = *_settings.Manager;
    manager.SetCurrentBonusesState(Serialization::Bytes(CardCount, 0));
    manager.SetCurrentBonuses({});
    manager.SetIsStageGranted(true);
    view->_closeButton->SetInteractable(false);

    const bool animated = _extendedParamsProvider->GetChooseBonusAnimationEnabled();
    // The bonuses are applied in one of two places: here at once, or at the end of the sequence
    // when animation is on.
    if (!animated && _settings.ExecuteBonus) {
        _settings.ExecuteBonus(false);
    }

    Engine::Sequence sequence = Tweens::NewSequence();
    sequence.InsertCallback(0, [self = _self] {
        if (*self) {
            for (auto& card : (*self)->_bonusModificators) {
                if (auto hidden = card->ShowState(State::Hide)) {
                    Core::Tasks::Forget(std::move(*hidden));
                }
            }
        }
    });
    sequence.AppendInterval(HideStart);
    sequence.Insert(HideStart, view->DisappearAnimation());

    // Without the bar there are no targets and no tags; picked cards then shrink where they stand.
    BonusModificatorTagContainerView* bar = _settings.TagsContainerView.Get();
    const int count = static_cast<int>(_chosenBonusIndexes.size());
    std::vector<Engine::RectTransform*> targets;
    for (int i = 0; i < count && bar; ++i) {
        targets.push_back(bar->GetTagRectTransform(i, count));
    }
    for (std::size_t i = 0; i < CardCount; ++i) {
        auto* card = dynamic_cast<BonusModificatorView*>(_bonusModificators[i]->View());
        if (!card) {
            continue;
        }
        // Targets follow the order of picking, not of the cards: with picks 2 and 0, card 2 flies
        // to the first tag and card 0 to the second, while card 1 just fades.
        const auto order = std::ranges::find(_chosenBonusIndexes, static_cast<std::int32_t>(i));
        Engine::RectTransform* body = card->BodyRoot();
        if (order != _chosenBonusIndexes.end()) {
            const auto k = static_cast<std::size_t>(order - _chosenBonusIndexes.begin());
            if (k < targets.size()) {
                Engine::RectTransform* target = targets[k];
                sequence.Insert(
                    HideStart,
                    Tweens::Value(0, 1, FlySeconds,
                                  [body, target, from = std::optional<Engine::Vector3>()](float t) mutable {
                                      // The start is read at the first step because the sequence
                                      // may be built well before it plays. The target is read at
                                      // each step, so the flight follows a tag that moves.
                                      if (!from) {
                                          from = body->position();
                                      }
                                      body->SetPosition(*from + (target->position() - *from) * t);
                                  })
                        .SetEase(BonusEases::CurveDefault())
                        .SetLink(body->gameObject()));
            }
            sequence.Insert(HideStart, Tweens::LocalScale(body, Engine::Vector3{0.1f, 0.1f, 0}, FlySeconds)
                                           .SetEase(BonusEases::CurveDefault()));
            sequence.Insert(FlyContentFadeAt, Tweens::Alpha(card->Content(), 0, ShortSeconds));
        } else {
            sequence.Insert(HideStart, Tweens::LocalScale(body, Engine::Vector3{0.7f, 0.7f, 0}, ShortSeconds)
                                           .SetEase(BonusEases::CurveDefault()));
            sequence.Insert(
                HideStart,
                Tweens::Alpha(card->Content(), 0, ShortSeconds).SetEase(BonusEases::CurveDefault()));
        }
    }
    // Waits for the longer of the card movements: 0.3 + 0.3 = 0.6 seconds with a pick, 0.3 + 0.1 =
    // 0.4 without.
    const float containerOff = HideStart + (count > 0 ? FlySeconds : ShortSeconds);
    sequence.InsertCallback(
        containerOff, [container = Engine::Handle<Engine::RectTransform>(view->_bonusModificatorsContainer)] {
            if (auto* rect = container.Get()) {
                rect->gameObject()->SetActive(false);
            }
        });
    const bool commonTags = _extendedParamsProvider->GetChooseBonusShowCommonTagsEnabled();
    for (int i = 0; i < count && bar; ++i) {
        const BonusModificatorData& offer =
            _settings.Offers[static_cast<std::size_t>(_chosenBonusIndexes[static_cast<std::size_t>(i)])];
        // Permanent bonuses get a tag regardless of the flag, the others only when it is on. The
        // tag is added while the sequence is being built; just its tween waits. A second pick
        // starts at 0.45 seconds even if the first got no tag.
        if (commonTags || offer.IsPermanent) {
            if (auto add = bar->AddNewTag(offer)) {
                sequence.Insert(HideStart + TagStep * static_cast<float>(i), *add);
            }
        }
    }
    if (animated) {
        sequence.AppendInterval(ExecuteDelay);
        // Holds its own copy of the function, so it does not need the controller to be alive.
        sequence.AppendCallback([execute = _settings.ExecuteBonus] {
            if (execute) {
                execute(true);
            }
        });
    }
    sequence.SetLink(view->gameObject());
    sequence.Pause();
    return sequence;
}

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
