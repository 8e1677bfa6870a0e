// The module's popups: the start screen's and the result screen's choice and
// each popup's opening and closing.
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "events/croco_quest/event/CrocoQuestEvent.h"
#include "events/croco_quest/module/CrocoQuestController.h"
#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/croco_quest/ui/CrocoQuestFinishPopupContent.h"
#include "events/croco_quest/ui/CrocoQuestPausePopupVc.h"
#include "events/croco_quest/ui/CrocoQuestPopupTemplates.h"
#include "events/croco_quest/ui/CrocoQuestWelcomePopupVc.h"
#include "events/croco_quest/ui/SubControllerUi.h"
#include "events/framework/common/CommonEventSoundsController.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/popups/CommonFinishPopupSettings.h"
#include "events/framework/ui/popups/CommonFinishPopupVc.h"
#include "events/framework/ui/windows/EventKitScreenOpening.h"
#include "ui/windows/IWindowsManager.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::CrocoQuest {

namespace {

constexpr const char* StartScreenPlacement = "g_startscreen";

} // namespace

// Passes a null Ui before Bind rather than touching _controller. The openers rely on this: they
// test the returned pointer first, and past that test they use _controller without a check of
// their own.
VaneUI::IWindowsManager* SubControllerUi::Windows() const {
    return Core::EventKit::Windows(_controller ? _controller->Services().Ui : nullptr);
}

std::pair<bool, int> SubControllerUi::Sorting() const {
    return Core::EventKit::Sorting(_controller ? _controller->Services().Ui : nullptr);
}

std::function<void()> SubControllerUi::SoundClick() const {
    // The pointer is read once, when the function is made, and held by value, so the closure needs
    // neither this object nor _controller later. A closure made before Bind therefore stays silent
    // even after Bind.
    const Core::CommonEventSoundsControllerSimple* sounds =
        _controller ? _controller->Services().Sounds : nullptr;
    return [sounds] {
        if (sounds) {
            sounds->SoundClick();
        }
    };
}

// Reads _controller unchecked, so call it only after Windows() has given a manager.
bool SubControllerUi::WithAnimation(bool animated, const std::function<bool()>& open) const {
    return Core::EventKit::WithAnimation(_controller->Services().Ui, animated, open);
}

bool SubControllerUi::TryShowPopup(std::function<void()> onPopupClosed) {
    if (!_controller || _controller->Processor().Events().empty()) {
        return false;
    }
    // A copy, because the sort below must not reorder the processor's own list.
    auto events = _controller->Processor().Events();
    // Starts of 300, 100 and 200 are asked as 100, 200, 300, and equal starts keep the processor's
    // order. A null entry sorts as 0 and is skipped in the loop.
    std::ranges::stable_sort(events, {}, [](const auto& ev) { return ev ? ev->MetaData().StartDate : 0U; });
    for (const auto& ev : events) {
        // The short circuit keeps it to one popup: the finish popup is tried only when the same
        // event's welcome popup did not open, and the first success ends the loop. That is why
        // both can be given the same close callback.
        if (ev && (TryShowWelcomePopup(*ev, onPopupClosed) || TryShowFinishPopup(*ev, onPopupClosed))) {
            return true;
        }
    }
    return false;
}

// Expects a bound controller, which TryShowPopup has checked. The shown flag lives in the common
// data, not in the event, so one showing also covers later events.
bool SubControllerUi::TryShowWelcomePopup(CrocoQuestEvent& ev, const std::function<void()>& onPopupClosed) {
    SubControllerCommonData& common = _controller->CommonData();
    if (!ev.IsActive() || !ev.IsCanShowFullUi() || ev.IsTerminated() ||
        common.HasFlag(CrocoQuestCommonFlags::WelcomePopupShown)) {
        return false;
    }
    if (ev.MetaData().HasFlag(CrocoQuestEventFlags::ScreenShown)) {
        // The player found the event without it.
        common.SetFlag(CrocoQuestCommonFlags::WelcomePopupShown);
        // The flag is saved though no popup opens, so later turns stop at the first check. The
        // false answer lets the caller go on to this event's finish popup.
        common.SaveCommon();
        return false;
    }
    // The callbacks hold the id, not `ev`: they run later, when the event may be gone, and look it
    // up again.
    const std::uint32_t eventId = ev.EventId();
    CrocoQuestController* controller = _controller;
    return OpenWelcomePopup(
        ev, StartScreenPlacement,
        [controller] {
            // Set by the open callback and not before the call, so an opening that never gets that
            // far leaves the flag clear and the popup can be offered on a later turn.
            controller->CommonData().SetFlag(CrocoQuestCommonFlags::WelcomePopupShown);
            controller->CommonData().SaveCommon();
        },
        [this, controller, eventId] {
            // The event may have ended while the popup stood open, so its state is asked again at
            // the click. The popup is closed here only when the event screen did not open; after a
            // successful opening this callback leaves it alone.
            const auto found = controller->Processor().GetEvent(eventId);
            if (!found || found->IsTerminated() ||
                found->GeneralState() == CrocoQuestGeneralState::Finished ||
                !TryOpenEventScreen(*found, false, "g_event_welcome")) {
                CloseWelcomePopup();
            }
        },
        [this] { CloseWelcomePopup(); }, onPopupClosed, true);
}

