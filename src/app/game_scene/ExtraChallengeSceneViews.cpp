/*
 * Shows the coin bet's popups over the game window and carries out its stage restart. The offer
 * and the prize paid in play go through routines that poll each frame until the game window is on
 * top, then call back into OpenOffer or OpenAsapPopup; the complete and missed popups open at
 * once, and the restart popup goes through the popup queue. Routines and callbacks hold the views
 * object weakly and check the scene again after a wait, because the scene can unload in between.
 */
#include "app/game_scene/ExtraChallengeSceneViews.h"

#include "base/Exceptions.h"
#include "core/di/TypeKey.h"
#include "economy/ui/views/extra_challenge/ExtraChallengeCompletePopup.h"
#include "economy/ui/views/extra_challenge/ExtraChallengeMissedPopup.h"
#include "economy/ui/views/extra_challenge/ExtraChallengeOfferPopup.h"
#include "economy/ui/views/extra_challenge/ExtraChallengeRestartPopup.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/core/RoutineManager.h"
#include "engine/tween/Tweens.h"
#include "game_ui/board/view/BoardViewProvider.h"
#include "game_ui/window/GameWindowController.h"
#include "game_ui/window/GameWindowView.h"
#include "menus/kit/PopupQueue.h"
#include "session/api/IGameUiLocker.h"
#include "session/api/platform/IRewardedWrapper.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

// Waits for the game window and then opens the offer, with the board locked meanwhile. The lock is
// taken before the first pause, so the player cannot move during the delay either; both ways out
// of the loop release it.
Engine::Routine OfferWhenGameWindowOnTop(std::weak_ptr<ExtraChallengeSceneViews> weak,
                                         std::weak_ptr<Gameplay::IGameUiLocker> locker,
                                         ExtraChallenge::ExtraChallengePopupData data,
                                         std::function<void()> shown) {
    // The lock's source is the views object; it is compared, never read.
    const void* source = weak.lock().get();
    if (const auto lock = locker.lock()) {
        lock->Lock(source);
    }
    // Capturing the locker by reference is valid across the pauses because it is a parameter of
    // the coroutine and lives in its frame. The source is the pointer used for Lock, so the two
    // calls match.
    const auto unlock = [&locker, source] {
        if (const auto lock = locker.lock()) {
            lock->Unlock(source);
        }
    };
    co_yield Engine::WaitForSeconds{ExtraChallengeSceneViews::OfferDelaySeconds};
    while (true) {
        const auto self = weak.lock();
        // The views object or its scene is gone: nothing is opened and `shown` is not called, but
        // the lock is still released.
        if (!self || !self->IsGameScene()) {
            unlock();
            co_return;
        }
        // The lock goes before the popup opens, so it does not outlast the wait; `shown` is called
        // after the open call.
        if (self->IsGameWindowOnTop()) {
            unlock();
            self->OpenOffer(data);
            if (shown) {
                shown();
            }
            co_return;
        }
        // Some other window is on top; look again on the next pass of the routine.
        co_yield nullptr;
    }
}

// The prize paid in play: the popup waits for the field-cleared celebration
// and for any window over the game window to close; the game waits until the
// popup has closed and the game window has been on top for a moment. `done`
// runs at the end, however it ends.
Engine::Routine AsapWhenGameWindowOnTop(std::weak_ptr<ExtraChallengeSceneViews> weak,
                                        ExtraChallenge::ExtraChallengePopupData data,
                                        std::function<void()> shown, std::function<void()> done) {
    // Runs `done` from its destructor, which covers the early returns, the normal end and a
    // routine destroyed while it is paused. A plain call on the last line would miss all but the
    // normal end.
    struct Finally {
        std::function<void()> Run;
        ~Finally() {
            if (Run) {
                Run();
            }
        }
    } finally{std::move(done)};
    // Gives a strong pointer only while the scene is active and its windows exist, so one null
    // test after a pause covers all three conditions.
    const auto here = [&weak] {
        const auto self = weak.lock();
        return self && self->IsGameScene() && self->HasWindows() ? self : nullptr;
    };
    co_yield Engine::WaitForSeconds{ExtraChallengeSceneViews::AsapDelaySeconds};
    bool waited = false;
    while (true) {
        const auto self = here();
        if (!self) {
            co_return;
        }
        if (self->IsGameWindowOnTop()) {
            break;
        }
        // Remembers that another window was in the way. If the game window is free at 0.75 s the
        // popup opens at once; if it is covered until 2 s, the popup opens at about 2.5 s, after
        // the settling pause.
        waited = true;
        co_yield nullptr;
    }
    if (waited) {
        co_yield Engine::WaitForSeconds{ExtraChallengeSceneViews::AsapSettleSeconds};
    }
    // Checked anew because the settling pause may have outlived the scene.
    if (const auto self = here()) {
        self->OpenAsapPopup(data);
    } else {
        co_return;
    }
    if (shown) {
        shown();
    }
    // Gives up one turn after opening, so the loop below does not test the top window in the same
    // step that opened the popup.
    co_yield nullptr;
    while (true) {
        const auto self = here();
        if (!self) {
            co_return;
        }
        if (self->IsGameWindowOnTop()) {
            break;
        }
        co_yield nullptr;
    }
    // The last pause delays `done`: it runs when `finally` goes out of scope after this line.
    co_yield Engine::WaitForSeconds{ExtraChallengeSceneViews::AsapSettleSeconds};
}

} // namespace

