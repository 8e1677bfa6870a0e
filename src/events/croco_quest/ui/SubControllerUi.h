#pragma once

#include "events/framework/contract/EventTypeProviders.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::CrocoQuest {

class CrocoQuestController;
class CrocoQuestEvent;

// The module's answers to the framework's UI questions and the way into
// its event screen, which opens only for an event that may show its full
// interface, that the screen rules let in and that is not finished by
// time. Before Bind every answer is empty and nothing opens. The loading
// screen and alerts of an event still downloading, the popups and the
// win-screen colours are not there yet. Main thread; the controller
// outlives it.
class SubControllerUi final : public Core::IEventTypeProviderUi {
public:
    using Core::IEventTypeProviderUi::OpenEventScreen;

    void Bind(CrocoQuestController& controller) { _controller = &controller; }
    // Null before Bind.
    CrocoQuestController* Controller() const { return _controller; }

    // The event's "um_croco_title"; none for an unknown event or one that
    // may not show its full interface.
    std::optional<std::string> GetEventTitle(std::uint32_t eventId) override;
    // The event's own theme colours (no fallback) of the result screen, for
    // a sequence event, and of the action sheet, when its bundle asks for a
    // custom one. Any missing colour is reported once, naming them all, and
    // gives none, so the game keeps its own look.
    std::optional<EventWinScreenData> GetWinScreenData(std::uint32_t eventId) override;
    std::shared_ptr<const Core::EventActionSheetData> GetActionSheetData(std::uint32_t eventId) override;
    bool TryShowPopup(std::function<void()>) override { return false; }
    bool OpenEventScreen(std::uint32_t eventId, const std::string& placement) override;

    bool TryOpenEventScreen(CrocoQuestEvent& ev, bool fromWinScreen, const std::string& placement);
    bool TryOpenEventScreenFromBanner(CrocoQuestEvent& ev) {
        return TryOpenEventScreen(ev, false, "g_event_banner_active");
    }
    void CloseEventScreen();
    // Whether this opening was asked for from the win screen.
    bool IsOpenFromWinScreen() const { return _isOpenFromWinScreen; }

private:
    bool OpenEventScreenInternal(CrocoQuestEvent& ev, const std::string& placement);
    // The event that may show its full interface and is not terminated.
    std::shared_ptr<CrocoQuestEvent> ShownEvent(std::uint32_t eventId) const;
    // The event's text, empty when missing.
    std::string Text(std::uint32_t eventId, const char* key, bool withFix) const;

    CrocoQuestController* _controller = nullptr;
    bool _isOpenFromWinScreen = false;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