bool SubControllerUi::TryShowFinishPopup(CrocoQuestEvent& ev, const std::function<void()>& onPopupClosed) {
    // Only a finished event whose popup flag is still clear passes. An event turned away here
    // keeps any mark it has in _finishShownOnScreen for a later turn.
    if (ev.GeneralState() != CrocoQuestGeneralState::Finished || !ev.IsCanShowFullUi() || ev.IsTerminated() ||
        ev.MetaData().HasFlag(CrocoQuestEventFlags::FinishPopupShown)) {
        return false;
    }
    const std::uint32_t eventId = ev.EventId();
    CrocoQuestController* controller = _controller;
    // Runs a step on the event's state controller, finding the event by id at each call. If it has
    // gone by then, the step is skipped without a report.
    const auto states = [controller, eventId](auto step) {
        if (const auto found = controller->Processor().GetEvent(eventId)) {
            step(found->States());
        }
    };
    // erase answers 1 when the id was in the set and removes it, so the mark is used up by this
    // one turn. Both finish steps then run in their usual order, opened before closed, and false
    // lets the start screen offer another event's popup.
    if (_finishShownOnScreen.erase(eventId) > 0) {
        // The race screen showed it: the finish goes on as after its close.
        states([](CrocoQuestEventStateController& s) {
            s.OnFinishPopupOpenFromStartScreen();
            s.OnFinishPopupClosedFromStartScreen();
        });
        return false;
    }
    auto onOpen = [states] {
        states([](CrocoQuestEventStateController& s) { s.OnFinishPopupOpenFromStartScreen(); });
    };
    auto onClosed = [states, onPopupClosed] {
        // The state step comes before the caller's callback, so whatever the caller does next
        // already sees the finish as closed.
        states([](CrocoQuestEventStateController& s) { s.OnFinishPopupClosedFromStartScreen(); });
        if (onPopupClosed) {
            onPopupClosed();
        }
    };
    // Complete leads to the rewards; any other finish reason gets the lose popup.
    if (ev.MetaData().FinishReasonEnum() == CrocoQuestFinishReason::Complete) {
        return OpenRewardPopup(ev, std::move(onOpen), std::move(onClosed), true);
    }
    return OpenFinishPopupLose(ev, StartScreenPlacement, std::move(onOpen), std::move(onClosed), true);
}

