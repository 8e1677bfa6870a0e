// The popups an event opens through the module's windows: the start
// screen's promo and finish popups, and the unwatched step's rewards.
#include "events/framework/bridges/SubControllerAvatars.h"
#include "events/framework/bridges/SubControllerRewards.h"
#include "events/postcard/event/PostcardEvent.h"

namespace Corvane::Tallyrun::Events::Postcard {

namespace {

constexpr const char* StartScreen = "g_startscreen";
constexpr const char* EventScreen = "ge_screen";

} // namespace

// Gives the first reason that applies, or nullopt when nothing stands against opening the screen.
// The views point at string literals, so they stay valid after the event is gone.
std::optional<std::string_view> PostcardEvent::ScreenRefusal() const {
    if (IsTerminated()) {
        return "After event was terminated";
    }
    if (!_meta->HasFlag(PostcardEventFlags::ConditionsPassed)) {
        return "Before start conditions passed";
    }
    if (_meta->HasFlag(PostcardEventFlags::FinishPopupShown)) {
        return "After finish popup shown";
    }
    if (_meta->HasFlag(PostcardEventFlags::BannerShownAfterFinish)) {
        return "After visit main screen on finish event";
    }
    return std::nullopt;
}

bool PostcardEvent::TryShowPromoPopupFromStartScreen(std::function<void()> onDone) {
    // On this early false onDone is dropped without being called, so the caller has to go on by
    // itself.
    if (GeneralState() != PostcardGeneralState::Active || !IsCanShowFullUi() ||
        _meta->HasFlag(PostcardEventFlags::ScreenShown) ||
        _meta->HasFlag(PostcardEventFlags::PromoPopupShown) || IsTerminated()) {
        return false;
    }
    return _deps.Windows.OpenPromoPopup(
        EventId(), StartScreen, WhileAlive([](PostcardEvent& ev) { ev._states.OnPromoPopupOpen(); }),
        [alive = WhileAlive([](PostcardEvent& ev) { ev._states.OnPromoPopupClosed(); }),
         onDone = std::move(onDone)] {
            // The event's step runs only while the event lives, but onDone runs either way, so
            // whatever waits for the popup goes on even after the event is gone.
            alive();
            if (onDone) {
                onDone();
            }
        },
        true);
}

bool PostcardEvent::TryShowFinishPopupFromStartScreen(std::function<void()> onDone) {
    if (GeneralState() != PostcardGeneralState::Finished || !IsCanShowFullUi() ||
        _meta->HasFlag(PostcardEventFlags::FinishPopupShown) || IsTerminated()) {
        return false;
    }
    // The open step is skipped if the event is gone by the time the window calls back.
    auto onOpen = WhileAlive([](PostcardEvent& ev) { ev._states.OnFinishPopupOpen(); });
    // The state machine's step may end the event; onDone is the popup's.
    auto onClosed = [alive = WhileAlive([](PostcardEvent& ev) { ev._states.OnFinishPopupClosed(); }),
                     onDone = std::move(onDone)] {
        alive();
        if (onDone) {
            onDone();
        }
    };
    // Any finish reason other than Complete gets the losing popup; both share the same callbacks.
    if (_meta->FinishReasonEnum() == PostcardFinishReason::Complete) {
        return _deps.Windows.OpenFinishPopupWin(EventId(), StartScreen, std::move(onOpen),
                                                std::move(onClosed), true);
    }
    return _deps.Windows.OpenFinishPopupLose(EventId(), StartScreen, std::move(onOpen), std::move(onClosed),
                                             true);
}

// Collects the unwatched rewards, award and avatar, then shows up to two popups in a row: rewards
// with the award first, the avatar second. FinishRewardsStep closes the chain and calls onClosed.
void PostcardEvent::ShowRewardsPopup(std::function<void()> onClosed) {
    std::vector<Core::EventsReward> rewards;
    if (_progress.IsUnwatchedReward()) {
        for (const PostcardEventBalanceReward& reward : _progress.UnwatchedRewards()) {
            const auto type = static_cast<Core::EventsRewardType>(reward.RewardType);
            // A reward type that cannot be shown is left out of the popup, and a list emptied this
            // way counts as no rewards below.
            if (_deps.Rewards.CanShowReward(type)) {
                rewards.push_back({type, reward.Amount, {}});
            }
        }
    }
    const std::optional<std::uint32_t> awardId = _progress.UnwatchedAward();
    const std::optional<std::uint32_t> avatarId = _progress.UnwatchedAvatar();
    // Must come after the reads above: from here on only the local copies are used. It runs even
    // when nothing is left to show.
    _progress.ApplyWatchedStep();
    // With nothing to show, neither FinishRewardsStep nor onClosed is called.
    if (rewards.empty() && !awardId && !avatarId) {
        return;
    }
    // A popup that does not open ends the chain.
    auto afterRewards = WhileAlive([avatarId, onClosed = std::move(onClosed)](PostcardEvent& ev) {
        // Without an avatar, or where avatars are not available, the chain ends here without a
        // second popup.
        if (!avatarId || !ev._avatars.IsAvatars() || !ev._avatars.IsSupportAvatars()) {
            ev.FinishRewardsStep(onClosed);
            return;
        }
        // The avatar callback holds the avatars controller by reference and not the event, so it
        // does its work even if the event is gone, but the controller must outlive the popup.
        const Core::SubControllerAvatars& avatars = ev._deps.Avatars;
        (void)ev._deps.Windows.OpenRewardAvatarPopup(
            ev.EventId(), EventScreen, *avatarId,
            [&avatars, id = *avatarId] { avatars.SetSpecialUserAvatar(id); },
            ev.WhileAlive([onClosed](PostcardEvent& shown) { shown.FinishRewardsStep(onClosed); }), true);
    });
    // An award alone is enough for the rewards popup. With only an avatar this is skipped and
    // afterRewards is called directly, which goes straight to the avatar popup.
    if (awardId || !rewards.empty()) {
        (void)_deps.Windows.OpenRewardPopup(EventId(), EventScreen, awardId, rewards, nullptr,
                                            std::move(afterRewards), true, 0);
        return;
    }
    afterRewards();
}

// Wraps a step for a callback that may come late. It holds _self weakly, so it does not prolong
// the event's life, and once _self is released the step is silently dropped. The double
// dereference goes from the shared pointer to the stored raw pointer and then to the event.
std::function<void()> PostcardEvent::WhileAlive(std::function<void(PostcardEvent&)> step) {
    return [alive = std::weak_ptr<PostcardEvent*>(_self), step = std::move(step)] {
        if (const auto self = alive.lock()) {
            step(**self);
        }
    };
}

void PostcardEvent::FinishRewardsStep(const std::function<void()>& onClosed) {
    // A complete event's finish handling runs again, now that its last
    // step was seen.
    if (_progress.IsComplete()) {
        _progress.CompleteCall();
    }
    if (onClosed) {
        onClosed();
    }
}

} // namespace Corvane::Tallyrun::Events::Postcard
