#include "app/game_scene/ExtraChallengeSceneViews.h"

#include "core/di/TypeKey.h"
#include "core/engine/RoutineManager.h"
#include "economy/views/extra_challenge/ExtraChallengeOfferPopup.h"
#include "engine/Routine.h"
#include "game_ui/window/GameWindowController.h"
#include "game_ui/window/GameWindowView.h"
#include "session/api/IGameUiLocker.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

Engine::Routine OfferWhenGameWindowOnTop(std::weak_ptr<ExtraChallengeSceneViews> weak,
                                         std::weak_ptr<Gameplay::IGameUiLocker> locker,
                                         std::function<bool()> isGameScene,
                                         ExtraChallenge::ExtraChallengePopupData data, std::function<void()> shown) {
    // The lock's source is the views object; it is compared, never read.
    const void* source = weak.lock().get();
    if (const auto lock = locker.lock()) {
        lock->Lock(source);
    }
    const auto unlock = [&locker, source] {
        if (const auto lock = locker.lock()) {
            lock->Unlock(source);
        }
    };
    co_yield Engine::WaitForSeconds{ExtraChallengeSceneViews::OfferDelaySeconds};
    while (true) {
        const auto self = weak.lock();
        if (!self || !isGameScene()) {
            unlock();
            co_return;
        }
        if (self->IsGameWindowOnTop()) {
            unlock();
            self->OpenOffer(data);
            if (shown) {
                shown();
            }
            co_return;
        }
        co_yield nullptr;
    }
}

} // namespace

ExtraChallengeSceneViews::ExtraChallengeSceneViews(Engine::Handle<VaneUI::WindowsManager> windows,
                                                   std::weak_ptr<Gameplay::IGameUiLocker> locker,
                                                   std::function<bool()> isGameScene)
    : _windows(std::move(windows)), _locker(std::move(locker)), _isGameScene(std::move(isGameScene)) {}

bool ExtraChallengeSceneViews::CanShowOffer() const {
    VaneUI::WindowsManager* windows = _windows.Get();
    return windows && windows->GetView(Core::TypeKey::Of<GameWindowView>()) != nullptr;
}

bool ExtraChallengeSceneViews::IsGameWindowOnTop() const {
    VaneUI::WindowsManager* windows = _windows.Get();
    return windows && dynamic_cast<GameWindowController*>(windows->GetTop().get()) != nullptr;
}

void ExtraChallengeSceneViews::ShowOfferWhenGameWindowOnTop(ExtraChallenge::ExtraChallengePopupData data,
                                                            std::function<void()> shown) {
    Utils::RoutineManager::Instance()->StartCor(
        OfferWhenGameWindowOnTop(weak_from_this(), _locker, _isGameScene, std::move(data), std::move(shown)));
}

void ExtraChallengeSceneViews::OpenOffer(const ExtraChallenge::ExtraChallengePopupData& data) {
    VaneUI::WindowsManager* windows = _windows.Get();
    if (!windows) {
        return;
    }
    const Engine::RectTransform* parentCounter = nullptr;
    if (data.UseParentCoinsCounter) {
        if (const auto game = std::dynamic_pointer_cast<GameWindowController>(windows->GetTop())) {
            if (GameWindowView* view = game->WindowView(); view && view->GetCoinsCounter()) {
                parentCounter = view->GetCoinsCounter()->gameObject()->rectTransform();
            }
        }
    }
    if (const auto popup = windows->Open<ExtraChallenge::ExtraChallengeOfferPopupController>(data, true)) {
        popup->PlaceCounterAt(parentCounter);
    }
}

// The other popups come with their own screens; until then the bet's
// controller asks and nothing opens.
void ExtraChallengeSceneViews::OpenCompletePopup(ExtraChallenge::ExtraChallengePopupData) {}

void ExtraChallengeSceneViews::OpenMissedPopup(ExtraChallenge::ExtraChallengePopupData) {}

void ExtraChallengeSceneViews::ScheduleRestartPopup(ExtraChallenge::ExtraChallengeRestartPopupData) {}

void ExtraChallengeSceneViews::RequestRestartAdvert(std::function<void(bool completed)> done) {
    if (done) {
        done(false);
    }
}

void ExtraChallengeSceneViews::RestartCurrentStage() {}

void ExtraChallengeSceneViews::OpenAsapCompletePopup(ExtraChallenge::ExtraChallengePopupData,
                                                     std::function<void()>) {}

} // namespace Corvane::Tallyrun::GameUi