bool SubControllerUi::TryShowPopupOnWinScreen(std::function<void()> onPopupClosed) {
    if (!_controller) {
        return false;
    }
    // Takes the processor's order as it is, without the sort by start date that TryShowPopup
    // makes.
    for (const auto& ev : _controller->Processor().Events()) {
        if (!ev || ev->GeneralState() != CrocoQuestGeneralState::Finished ||
            ev->MetaData().FinishReasonEnum() != CrocoQuestFinishReason::Complete || !ev->IsCanShowFullUi() ||
            ev->MetaData().HasFlag(CrocoQuestEventFlags::FinishPopupShown) || ev->IsTerminated() ||
            ev->UsesSequence()) {
            continue;
        }
        CrocoQuestController* controller = _controller;
        const std::uint32_t eventId = ev->EventId();
        // Works as in TryShowFinishPopup, but the steps below are the win screen's own pair, so
        // the state controller can tell the two places apart.
        const auto states = [controller, eventId](auto step) {
            if (const auto found = controller->Processor().GetEvent(eventId)) {
                step(found->States());
            }
        };
        // A refusal does not end the search: the loop goes on to the next event. The close
        // callback is copied into each attempt, so a failed one does not use it up.
        if (OpenRewardPopup(
                *ev,
                [states] {
                    states([](CrocoQuestEventStateController& s) { s.OnFinishPopupOpenFromWinScreen(); });
                },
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

bool SubControllerUi::OpenPausePopup(CrocoQuestEvent& ev, const std::string& placement,
                                     std::function<void()> onOpen, std::function<void()> onClosed,
                                     bool animated) {
    VaneUI::IWindowsManager* windows = Windows();
    if (!windows || !ev.IsCanShowFullUi() || !ev.Bundle() || ev.Bundle()->ScreenSettingsPath.empty()) {
        return false;
    }
    // Reached only after the checks above, so a call they turn away leaves the framework's current
    // event as it was.
    _controller->Services().Ui->SetCurrent(Constants::Module::EventTypeId, ev.EventId());
    const auto [overrideSorting, sortingIndex] = Sorting();
    const std::uint32_t eventId = ev.EventId();
    CrocoQuestController* controller = _controller;
    // Used for both ends of the popup's life, so the open state set when it is shown is cleared
    // when it closes. An event gone by then is skipped.
    const auto markOpen = [controller, eventId](bool isOpen) {
        if (const auto found = controller->Processor().GetEvent(eventId)) {
            found->States().SetOpenStatePause(isOpen);
        }
    };
    CrocoQuestPausePopupSettings settings;
    settings.Ev = _controller->Processor().GetEvent(eventId);
    settings.Placement = placement;
    // The state is marked before the caller's callback runs, so that callback finds the pause
    // popup already recorded as open. Closing below keeps the same order.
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
    // One above the framework's index: for an index of 40 the popup gets 41. Without the
    // framework's UI, Sorting gives 0 and this would be 1, with the override off.
    settings.SortingIndex = sortingIndex + 1;
    settings.Texts = _controller->Services().Localization;
    settings.SoundClick = SoundClick();
    // The lambda holds the locals by reference, so it has to run before this method returns; its
    // bool is the answer passed back.
    return WithAnimation(animated,
                         [&] { return windows->Open<CrocoQuestPausePopupVc>(settings, true) != nullptr; });
}

bool SubControllerUi::OpenWelcomePopup(CrocoQuestEvent& ev, const std::string& placement,
                                       std::function<void()> onOpen, std::function<void()> onToEvent,
                                       std::function<void()> onContinue, std::function<void()> onClosed,
                                       bool animated) {
    VaneUI::IWindowsManager* windows = Windows();
    // A bundle without welcome content means no popup, and none of the callbacks is kept or run.
    if (!windows || !ev.Bundle() || ev.Bundle()->WelcomePopupContent.empty()) {
        return false;
    }
    _controller->Services().Ui->SetCurrent(Constants::Module::EventTypeId, ev.EventId());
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
    // FinishDate is a Unix timestamp, while the popup takes a date-time value.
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
    // From here on the texts are looked up by event id; a missing one comes back empty and does
    // not stop the opening.
    const std::uint32_t eventId = ev.EventId();
    const auto [overrideSorting, sortingIndex] = Sorting();
    Core::CommonFinishPopupSettings settings;
    settings.ScreenId = "croco_quest_finish_lose";
    settings.LocalizedTitle = Text(eventId, "um_croco_title", true);
    settings.LocalizedText = Text(eventId, "um_croco_finish_lose_text", true);
    settings.LocalizedButton = Text(eventId, "um_croco_ok", true);
    settings.AddTimerElapsed = true;
    settings.LocalizedTimer = Text(eventId, "um_croco_finish_lose_timer", true);
    // The reference is made on the first opening and kept in the member, so later openings reuse
    // it.
    if (!_finishContent.IsSet()) {
        _finishContent = Engine::TemplateReference::ByName(FinishContentTemplateName);
    }
    const Engine::GameObject* content = _finishContent.Prototype(Engine::TemplateTarget{});
    // Stays null when the prototype is missing or lacks the component; the window manager is still
    // asked to open.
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
        return windows->Open<Core::CommonFinishPopupVc, Core::CommonFinishPopupSettings>(settings, true) !=
               nullptr;
    });
}

void SubControllerUi::ClosePausePopup() {
    if (VaneUI::IWindowsManager* windows = Windows()) {
        // Closing goes by window type, so no handle to the opened popup has to be kept. Without a
        // window manager the call does nothing.
        windows->Close(Corvane::Core::TypeKey::Of<CrocoQuestPausePopupVc>(), true);
    }
}

void SubControllerUi::CloseWelcomePopup() {
    if (VaneUI::IWindowsManager* windows = Windows()) {
        windows->Close(Corvane::Core::TypeKey::Of<CrocoQuestWelcomePopupVc>(), true);
    }
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
