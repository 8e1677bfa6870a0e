#include "app/context/DailyChallengeShell.h"

#include "app/context/ProjectServices.h"
#include "app/scenes/IMenuSceneWindows.h"
#include "app/screens/ActionSheetWindowController.h"
#include "core/di/ProjectContext.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "daily_challenge/content/cache/DailyChallengeCacheManager.h"
#include "daily_challenge/core/DailyChallengeDataController.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/game/DailyChallengeWrapper.h"
#include "daily_challenge/ui/DailyChallengeVanePopupData.h"
#include "menus/main_menu/MainMenuWindowController.h"
#include "platform/api/IVaneZendesk.h"
#include "session/api/l10n/IPlaybackController.h"
#include "ui/elements/popups/VanePopupController.h"
#include "ui/runtime/SceneHelper.h"
#include "ui/windows/WindowsManager.h"

#include <utility>

// The screens the daily challenge's sender opens, and the command line's day.
namespace Corvane::Tallyrun {

namespace {

namespace DC = DailyChallenge;

// The something-went-wrong popup, in the menu scene only: its first button
// closes it, its second opens the help centre.
void ShowSomethingWrong(std::shared_ptr<Platform::IVaneZendesk> supportDesk) {
    VaneUI::IWindowsManager* windows = DailyChallengeMenuWindows();
    if (!windows) {
        return;
    }
    DC::DailyChallengeVanePopupData data = DC::DailyChallengeVanePopupDataProvider::GetSmthWrongPopupData();
    const auto click = [] {
        if (const auto sounds = FindService<Sound::IPlaybackController>()) {
            sounds->PlaySound("UIMainButtonsPressed", 0);
        }
    };
    data.Button1Data.ButtonClick = [click] {
        click();
        if (VaneUI::IWindowsManager* open = DailyChallengeMenuWindows()) {
            open->Close<UiElements::VanePopupController>(true);
        }
    };
    if (data.Button2Data) {
        data.Button2Data->ButtonClick = [click, supportDesk] {
            click();
            if (supportDesk) {
                supportDesk->ShowHelpCenter(0);
            }
        };
    }
    windows->Open<UiElements::VanePopupController>(static_cast<const UiElements::VanePopupData&>(data), true);
}

// The day is asked for as the calendar would, once, when the main menu
// first opens and the day's pack is in place: a first start puts the
// shipped packs in the cache over its first frames, with no event of its
// own, so the day's pack is looked for once a frame, for a few seconds at
// most (then the start reports the missing pack as any start would).
class DayStartAtMainMenu : public std::enable_shared_from_this<DayStartAtMainMenu> {
public:
    DayStartAtMainMenu(Core::DateTime day, std::shared_ptr<DC::DailyChallengeWrapper> module)
        : _day(day), _module(std::move(module)) {
        _menuOpened = VaneUI::WindowsManager::OpenWindowStatic().Subscribe(
            [this](const VaneUI::WindowControllerPtr& window, VaneUI::IWindowsManager&) {
                if (dynamic_cast<const Menus::MainMenuWindowController*>(window.get())) {
                    _menuOpened.Reset();
                    NextFrame(std::make_shared<int>(0));
                }
            });
    }

private:
    static constexpr int FramesToWait = 300;

    // Out of the window's opening, and again each frame while the pack is missing.
    void NextFrame(std::shared_ptr<int> frames) {
        Core::GamehostMainThreadDispatcher::EnqueueNextDrain([self = weak_from_this(), module = _module,
                                                              day = _day, frames] {
            const auto wrapper = module.lock();
            if (!wrapper) {
                return;
            }
            DC::DailyChallengeController& root = *wrapper->Controller();
            const auto file = root.DataController()->GetFileByDateWithRepeatableReplacement(day);
            if ((!file || !root.CacheManager()->IsFileAndDataExists(&*file)) && ++*frames < FramesToWait) {
                if (const auto start = self.lock()) {
                    start->NextFrame(frames);
                }
                return;
            }
            // As the calendar and the banner do: the result screens report this day.
            root.LastRequestedLevelDate = day;
            wrapper->AppStateSender()->RequestLevelStart(day, root.GetProgressForDay(day),
                                                         DC::PlayClickSource::calendar, false);
        });
    }

    Core::DateTime _day;
    std::weak_ptr<DC::DailyChallengeWrapper> _module;
    Base::Subscription _menuOpened;
};

} // namespace

VaneUI::IWindowsManager* DailyChallengeMenuWindows() {
    if (!SceneHelper::IsMenuScene()) {
        return nullptr;
    }
    const auto windows = Core::DI::ProjectContext::TryGetInstance<IMenuSceneWindows>();
    return windows ? windows->WindowsManager() : nullptr;
}

void AddDailyChallengeScreens(DailyChallenge::DailyChallengeAppStateSenderServices& services,
                              std::shared_ptr<Platform::IVaneZendesk> supportDesk) {
    // The calendar, whose play button anchors the sheet, comes with the
    // daily challenge's screens; until then the sheet slides up.
    services.OpenActionSheet = [](std::function<void()> restart, std::function<void()> resume) {
        if (VaneUI::IWindowsManager* windows = DailyChallengeMenuWindows()) {
            ActionSheetWindowController::Open(*windows, nullptr, std::move(resume), std::move(restart));
        }
    };
    services.ShowSomethingWrongPopup = [desk = std::move(supportDesk)] { ShowSomethingWrong(desk); };
}

Base::Subscription StartDayAtMainMenu(Core::DateTime day,
                                      std::shared_ptr<DailyChallenge::DailyChallengeWrapper> module) {
    auto start = std::make_shared<DayStartAtMainMenu>(day, std::move(module));
    return Base::Subscription([start]() mutable { start.reset(); });
}

} // namespace Corvane::Tallyrun
