#include "events/croco_quest/ui/SubControllerUi.h"

#include "base/EnumNames.h"
#include "base/Format.h"
#include "core/runtime/CTime.h"
#include "core/log/Logging.h"
#include "engine/GameObject.h"
#include "events/croco_quest/analytics/CrocoQuestAnalytics.h"
#include "events/croco_quest/controller/CrocoQuestController.h"
#include "events/croco_quest/event/CrocoQuestEvent.h"
#include "events/croco_quest/ui/CrocoQuestEventScreenOpener.h"
#include "events/croco_quest/ui/CrocoQuestEventScreenVc.h"
#include "events/croco_quest/ui/CrocoQuestFinishPopupContent.h"
#include "events/croco_quest/ui/CrocoQuestPausePopupVc.h"
#include "events/croco_quest/ui/CrocoQuestPopupTemplates.h"
#include "events/croco_quest/ui/CrocoQuestRewardPagesTemplate.h"
#include "events/croco_quest/ui/CrocoQuestWelcomePopupVc.h"
#include "events/framework/common/CommonEventSoundsController.h"
#include "events/framework/ui/popups/CommonFinishPopupSettings.h"
#include "events/framework/ui/popups/CommonFinishPopupVc.h"
#include "events/framework/ui/popups/CommonRewardPopupVc.h"
#include "events/framework/ui/popups/CommonTutorialPopupSettings.h"
#include "events/framework/api/EventActionSheetData.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/themes/CommonEventThemesController.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "ui/windows/IWindowsManager.h"

#include <algorithm>
#include <tuple>

