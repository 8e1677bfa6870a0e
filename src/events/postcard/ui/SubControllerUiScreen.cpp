// The event screen's stand-in and what it does: the current postcard's
// cells, the level start, the unwatched step's rewards and the way back.
#include "events/postcard/ui/SubControllerUi.h"

#include "core/runtime/CTime.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/postcard/analytics/PostcardAnalytics.h"
#include "events/postcard/controller/PostcardController.h"
#include "events/postcard/ui/PostcardPlaceholderScreenVc.h"
#include "ui/windows/IWindowsManager.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Postcard {

namespace {

// The current postcard's cells; the last postcard's once all are done.
std::vector<PostcardPlaceholderScreenData::Cell> CurrentCells(PostcardEvent& ev) {
    PostcardEventProgressController& progress = ev.ProgressRules();
    const std::uint32_t stages = ev.StagesCount();
    if (stages == 0) {
        return {};
    }
    const std::uint32_t stage = std::min(progress.CurrentStageIndex(), stages - 1);
    std::vector<PostcardPlaceholderScreenData::Cell> cells;
    for (const PostcardLevelProgressData& level : progress.GetStageLevelProgressDatas(stage)) {
        cells.push_back({level.GlobalLevelIndex, level.StageIndex, level.LocalLevelIndex,
                         level.State() == PostcardLevelState::Complete});
    }
    return cells;
}

} // namespace

bool SubControllerUi::OpenEventScreenInternal(PostcardEvent& ev, const std::string& placement) {
    VaneUI::IWindowsManager* windows = Windows();
    if (!windows || !ev.Bundle() || ev.Bundle()->EventScreenSettingsPath.empty()) {
        return false;
    }
    const std::uint32_t eventId = ev.EventId();
    PostcardPlaceholderScreenData data;
    data.EventId = eventId;
    data.Title = Text(eventId, "um_postcard_title");
    const auto finish = Core::Records::DateTimeExt::FromUnixTimestamp(ev.FinishDate());
    if (ev.GeneralState() == PostcardGeneralState::Active && Corvane::Core::CTime::Now() < finish) {
        data.FinishTime = finish;
    }
    data.Texts = _controller->FrameworkTexts();
    data.Cells = CurrentCells(ev);
    PostcardController* controller = _controller;
    const auto found = [controller, eventId] { return controller->Processor().GetEvent(eventId); };
    data.OnPlay = [found, click = SoundClick()](const PostcardPlaceholderScreenData::Cell& cell) {
        click();
        if (const auto shown = found()) {
            shown->RequestStartLevel(cell.GlobalIndex, cell.StageIndex, cell.LocalIndex);
        }
    };
    data.OnShown = [this, found, placement] {
        const auto shown = found();
        if (!shown) {
            return;
        }
        shown->States().SetOpenState(true);
        shown->Onboarding().OpenEventScreen();
        PostcardAnalytics::OnScreenShow(*shown, PostcardAnalytics::ScreenType::ge_screen, placement);
        if (!shown->MetaRecord()->HasFlag(PostcardEventFlags::ScreenShown)) {
            shown->MetaRecord()->SetFlag(PostcardEventFlags::ScreenShown);
            _controller->CommonData().SaveCommon();
        }
        if (shown->ProgressRules().ProgressHasUnwatchedStep()) {
            // After the last popup of a last chance or a time-out the
            // screen has nothing left to play.
            shown->ShowRewardsPopup([this, found] {
                const auto after = found();
                if (after && (after->ProgressRules().IsLastChance() ||
                              after->MetaRecord()->FinishReasonEnum() == PostcardFinishReason::Timeout)) {
                    OpenStartScreen();
                }
            });
        }
    };
    data.OnBack = [this, click = SoundClick()](bool nothingBehind) {
        click();
        if (_isOpenFromWinScreen) {
            if (Core::SubControllerUi* ui = _controller->CoreUi()) {
                ui->ReturnToWinScreen();
            }
        } else if (nothingBehind) {
            OpenStartScreen();
        }
    };
    data.OnUnload = [found] {
        if (const auto shown = found()) {
            shown->States().SetOpenState(false);
        }
    };
    return windows->Open<PostcardPlaceholderScreenVc>(data, false) != nullptr;
}

} // namespace Corvane::Tallyrun::Events::Postcard