ExtraChallengeSceneViews::ExtraChallengeSceneViews(Parts parts) : _parts(std::move(parts)) {
    if (!_parts.Routines) {
        throw Base::ArgumentNullException("Routines");
    }
}

bool ExtraChallengeSceneViews::CanShowOffer() const {
    VaneUI::WindowsManager* windows = _parts.Windows.Get();
    // Asks whether the manager has the game window's view, not whether that window is on top; the
    // waiting is left to the offer routine.
    return windows && windows->GetView(Core::TypeKey::Of<GameWindowView>()) != nullptr;
}

bool ExtraChallengeSceneViews::IsGameWindowOnTop() const {
    VaneUI::WindowsManager* windows = _parts.Windows.Get();
    return windows && dynamic_cast<GameWindowController*>(windows->GetTop().get()) != nullptr;
}

GameWindowView* ExtraChallengeSceneViews::TopGameWindowView() const {
    VaneUI::WindowsManager* windows = _parts.Windows.Get();
    // The view is returned as a plain pointer that keeps nothing alive, so use it at once and do
    // not store it.
    const auto game = windows ? std::dynamic_pointer_cast<GameWindowController>(windows->GetTop()) : nullptr;
    return game ? game->WindowView() : nullptr;
}

const Engine::RectTransform* ExtraChallengeSceneViews::TopGameWindowCounter() const {
    GameWindowView* view = TopGameWindowView();
    return view && view->GetCoinsCounter() ? view->GetCoinsCounter()->gameObject()->rectTransform() : nullptr;
}

void ExtraChallengeSceneViews::ShowOfferWhenGameWindowOnTop(ExtraChallenge::ExtraChallengePopupData data,
                                                            std::function<void()> shown) {
    // The board's lock is read now, for the game running at this moment. weak_from_this gives an
    // empty pointer if no shared_ptr owns this object, and the routine would then give up at its
    // first check.
    _parts.Routines->StartCor(OfferWhenGameWindowOnTop(weak_from_this(),
                                                       _parts.Board ? _parts.Board->UiLocker() : nullptr,
                                                       std::move(data), std::move(shown)));
}

void ExtraChallengeSceneViews::OpenOffer(const ExtraChallenge::ExtraChallengePopupData& data) {
    VaneUI::WindowsManager* windows = _parts.Windows.Get();
    if (!windows) {
        return;
    }
    // Read before Open: TopGameWindowCounter answers only while the game window is on top, and the
    // popup is about to cover it.
    const Engine::RectTransform* parentCounter =
        data.UseParentCoinsCounter ? TopGameWindowCounter() : nullptr;
    if (const auto popup = windows->Open<ExtraChallenge::ExtraChallengeOfferPopupController>(data, true)) {
        popup->PlaceCounterAt(parentCounter);
    }
}

void ExtraChallengeSceneViews::OpenCompletePopup(ExtraChallenge::ExtraChallengePopupData data) {
    if (VaneUI::WindowsManager* windows = _parts.Windows.Get()) {
        windows->Open<ExtraChallenge::ExtraChallengeCompletePopupController>(data, true);
    }
}

void ExtraChallengeSceneViews::OpenMissedPopup(ExtraChallenge::ExtraChallengePopupData data) {
    if (VaneUI::WindowsManager* windows = _parts.Windows.Get()) {
        windows->Open<ExtraChallenge::ExtraChallengeMissedPopupController>(data, true);
    }
}

void ExtraChallengeSceneViews::ScheduleRestartPopup(ExtraChallenge::ExtraChallengeRestartPopupData data) {
    VaneUI::WindowsManager* windows = _parts.Windows.Get();
    // The action may run after the scene has gone, so it keeps the handle and resolves it when it
    // runs instead of keeping the pointer read above.
    UI::PopupQueue::ScheduleAction(
        windows,
        [handle = _parts.Windows, data = std::move(data)] {
            if (VaneUI::WindowsManager* manager = handle.Get()) {
                manager->Open<ExtraChallenge::ExtraChallengeRestartPopupController>(data, true);
            }
        },
        {}, UI::PopupQueue::Priority::ExtraChallenge, Core::TypeKey::Of<GameWindowController>(), false);
}

