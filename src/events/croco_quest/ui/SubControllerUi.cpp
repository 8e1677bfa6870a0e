#include "events/croco_quest/ui/SubControllerUi.h"

#include "base/Format.h"
#include "core/runtime/CTime.h"
#include "core/log/Logging.h"
#include "events/croco_quest/controller/CrocoQuestController.h"
#include "events/croco_quest/event/CrocoQuestEvent.h"
#include "events/croco_quest/ui/CrocoQuestEventScreenVc.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

namespace {

constexpr std::uint32_t EventType = 106;

} // namespace

std::string SubControllerUi::Text(std::uint32_t eventId, const char* key, bool withFix) const {
    Core::SubControllerLocalization* texts = _controller ? _controller->Services().Localization : nullptr;
    return texts ? texts->GetTranslation(key, EventType, eventId, withFix, false).value_or("") : std::string();
}

std::optional<std::string> SubControllerUi::GetEventTitle(std::uint32_t eventId) {
    const auto ev = _controller ? _controller->Processor().GetEvent(eventId) : nullptr;
    if (!ev || !ev->IsCanShowFullUi()) {
        return std::nullopt;
    }
    return Text(eventId, "um_croco_title", true);
}

bool SubControllerUi::OpenEventScreen(std::uint32_t eventId, const std::string& placement) {
    const auto ev = _controller ? _controller->Processor().GetEvent(eventId) : nullptr;
    return ev && TryOpenEventScreen(*ev, false, placement);
}

bool SubControllerUi::TryOpenEventScreen(CrocoQuestEvent& ev, bool fromWinScreen, const std::string& placement) {
    if (ev.ScreenRefusal()) {
        return false;
    }
    const CrocoQuestEventMetaData& meta = ev.MetaData();
    if (meta.GeneralStateEnum() == CrocoQuestGeneralState::Finished &&
        meta.FinishReasonEnum() != CrocoQuestFinishReason::Complete) {
        return false;
    }
    if (Core::SubControllerUi* ui = _controller->Services().Ui) {
        ui->SetCurrent(EventType, ev.EventId());
    }
    _isOpenFromWinScreen = fromWinScreen;
    if (!ev.IsCanShowFullUi()) {
        Log::Write(Log::LogType::Log, "croco quest: event " + std::to_string(ev.EventId()) +
                                          " is not ready for its screen (its packages are still on their way)");
        return false;
    }
    return OpenEventScreenInternal(ev, placement);
}

bool SubControllerUi::OpenEventScreenInternal(CrocoQuestEvent& ev, const std::string& placement) {
    Core::SubControllerUi* ui = _controller->Services().Ui;
    VaneUI::IWindowsManager* windows = ui ? ui->GetWindowsManager() : nullptr;
    if (!windows) {
        return false;
    }
    const std::uint32_t eventId = ev.EventId();
    CrocoQuestEventScreenSettings settings;
    settings.EventId = eventId;
    settings.Placement = placement;
    settings.Title = Text(eventId, "um_croco_title", true);
    settings.PlayText = Text(eventId, "um_croco_play", true);
    try {
        settings.Progress = Base::Format(Text(eventId, "um_croco_progress_mask", false), ev.Progress().LevelsFinished(),
                                         ev.Progress().LevelsTotal());
    } catch (const std::exception&) {
        settings.Progress.clear();
    }
    const auto finish = Core::Records::DateTimeExt::FromUnixTimestamp(ev.FinishDate());
    if (ev.IsActive() && Corvane::Core::CTime::Now() < finish) {
        settings.Finish = finish;
    }
    settings.Texts = _controller->Services().Localization;
    CrocoQuestController* controller = _controller;
    settings.OnPlay = [controller, eventId] {
        if (const auto found = controller->Processor().GetEvent(eventId)) {
            found->RequestStartLevel();
        }
    };
    return windows->Open<CrocoQuestEventScreenVc>(settings, false) != nullptr;
}

void SubControllerUi::CloseEventScreen() {
    Core::SubControllerUi* ui = _controller ? _controller->Services().Ui : nullptr;
    if (VaneUI::IWindowsManager* windows = ui ? ui->GetWindowsManager() : nullptr) {
        windows->Close(Corvane::Core::TypeKey::Of<CrocoQuestEventScreenVc>(), true);
    }
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
