/*
 * Fills the coin box popup, plays the box opening and runs the two ways to collect. Init builds
 * one animated value that starts at the balance before the box, and the flying coins then push it
 * through precomputed steps, one index per coin. Collect only animates coins already in the
 * balance, while CollectForAd first runs the advert, adds the extra coins and then animates both
 * amounts together. The running sequences go through Track, so that hiding or destroying the view
 * can kill them. Callbacks that need the view hold a handle to it and test it first, as they can
 * run late.
 */
#include "economy/ui/views/coins/CoinsRewardPopupView.h"

#include "base/Format.h"
#include "core/api/ILocalizationController.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/ui/views/coins/ActualCoinsValueProvider.h"
#include "economy/ui/views/coins/AnimatedCoinsValueProvider.h"
#include "economy/ui/views/coins/CoinsCounterData.h"
#include "economy/ui/views/coins/CoinsRewardPopupAnimations.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "session/api/l10n/IPlaybackController.h"
#include "session/api/platform/IRewardedWrapper.h"
#include "ui/helpers/StringExtensions.h"

#include <algorithm>

namespace Corvane::Tallyrun::Coins {

namespace Animations = CoinsRewardPopupAnimations;

namespace {

// An empty value counts as a missing key, so a blank translation also shows the fallback.
std::string Localized(const Localization::ILocalizationController& localization, std::string_view key,
                      std::string_view fallback) {
    std::string value = localization.GetValueByKey(key);
    return value.empty() ? std::string(fallback) : value;
}

// The value is formatted before it comes here, so FixArabic sees the finished text with its
// numbers in place. An unset text field is skipped.
void SetText(const Localization::ILocalizationController& localization,
             const Engine::Handle<Engine::TextComponent>& text, const std::string& value) {
    if (Engine::TextComponent* field = text.Get()) {
        field->SetText(UI::StringExtensions::FixArabic(localization, value, false));
    }
}

void SetAlpha(const Engine::Handle<Engine::CanvasGroup>& group, float alpha) {
    if (Engine::CanvasGroup* g = group.Get())
        g->SetAlpha(alpha);
}

} // namespace

void CoinsRewardPopupView::DescribeCopy(Engine::CopyDescription<CoinsRewardPopupView>& d) {
    d.Base<VaneUI::AbstractWindowView>()
        .Reference(&CoinsRewardPopupView::_coinsCounter)
        .Reference(&CoinsRewardPopupView::_particles)
        .Reference(&CoinsRewardPopupView::_boxCoverAnimatedObject)
        .Reference(&CoinsRewardPopupView::_boxCoverShadow)
        .Reference(&CoinsRewardPopupView::_coinsCircle)
        .Reference(&CoinsRewardPopupView::_coinsStartPoint)
        .Reference(&CoinsRewardPopupView::_coins)
        .Reference(&CoinsRewardPopupView::_coinsRewardCountText)
        .Reference(&CoinsRewardPopupView::_coinsRewardCountGroup)
        .Reference(&CoinsRewardPopupView::_coinsExtraRewardCountText)
        .Reference(&CoinsRewardPopupView::_coinsExtraRewardCountGroup)
        .Reference(&CoinsRewardPopupView::_coinsExtraRewardButtonText)
        .Reference(&CoinsRewardPopupView::_collectButton)
        .Reference(&CoinsRewardPopupView::_collectForAdButton)
        .Reference(&CoinsRewardPopupView::_collectForAdButtonIcon)
        .Field(&CoinsRewardPopupView::Services);
}

void CoinsRewardPopupView::Init() {
    const std::shared_ptr<ICoinsFacade>& coins = Services.Coins;
    if (coins) {
        // The box's coins are in the balance by now, so the counter starts from the transaction's
        // From. With 100 coins before a box of 20, the balance reads 120 and the counter opens at
        // 100.
        const CoinTransactionData box = coins->FindLastTransactionSafe(CoinsCountChangeType::BoxRegular);
        _valueProvider = std::make_shared<AnimatedCoinsValueProvider>(
            std::make_shared<ActualCoinsValueProvider>(coins), box.From);
        // The counter gets the same provider object that FlyCoins drives, which is how each
        // landing coin shows up on it.
        if (CoinsCounter* counter = _coinsCounter.Get()) {
            counter->OnInit(std::any(CoinsCounterData{_valueProvider, Services.Localization}));
        }
        SetCoinsRewardCount(coins->GetRewardCount(), coins->GetExtraRewardCount());
        // With a multiplier of 3 the fallback text reads "Get x3".
        SetText(*Services.Localization, _coinsExtraRewardButtonText,
                Base::Format(Localized(*Services.Localization, "claim_coins_button2", "Get x{0}"),
                             coins->GetCoinsMultiplier()));
        // A multiplier below 1 makes the extra 0: the advert would win nothing.
        if (Engine::Button* ad = _collectForAdButton.Get()) {
            ad->gameObject()->SetActive(coins->GetExtraRewardCount() >= 1);
        }
    }
    // False, because the advert's coins don't exist yet; OnAdvertDone works the steps out again
    // once they do. This also runs without a coins service, from an empty transaction.
    CalculateIntermediateCoinsValues(false);
    MoveCoinsToStartPositions();
    AbstractWindowView::Init();
}

std::int32_t CoinsRewardPopupView::ShownCount() const {
    return _valueProvider ? _valueProvider->Count() : 0;
}

ICoinsValueProvider* CoinsRewardPopupView::CounterValue() const {
    return _valueProvider.get();
}

// Counts the active sequences rather than the list's size, since finished ones stay in the list
// until the next Track.
std::size_t CoinsRewardPopupView::RunningSequences() const {
    return static_cast<std::size_t>(std::count_if(_sequences.begin(), _sequences.end(),
                                                  [](const Engine::Sequence& s) { return s.IsActive(); }));
}

// The two subscriptions are kept in members so that OnUnsubscribe can drop them; the counter is
// subscribed and unsubscribed in step with the buttons.
void CoinsRewardPopupView::SubscribeButtons(std::function<void()> onCollect,
                                            std::function<void()> onCollectForAd) {
    if (Engine::Button* collect = _collectButton.Get()) {
        _collectClick = collect->onClick().Subscribe(std::move(onCollect));
    }
    if (Engine::Button* ad = _collectForAdButton.Get()) {
        _collectForAdClick = ad->onClick().Subscribe(std::move(onCollectForAd));
    }
    if (CoinsCounter* counter = _coinsCounter.Get())
        counter->OnSubscribe();
}

void CoinsRewardPopupView::OnUnsubscribe() {
    _collectClick = {};
    _collectForAdClick = {};
    if (CoinsCounter* counter = _coinsCounter.Get())
        counter->OnUnsubscribe();
}

// Disposes the value but keeps the pointer, so ShownCount and CounterValue still refer to the same
// object afterwards.
void CoinsRewardPopupView::OnUnload() {
    if (_valueProvider)
        _valueProvider->Dispose();
}

void CoinsRewardPopupView::ShowLogic(std::function<void()> onComplete) {
    if (CoinsCounter* counter = _coinsCounter.Get())
        counter->ShowLogic();
    AbstractWindowView::ShowLogic(std::move(onComplete));
}

// Kills the sequences before the counter and the window start to hide. The particle loop has no
// end of its own, so it would otherwise go on running behind a hidden popup.
void CoinsRewardPopupView::HideLogic(std::function<void()> onComplete) {
    for (Engine::Sequence& sequence : _sequences)
        sequence.Kill();
    _sequences.clear();
    if (CoinsCounter* counter = _coinsCounter.Get())
        counter->HideLogic();
    AbstractWindowView::HideLogic(std::move(onComplete));
}

// Repeats the kill from HideLogic for a view that is destroyed without hiding first; after a
// normal hide the list is already empty.
void CoinsRewardPopupView::OnDestroy() {
    for (Engine::Sequence& sequence : _sequences)
        sequence.Kill();
    _sequences.clear();
    AbstractWindowView::OnDestroy();
}

// Takes charge of a sequence for the rest of the view's life. Finished ones are dropped first, so
// the list doesn't grow with each animation, and the link ties the new one to this game object as
// well.
void CoinsRewardPopupView::Track(Engine::Sequence sequence) {
    std::erase_if(_sequences, [](const Engine::Sequence& s) { return !s.IsActive(); });
    sequence.SetLink(gameObject());
    _sequences.push_back(sequence);
}

void CoinsRewardPopupView::PlaySound(const char* id) const {
    if (Services.Sounds)
        Services.Sounds->PlaySound(id, 0);
}

// Plays the opening once and, from its second callback, brings the cover's shadow back and starts
// the endless particle loop.
void CoinsRewardPopupView::PlayStartAnimations() {
    std::vector<CoinsPopupAnimatedObject*> particles;
    // An unset particle stays in the list as null, so the others keep their index, which the loop
    // below also passes to Particle.
    for (const auto& particle : _particles)
        particles.push_back(particle.Get());
    if (Engine::GameObject* shadow = _boxCoverShadow.Get())
        shadow->SetActive(false);
    Engine::Handle<CoinsRewardPopupView> self;
    self = this;
    Track(Animations::Start(
        particles, _coinsCircle.Get(), _boxCoverAnimatedObject.Get(),
        [self] {
            if (CoinsRewardPopupView* view = self.Get())
                view->PlaySound("CoinsRewardPopupOpenBox");
        },
        [self] {
            CoinsRewardPopupView* view = self.Get();
            if (!view)
                return;
            if (Engine::GameObject* shadow = view->_boxCoverShadow.Get())
                shadow->SetActive(true);
            // Every row lasts as long, so one loop holds them all.
            Engine::Sequence loop = Engine::Tweens::NewSequence();
            // The interval gives the loop its full length even if no particle is set. Each row is
            // then inserted at time 0, so the rows run side by side instead of one after another.
            loop.AppendInterval(Animations::ParticleRowDuration);
            for (int i = 0; i < static_cast<int>(view->_particles.size()); ++i) {
                if (CoinsPopupAnimatedObject* particle = view->_particles[i].Get()) {
                    loop.Insert(0, Animations::Particle(i, particle->transform()));
                }
            }
            loop.SetLoops(-1);
            view->Track(loop);
        }));
}

// Puts the coins back at the start point with zero scale, active but not visible, ready for
// FlyCoins. Used by Init and again before the advert's coins fly.
void CoinsRewardPopupView::MoveCoinsToStartPositions() {
    Engine::RectTransform* start = _coinsStartPoint.Get();
    for (const auto& coin : _coins) {
        Engine::Image* image = coin.Get();
        if (!image)
            continue;
        Engine::Transform* t = image->transform();
        // Old tweens must go before the reset, or one still running would overwrite the scale and
        // position set below. Both the transform and the rect transform are cleared, since
        // FlyCoins hands the rect transforms to the animation.
        Engine::Tweens::KillTarget(t);
        Engine::Tweens::KillTarget(image->gameObject()->rectTransform());
        t->SetLocalScale({0, 0, 0});
        if (start)
            t->SetPosition(start->position());
        image->gameObject()->SetActive(true);
    }
}

void CoinsRewardPopupView::SetButtonsInteractable(bool state) {
    if (Engine::Button* b = _collectButton.Get())
        b->SetInteractable(state);
    if (Engine::Button* b = _collectForAdButton.Get())
        b->SetInteractable(state);
    // The icon is an image of its own beside the button, so it is tinted here to match the
    // button's state.
    if (Engine::Image* icon = _collectForAdButtonIcon.Get()) {
        icon->SetColor(state ? AdIconEnabledColor : AdIconDisabledColor);
    }
}

// Sets the two texts only; which one is seen depends on the alpha of their groups. Amounts of 20
// and 40 read "+20" and "+40" with the fallback format. Needs a localization service, as the
// pointer is used without a test.
void CoinsRewardPopupView::SetCoinsRewardCount(std::int32_t rewardCount, std::int32_t extraRewardCount) {
    const std::string format = Localized(*Services.Localization, "no_moves_rewards_count", "+{0}");
    SetText(*Services.Localization, _coinsRewardCountText, Base::Format(format, rewardCount));
    SetText(*Services.Localization, _coinsExtraRewardCountText, Base::Format(format, extraRewardCount));
}

// Rebuilds the counter's steps from the last box transaction, with as many coins as the view has.
// With the advert, its transaction is combined with the box's so the steps cover both, which means
// the advert's coins must be added before this is called.
void CoinsRewardPopupView::CalculateIntermediateCoinsValues(bool withAd) {
    CoinTransactionData t{};
    if (Services.Coins) {
        t = Services.Coins->FindLastTransactionSafe(CoinsCountChangeType::BoxRegular);
        if (withAd) {
            t = CoinTransactionData::Combine(
                t, Services.Coins->FindLastTransactionSafe(CoinsCountChangeType::BoxRewarded));
        }
    }
    _intermediateValues = Animations::IntermediateValues(t, static_cast<int>(_coins.size()));
}

// Builds the flight of the coins to the counter's icon and leaves it to the caller to place it in
// a sequence and track it. The sound starts at the call itself, not when the sequence reaches the
// flight.
Engine::Sequence CoinsRewardPopupView::FlyCoins() {
    PlaySound("CoinsCounterAdd");
    std::vector<Engine::RectTransform*> coins;
    // Unset coins are passed as null rather than left out, so that index i in the callback still
    // matches _intermediateValues.
    for (const auto& coin : _coins)
        coins.push_back(coin.Get() ? coin->gameObject()->rectTransform() : nullptr);
    CoinsCounter* counter = _coinsCounter.Get();
    Engine::Handle<CoinsRewardPopupView> self;
    self = this;
    return Animations::Coins(coins, counter ? counter->CoinIconTransform() : nullptr, [self](int i) {
        CoinsRewardPopupView* view = self.Get();
        // The bound is tested because the steps are computed apart from the flight, and an index
        // past their end leaves the counter as it is.
        if (view && view->_valueProvider && i < static_cast<int>(view->_intermediateValues.size())) {
            view->_valueProvider->SetVisibleValue(view->_intermediateValues[i]);
        }
    });
}

// Adds no coins: the box's are in the balance already, so this only reports the claim and lets the
// counter catch up. Does nothing without a coins service, not even calling close.
void CoinsRewardPopupView::Collect(std::function<void()> close) {
    if (!Services.Coins)
        return;
    Services.Coins->OnPopupClaimButtonClicked();
    SetButtonsInteractable(false);
    // The second text becomes "+0" and fades in while the coins leave, so the amount seems to move
    // into the counter.
    SetCoinsRewardCount(Services.Coins->GetRewardCount(), 0);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Append(FlyCoins());
    sequence.Join(Animations::CrossFade(_coinsRewardCountGroup.Get(), _coinsExtraRewardCountGroup.Get()));
    sequence.AppendInterval(DelayAfterAnimation);
    Engine::Handle<CoinsRewardPopupView> self;
    self = this;
    // The buttons are enabled again before close runs, and close is called even if the view is
    // gone by then.
    sequence.AppendCallback([self, close] {
        if (CoinsRewardPopupView* view = self.Get())
            view->SetButtonsInteractable(true);
        if (close)
            close();
    });
    Track(sequence);
}

// Fades to the total first, waits half a second and only then asks for the advert. The coins fly
// later, from OnAdvertDone, once the advert flow has ended.
void CoinsRewardPopupView::CollectForAd(std::function<void()> close) {
    const std::shared_ptr<ICoinsFacade> coins = Services.Coins;
    if (!coins || !Services.Rewarded)
        return;
    coins->OnPopupClaimButtonClicked();
    SetButtonsInteractable(false);
    const std::int32_t reward = coins->GetRewardCount();
    // The second text holds the sum, not the extra alone: a reward of 20 with 40 extra fades from
    // "+20" to "+60".
    SetCoinsRewardCount(reward, reward + coins->GetExtraRewardCount());
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Append(Animations::CrossFade(_coinsRewardCountGroup.Get(), _coinsExtraRewardCountGroup.Get()));
    sequence.AppendInterval(DelayAfterAnimation);
    Engine::Handle<CoinsRewardPopupView> self;
    self = this;
    // The services are copied out of the view, so the advert's callback can still add the coins if
    // the popup has gone in the meantime.
    const std::shared_ptr<Platform::IRewardedWrapper> rewarded = Services.Rewarded;
    const std::function<bool()> isGameScene = Services.IsGameScene;
    sequence.AppendCallback([self, coins, rewarded, isGameScene, close] {
        // The reward callback is called with several states, so this flag lives on the heap and
        // carries CompletedAd over to the later FinallyDone.
        auto applied = std::make_shared<bool>(false);
        rewarded->GetReward("collect_coins", [self, coins, isGameScene, close,
                                              applied](Platform::RewardedState state, std::int32_t,
                                                       const std::string&, const std::string&) {
            switch (state) {
            case Platform::RewardedState::CompletedAd:
                *applied = true;
                // Added here rather than at the end of the flow, so that the BoxRewarded
                // transaction exists when OnAdvertDone computes its steps.
                coins->AddCoins(coins->GetExtraRewardCount(), CoinsCountChangeType::BoxRewarded);
                break;
            case Platform::RewardedState::FinallyDone:
            // A flow that ended in error ended without a reward: the popup
            // goes back to its choice, as it could never be closed else.
            case Platform::RewardedState::Error: {
                CoinsRewardPopupView* view = self.Get();
                // An empty IsGameScene counts as an active game scene. If the scene has been left,
                // the popup isn't touched.
                if (view && (!isGameScene || isGameScene())) {
                    view->OnAdvertDone(state == Platform::RewardedState::FinallyDone && *applied, close);
                }
                break;
            }
            default:
                break;
            }
        });
    });
    Track(sequence);
}

// Ends the advert path, either by restoring the choice or by flying the full amount in and
// closing. Reached only from CollectForAd, which has already checked that the coins service is
// there.
void CoinsRewardPopupView::OnAdvertDone(bool applied, std::function<void()> close) {
    const std::int32_t reward = Services.Coins->GetRewardCount();
    const std::int32_t extra = Services.Coins->GetExtraRewardCount();
    if (!applied) {
        // Undoes the cross-fade that CollectForAd played, then puts the extra text back from the
        // sum to the extra alone, so both buttons can be used again.
        SetAlpha(_coinsRewardCountGroup, 1);
        SetAlpha(_coinsExtraRewardCountGroup, 0);
        SetCoinsRewardCount(reward, extra);
        SetButtonsInteractable(true);
        return;
    }
    MoveCoinsToStartPositions();
    // The steps from Init cover the box alone, so they are replaced before FlyCoins uses them.
    CalculateIntermediateCoinsValues(true);
    // The sum is on screen already and stays in the second text; the first becomes "+0" and fades
    // in as the coins fly.
    SetCoinsRewardCount(0, reward + extra);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.AppendInterval(DelayAfterAnimation);
    sequence.Append(FlyCoins());
    sequence.Join(Animations::CrossFade(_coinsExtraRewardCountGroup.Get(), _coinsRewardCountGroup.Get()));
    sequence.AppendInterval(DelayAfterAnimation);
    // The buttons stay disabled up to the close, so nothing can be collected twice during the
    // flight.
    sequence.AppendCallback([close] {
        if (close)
            close();
    });
    PlaySound("CoinsRewardExtraAdd");
    Track(sequence);
}

} // namespace Corvane::Tallyrun::Coins