namespace Corvane::Tallyrun::Events::CrocoQuest {

namespace {

constexpr std::uint32_t EventType = 106;

using Rgba = EventWinScreenData::Rgba;

template <class Data>
struct ThemeColour {
    const char* Key;
    // Names it in the report of missing colours.
    const char* ShortName;
    Rgba Data::*Field;
};

const ThemeColour<EventWinScreenData> WinScreenColours[] = {
    {"um_ev_croco_winscreen_gradient_top", "gradient_top", &EventWinScreenData::GradientTop},
    {"um_ev_croco_winscreen_gradient_center", "gradient_center", &EventWinScreenData::GradientCenter},
    {"um_ev_croco_winscreen_gradient_bottom", "gradient_bottom", &EventWinScreenData::GradientBottom},
    {"um_ev_croco_winscreen_overlay_top", "overlay_top", &EventWinScreenData::OverlayTop},
    {"um_ev_croco_winscreen_overlay_bottom", "overlay_bottom", &EventWinScreenData::OverlayBottom},
    {"um_ev_croco_winscreen_shadow", "shadow", &EventWinScreenData::Shadow},
    {"um_ev_croco_winscreen_button", "button_fill", &EventWinScreenData::ButtonFill},
};

const ThemeColour<Core::EventActionSheetData> ActionSheetColours[] = {
    {"um_ev_croco_action_sheet_text", "text_default", &Core::EventActionSheetData::TextDefault},
    {"um_ev_croco_action_sheet_text_disabled", "text_disabled", &Core::EventActionSheetData::TextDisabled},
    {"um_ev_croco_action_sheet_background", "sheet_bg", &Core::EventActionSheetData::SheetBackground},
    {"um_ev_croco_action_sheet_pressed", "bg_pressed", &Core::EventActionSheetData::BackgroundPressed},
    {"um_ev_croco_action_sheet_separator", "separator", &Core::EventActionSheetData::Separator},
};

// Every colour of the table from the event's own theme; the missing ones
// are reported together ("<what>. has no values for: a,b") and give none.
template <class Data, std::size_t N>
std::optional<Data> ReadColours(const CrocoQuestController& controller, const CrocoQuestEvent& ev,
                                const ThemeColour<Data> (&colours)[N], const char* what,
                                void (*report)(const ICrocoEventParts&, std::string_view)) {
    const Core::CommonEventThemesController* themes = controller.Services().Themes;
    Data data;
    std::string missing;
    for (const ThemeColour<Data>& colour : colours) {
        const auto found = themes ? themes->GetColor(ev.EventId(), colour.Key, false, false) : std::nullopt;
        if (found) {
            data.*colour.Field = Rgba{found->r, found->g, found->b, found->a};
        } else {
            missing += (missing.empty() ? "" : ",") + std::string(colour.ShortName);
        }
    }
    if (!missing.empty()) {
        report(ev, std::string(what) + ". has no values for: " + missing);
        return std::nullopt;
    }
    return data;
}

} // namespace

std::shared_ptr<CrocoQuestEvent> SubControllerUi::ShownEvent(std::uint32_t eventId) const {
    auto ev = _controller ? _controller->Processor().GetEvent(eventId) : nullptr;
    return ev && !ev->IsTerminated() && ev->IsCanShowFullUi() ? ev : nullptr;
}

std::optional<EventWinScreenData> SubControllerUi::GetWinScreenData(std::uint32_t eventId) {
    const auto ev = ShownEvent(eventId);
    if (!ev || !ev->UsesSequence()) {
        return std::nullopt;
    }
    return ReadColours(*_controller, *ev, WinScreenColours, "win screen", &CrocoQuestAnalytics::WinScreenDataError);
}

std::shared_ptr<const Core::EventActionSheetData> SubControllerUi::GetActionSheetData(std::uint32_t eventId) {
    const auto ev = ShownEvent(eventId);
    if (!ev || !ev->Bundle() || !ev->Bundle()->UseCustomActionSheet) {
        return nullptr;
    }
    auto data = ReadColours(*_controller, *ev, ActionSheetColours, "action sheet",
                            &CrocoQuestAnalytics::ActionSheetDataError);
    return data ? std::make_shared<const Core::EventActionSheetData>(*data) : nullptr;
}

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
    return Opener(ev).TryOpen(
        [this](CrocoQuestEvent& shown, const std::string& where) { return OpenEventScreenInternal(shown, where); },
        [this](CrocoQuestEvent& shown, std::function<void()> onClosedManually) {
            Core::SubControllerUi* ui = _controller->Services().Ui;
            return ui && ui->ShowLoadingScreen(
                             [click = SoundClick(), onClosedManually = std::move(onClosedManually)] {
                                 click();
                                 if (onClosedManually) {
                                     onClosedManually();
                                 }
                             },
                             shown.AnalyticsMeta());
        },
        [this](CrocoQuestEvent& shown, Core::Analytics::EventsAlertPopupType type, std::function<void()> first,
               std::function<void()> second, const std::string& where, bool useBack) {
            Core::SubControllerUi* ui = _controller->Services().Ui;
            const auto [overrideSorting, sortingIndex] = Sorting();
            const auto clicked = [click = SoundClick()](std::function<void()> button) {
                return [click, button = std::move(button)] {
                    click();
                    if (button) {
                        button();
                    }
                };
            };
            return ui && ui->ShowAlertPopup(
                             type, clicked(std::move(first)), clicked(std::move(second)),
                             Base::ParseEnum<Core::Analytics::OpenPlacement>(where).value_or(
                                 Core::Analytics::OpenPlacement::ge_screen),
                             shown.AnalyticsMeta(), shown.Segment(), {}, overrideSorting, sortingIndex + 1, useBack);
        },
        [this] {
            if (Core::SubControllerUi* ui = _controller->Services().Ui) {
                ui->OpenStartScreen();
            }
        },
        placement);
}