void ExtraChallengeSceneViews::RequestRestartAdvert(std::function<void(bool completed)> done) {
    // Without an advert service the answer is an immediate false, given before this call returns.
    if (!_parts.Rewarded) {
        if (done) {
            done(false);
        }
        return;
    }
    // Both flags live on the heap because the state callback can run several times after this
    // function has returned, and its copies must share one answer.
    auto completed = std::make_shared<bool>(false);
    auto answered = std::make_shared<bool>(false);
    _parts.Rewarded->GetReward(RestartRewardKey, [weak = weak_from_this(), completed, answered,
                                                  done = std::move(done)](Platform::RewardedState state,
                                                                          std::int32_t, const std::string&,
                                                                          const std::string&) {
        switch (state) {
        case Platform::RewardedState::CompletedAd:
            *completed = true;
            break;
        case Platform::RewardedState::FinallyDone:
        case Platform::RewardedState::Error: {
            // One answer per request, however the flow ends.
            if (*answered) {
                break;
            }
            *answered = true;
            // The reward counts only while this scene and its windows are there.
            const auto self = weak.lock();
            const bool here = self && self->IsGameScene() && self->HasWindows();
            if (done) {
                // CompletedAd followed by FinallyDone answers true. CompletedAd followed by Error
                // answers false, and so does FinallyDone with no CompletedAd before it.
                done(*completed && here && state == Platform::RewardedState::FinallyDone);
            }
            break;
        }
        default:
            break;
        }
    });
}

void ExtraChallengeSceneViews::RestartCurrentStage() {
    VaneUI::WindowsManager* windows = _parts.Windows.Get();
    if (!windows || !IsGameScene()) {
        return;
    }
    const auto top = windows->GetTop();
    // Back closes whatever is on top, so the screen is identified first; another window there is
    // left open.
    if (top && top->ScreenId() == ExtraChallenge::ExtraChallengeRestartPopupController::ScreenID) {
        windows->Back();
    }
    // Without a cover there is nothing to fade, and the stage restarts within this call.
    Engine::CanvasGroup* cover = _parts.WhiteCover.Get();
    if (!cover) {
        if (_parts.RestartStage) {
            _parts.RestartStage();
        }
        return;
    }
    // Made active at alpha 0, so the cover starts out invisible. With 0.3 s of delay and 0.3 s of
    // fade the stage restarts about 0.6 s later, behind full white.
    cover->gameObject()->SetActive(true);
    cover->SetAlpha(0);
    Engine::Tweens::Alpha(cover, 1, CoverFadeSeconds)
        .SetDelay(CoverDelaySeconds)
        .OnComplete([weak = weak_from_this()] {
            // The scene may have been left during the fade; a restart then would act on a stage
            // nobody is playing.
            const auto self = weak.lock();
            if (self && self->IsGameScene() && self->_parts.RestartStage) {
                self->_parts.RestartStage();
            }
        });
}

void ExtraChallengeSceneViews::OpenAsapCompletePopup(ExtraChallenge::ExtraChallengePopupData data,
                                                     std::function<void()> shown,
                                                     std::function<void()> done) {
    // The counter comes back over the popup, at the prize's end value.
    if (GameWindowView* view = TopGameWindowView(); view && view->GetCoinsCounter()) {
        view->GetCoinsCounter()->gameObject()->SetActive(false);
    }
    _parts.Routines->StartCor(
        AsapWhenGameWindowOnTop(weak_from_this(), std::move(data), std::move(shown), std::move(done)));
}

void ExtraChallengeSceneViews::OpenAsapPopup(const ExtraChallenge::ExtraChallengePopupData& data) {
    VaneUI::WindowsManager* windows = _parts.Windows.Get();
    if (!windows) {
        return;
    }
    // View and counter are both taken before Open, since neither can be found through the top
    // window once the popup covers it.
    GameWindowView* game = TopGameWindowView();
    const Engine::RectTransform* parentCounter = TopGameWindowCounter();
    if (const auto popup = windows->Open<ExtraChallenge::ExtraChallengeCompletePopupController>(data, true)) {
        popup->PlaceCounterAt(parentCounter);
    }
    // Outside the popup test on purpose: the counter hidden by OpenAsapCompletePopup comes back
    // even if Open returned no popup.
    if (game && game->GetCoinsCounter()) {
        game->GetCoinsCounter()->gameObject()->SetActive(true);
    }
}

} // namespace Corvane::Tallyrun::GameUi