CrocoQuestEventScreenOpener& SubControllerUi::Opener(CrocoQuestEvent& ev) {
    // Openers of events gone for good go, unless one still waits.
    std::erase_if(_openers, [](const auto& entry) {
        return entry.second->Opener.Ev().IsTerminated() && !entry.second->Opener.IsWaitOnLoadingScreen();
    });
    auto& held = _openers[ev.EventId()];
    if (!held || &held->Opener.Ev() != &ev) {
        held = std::make_unique<HeldOpener>(_controller->Processor().GetEvent(ev.EventId()));
        held->Terminated = ev.EventTerminated().Subscribe([opener = &held->Opener] { opener->OnTerminated(); });
    }
    return held->Opener;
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
    std::tie(settings.IsOverrideSorting, settings.SortingIndex) = Sorting();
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

namespace Corvane::Tallyrun::Events::CrocoQuest {

namespace {

constexpr const char* StartScreenPlacement = "g_startscreen";

} // namespace

VaneUI::IWindowsManager* SubControllerUi::Windows() const {
    Core::SubControllerUi* ui = _controller ? _controller->Services().Ui : nullptr;
    return ui ? ui->GetWindowsManager() : nullptr;
}

std::pair<bool, int> SubControllerUi::Sorting() const {
    Core::SubControllerUi* ui = _controller ? _controller->Services().Ui : nullptr;
    return ui ? ui->GetOverrideSettings() : std::pair<bool, int>{false, 0};
}

std::function<void()> SubControllerUi::SoundClick() const {
    const Core::CommonEventSoundsControllerSimple* sounds = _controller ? _controller->Services().Sounds : nullptr;
    return [sounds] {
        if (sounds) {
            sounds->SoundClick();
        }
    };
}

bool SubControllerUi::WithAnimation(bool animated, const std::function<bool()>& open) const {
    Core::SubControllerUi* ui = _controller->Services().Ui;
    if (!animated && ui) {
        ui->SetOffIsAnimatedOnce();
    }
    const bool opened = open();
    if (!animated && ui) {
        ui->ResetIsAnimatedOnce();
    }
    return opened;
}

bool SubControllerUi::TryShowPopup(std::function<void()> onPopupClosed) {
    if (!_controller || _controller->Processor().Events().empty()) {
        return false;
    }
    auto events = _controller->Processor().Events();
    std::ranges::stable_sort(events, {}, [](const auto& ev) { return ev ? ev->MetaData().StartDate : 0U; });
    for (const auto& ev : events) {
        if (ev && (TryShowWelcomePopup(*ev, onPopupClosed) || TryShowFinishPopup(*ev, onPopupClosed))) {
            return true;
        }
    }
    return false;
}

bool SubControllerUi::TryShowWelcomePopup(CrocoQuestEvent& ev, const std::function<void()>& onPopupClosed) {
    SubControllerCommonData& common = _controller->CommonData();
    if (!ev.IsActive() || !ev.IsCanShowFullUi() || ev.IsTerminated() ||
        common.HasFlag(CrocoQuestCommonFlags::WelcomePopupShown)) {
        return false;
    }
    if (ev.MetaData().HasFlag(CrocoQuestEventFlags::ScreenShown)) {
        // The player found the event without it.
        common.SetFlag(CrocoQuestCommonFlags::WelcomePopupShown);
        common.SaveCommon();
        return false;
    }
    const std::uint32_t eventId = ev.EventId();
    CrocoQuestController* controller = _controller;
    return OpenWelcomePopup(
        ev, StartScreenPlacement,
        [controller] {
            controller->CommonData().SetFlag(CrocoQuestCommonFlags::WelcomePopupShown);
            controller->CommonData().SaveCommon();
        },
        [this, controller, eventId] {
            const auto found = controller->Processor().GetEvent(eventId);
            if (!found || found->IsTerminated() || found->GeneralState() == CrocoQuestGeneralState::Finished ||
                !TryOpenEventScreen(*found, false, "g_event_welcome")) {
                CloseWelcomePopup();
            }
        },
        [this] { CloseWelcomePopup(); }, onPopupClosed, true);
}

bool SubControllerUi::TryShowFinishPopup(CrocoQuestEvent& ev, const std::function<void()>& onPopupClosed) {
    if (ev.GeneralState() != CrocoQuestGeneralState::Finished || !ev.IsCanShowFullUi() || ev.IsTerminated() ||
        ev.MetaData().HasFlag(CrocoQuestEventFlags::FinishPopupShown)) {
        return false;
    }
    const std::uint32_t eventId = ev.EventId();
    CrocoQuestController* controller = _controller;
    const auto states = [controller, eventId](auto step) {
        if (const auto found = controller->Processor().GetEvent(eventId)) {
            step(found->States());
        }
    };
    auto onOpen = [states] {
        states([](CrocoQuestEventStateController& s) { s.OnFinishPopupOpenFromStartScreen(); });
    };
    auto onClosed = [states, onPopupClosed] {
        states([](CrocoQuestEventStateController& s) { s.OnFinishPopupClosedFromStartScreen(); });
        if (onPopupClosed) {
            onPopupClosed();
        }
    };
    if (ev.MetaData().FinishReasonEnum() == CrocoQuestFinishReason::Complete) {
        return OpenRewardPopup(ev, std::move(onOpen), std::move(onClosed), true);
    }
    return OpenFinishPopupLose(ev, StartScreenPlacement, std::move(onOpen), std::move(onClosed), true);
}

bool SubControllerUi::TryShowPopupOnWinScreen(std::function<void()> onPopupClosed) {
    if (!_controller) {
        return false;
    }
    for (const auto& ev : _controller->Processor().Events()) {
        if (!ev || ev->GeneralState() != CrocoQuestGeneralState::Finished ||
            ev->MetaData().FinishReasonEnum() != CrocoQuestFinishReason::Complete || !ev->IsCanShowFullUi() ||
            ev->MetaData().HasFlag(CrocoQuestEventFlags::FinishPopupShown) || ev->IsTerminated() ||
            ev->UsesSequence()) {
            continue;
        }
        CrocoQuestController* controller = _controller;
        const std::uint32_t eventId = ev->EventId();
        const auto states = [controller, eventId](auto step) {
            if (const auto found = controller->Processor().GetEvent(eventId)) {
                step(found->States());
            }
        };
        if (OpenRewardPopup(
                *ev,
                [states] { states([](CrocoQuestEventStateController& s) { s.OnFinishPopupOpenFromWinScreen(); }); },
                [states, onPopupClosed] {
                    states([](CrocoQuestEventStateController& s) { s.OnFinishPopupClosedFromWinScreen(); });
                    if (onPopupClosed) {
                        onPopupClosed();
                    }
                },
                true)) {
            return true;
        }
    }
    return false;
}

bool SubControllerUi::OpenRewardPopup(CrocoQuestEvent& ev, std::function<void()> onOpen,
                                      std::function<void()> onClosed, bool animated) {
    std::vector<Core::EventsReward> rewards;
    for (const CrocoQuestEventBalanceReward& reward : ev.Progress().GetRewards()) {
        rewards.push_back({static_cast<Core::EventsRewardType>(reward.RewardType), reward.Amount, {}});
    }
    return OpenRewardPopup(ev, rewards, std::move(onOpen), std::move(onClosed), animated, 0);
}

bool SubControllerUi::OpenRewardPopup(CrocoQuestEvent& ev, const std::vector<Core::EventsReward>& rewards,
                                      std::function<void()> onOpen, std::function<void()> onClosed, bool animated,
                                      int startIndex) {
    VaneUI::IWindowsManager* windows = Windows();
    if (!windows || !ev.IsCanShowFullUi() || !ev.Bundle() || ev.Bundle()->RewardsPath.empty()) {
        return false;
    }
    if (!_rewardPages.IsSet()) {
        _rewardPages = Engine::TemplateReference::ByName(RewardPagesTemplateName);
    }
    const auto& awards = ev.Config().Awards;
    const std::uint32_t awardId = awards.empty() ? 0 : awards.front().AwardId;
    const auto pages = RewardPagesOf(_rewardPages.Prototype(Engine::TemplateTarget{}))
                           .Build(rewards, awardId, [](std::uint32_t amount) { return "+" + std::to_string(amount); });
    if (pages.Pages.empty()) {
        return false;
    }
    const std::uint32_t eventId = ev.EventId();
    const auto [overrideSorting, sortingIndex] = Sorting();
    Core::SubControllerLocalization* texts = _controller->Services().Localization;
    Core::CommonRewardPopupSettings settings;
    settings.ScreenId = "croco_quest_finish_win";
    settings.LocalizedTitle = Text(eventId, "um_croco_finish_win_title", true);
    settings.LocalizedButtonNext = Text(eventId, "um_croco_continue", true);
    settings.LocalizedButtonDone = Text(eventId, "um_croco_ok", true);
    settings.PagesTemplates = pages.Pages;
    settings.SpecificPagesObjects = pages.Objects;
    settings.OnOpen = std::move(onOpen);
    settings.OnClosed = std::move(onClosed);
    settings.SoundClick = SoundClick();
    settings.Translator = [texts, eventId](const std::string& key) {
        const std::string text =
            texts ? texts->GetTranslation(key, EventType, eventId, true, false).value_or("") : std::string();
        return std::pair{text, texts && texts->IsArabic()};
    };
    settings.AnalyticsEventMeta = ev.AnalyticsMeta();
    settings.Segment = ev.Segment();
    settings.StartIndex = startIndex;
    settings.IsOverrideSorting = overrideSorting;
    settings.SortingIndex = sortingIndex + 1;
    // The window manager's answer: a refused popup never closes, and a
    // caller waiting for its close would wait for ever.
    return WithAnimation(animated, [&] {
        return windows->Open<Core::CommonRewardPopupVc, Core::CommonRewardPopupSettings>(settings, true) != nullptr;
    });
}

bool SubControllerUi::OpenPausePopup(CrocoQuestEvent& ev, const std::string& placement, std::function<void()> onOpen,
                                     std::function<void()> onClosed, bool animated) {
    VaneUI::IWindowsManager* windows = Windows();
    if (!windows || !ev.IsCanShowFullUi() || !ev.Bundle() || ev.Bundle()->ScreenSettingsPath.empty()) {
        return false;
    }
    _controller->Services().Ui->SetCurrent(EventType, ev.EventId());
    const auto [overrideSorting, sortingIndex] = Sorting();
    const std::uint32_t eventId = ev.EventId();
    CrocoQuestController* controller = _controller;
    const auto markOpen = [controller, eventId](bool isOpen) {
        if (const auto found = controller->Processor().GetEvent(eventId)) {
            found->States().SetOpenStatePause(isOpen);
        }
    };
    CrocoQuestPausePopupSettings settings;
    settings.Ev = _controller->Processor().GetEvent(eventId);
    settings.Placement = placement;
    settings.OnShown = [markOpen, onOpen = std::move(onOpen)] {
        markOpen(true);
        if (onOpen) {
            onOpen();
        }
    };
    settings.OnClosed = [markOpen, onClosed = std::move(onClosed)] {
        markOpen(false);
        if (onClosed) {
            onClosed();
        }
    };
    settings.IsOverrideOrder = overrideSorting;
    settings.SortingIndex = sortingIndex + 1;
    settings.Texts = _controller->Services().Localization;
    settings.SoundClick = SoundClick();
    return WithAnimation(animated, [&] { return windows->Open<CrocoQuestPausePopupVc>(settings, true) != nullptr; });
}

bool SubControllerUi::OpenWelcomePopup(CrocoQuestEvent& ev, const std::string& placement,
                                       std::function<void()> onOpen, std::function<void()> onToEvent,
                                       std::function<void()> onContinue, std::function<void()> onClosed,
                                       bool animated) {
    VaneUI::IWindowsManager* windows = Windows();
    if (!windows || !ev.Bundle() || ev.Bundle()->WelcomePopupContent.empty()) {
        return false;
    }
    _controller->Services().Ui->SetCurrent(EventType, ev.EventId());
    const auto [overrideSorting, sortingIndex] = Sorting();
    CrocoQuestWelcomePopupSettings settings;
    settings.Ev = _controller->Processor().GetEvent(ev.EventId());
    settings.OnOpen = std::move(onOpen);
    settings.OnToEventButtonClick = std::move(onToEvent);
    settings.OnContinueButtonClick = std::move(onContinue);
    settings.OnClosed = std::move(onClosed);
    settings.SoundClick = SoundClick();
    settings.IsOverrideSorting = overrideSorting;
    settings.SortingIndex = sortingIndex + 1;
    settings.FinishDateTime = Core::Records::DateTimeExt::FromUnixTimestamp(ev.FinishDate());
    settings.OpenPlacement = placement;
    settings.Texts = _controller->Services().Localization;
    return WithAnimation(animated,
                         [&] { return windows->Open<CrocoQuestWelcomePopupVc>(settings, true) != nullptr; });
}

bool SubControllerUi::OpenFinishPopupLose(CrocoQuestEvent& ev, const std::string& placement,
                                          std::function<void()> onOpen, std::function<void()> onClosed,
                                          bool animated) {
    VaneUI::IWindowsManager* windows = Windows();
    if (!windows || !ev.IsCanShowFullUi() || !ev.Bundle() || ev.Bundle()->FinishContentLosePath.empty()) {
        return false;
    }
    const std::uint32_t eventId = ev.EventId();
    const auto [overrideSorting, sortingIndex] = Sorting();
    Core::CommonFinishPopupSettings settings;
    settings.ScreenId = "croco_quest_finish_lose";
    settings.LocalizedTitle = Text(eventId, "um_croco_title", true);
    settings.LocalizedText = Text(eventId, "um_croco_finish_lose_text", true);
    settings.LocalizedButton = Text(eventId, "um_croco_ok", true);
    settings.AddTimerElapsed = true;
    settings.LocalizedTimer = Text(eventId, "um_croco_finish_lose_timer", true);
    if (!_finishContent.IsSet()) {
        _finishContent = Engine::TemplateReference::ByName(FinishContentTemplateName);
    }
    const Engine::GameObject* content = _finishContent.Prototype(Engine::TemplateTarget{});
    settings.PopupContentTemplate = content ? content->GetComponent<CrocoQuestFinishPopupContent>() : nullptr;
    settings.OnOpen = std::move(onOpen);
    settings.OnClosed = std::move(onClosed);
    settings.SoundClick = SoundClick();
    settings.AnalyticsEventMeta = ev.AnalyticsMeta();
    settings.Segment = ev.Segment();
    settings.OpenPlacement = placement;
    settings.IsOverrideSorting = overrideSorting;
    settings.SortingIndex = sortingIndex + 1;
    return WithAnimation(animated, [&] {
        return windows->Open<Core::CommonFinishPopupVc, Core::CommonFinishPopupSettings>(settings, true) != nullptr;
    });
}

void SubControllerUi::ClosePausePopup() {
    if (VaneUI::IWindowsManager* windows = Windows()) {
        windows->Close(Corvane::Core::TypeKey::Of<CrocoQuestPausePopupVc>(), true);
    }
}

void SubControllerUi::CloseWelcomePopup() {
    if (VaneUI::IWindowsManager* windows = Windows()) {
        windows->Close(Corvane::Core::TypeKey::Of<CrocoQuestWelcomePopupVc>(), true);
    }
}

void SubControllerUi::CloseFinishPopup() {
    if (VaneUI::IWindowsManager* windows = Windows()) {
        windows->Close(Corvane::Core::TypeKey::Of<Core::CommonFinishPopupVc>(), true);
        windows->Close(Corvane::Core::TypeKey::Of<Core::CommonRewardPopupVc>(), true);
    }
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
