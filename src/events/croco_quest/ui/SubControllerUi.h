#pragma once

#include "base/Subscription.h"
#include "engine/TemplateReference.h"
#include "events/croco_quest/ui/picture/CrocoQuestScreenScrollSettings.h"
#include "events/croco_quest/ui/screen/CrocoQuestEventScreenOpener.h"
#include "events/croco_quest/ui/screen/CrocoQuestEventScreenVc.h"
#include "events/framework/contract/EventContractTypes.h"
#include "events/framework/contract/EventTypeProviders.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::VaneUI {
class IWindowsManager;
}
namespace Corvane::Tallyrun::Events::Core {
class CommonTutorialSliderPage;
}
namespace Corvane::Tallyrun::Events::Core::Records {
struct MasterConfigEventPackage;
}

namespace Corvane::Tallyrun::Events::CrocoQuest {

class CrocoQuestController;
class CrocoQuestEvent;

// The module's answers to the framework's UI questions, its popups and the
// way into its event screen, which opens for an event that the screen rules
// let in and that is not finished by time: at once when it may show its full
// interface, else after the loading screen while its packages download, or
// an alert. Before Bind every answer is empty and nothing opens. Main
// thread; the controller outlives it.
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
    // The start screen's popup, at most one: over the events from the
    // oldest start, each asked for its welcome popup, then its finish
    // popup. `onPopupClosed` runs when the one shown closes.
    bool TryShowPopup(std::function<void()> onPopupClosed) override;
    // The win screen's popup: the reward popup of the first Complete event
    // that races any games and has not shown its finish popup.
    bool TryShowPopupOnWinScreen(std::function<void()> onPopupClosed) override;
    bool OpenEventScreen(std::uint32_t eventId, const std::string& placement) override;

    bool TryOpenEventScreen(CrocoQuestEvent& ev, bool fromWinScreen, const std::string& placement);
    bool TryOpenEventScreenFromBanner(CrocoQuestEvent& ev) {
        return TryOpenEventScreen(ev, false, "g_event_banner_active");
    }
    void CloseEventScreen();
    // The event's screen before the result screen, playing its unseen step
    // and closing itself; `onDone` runs once it is hidden. False, with
    // nothing open, for an event that may not show its full interface.
    bool TryOpenEventScreenFromPreWin(CrocoQuestEvent& ev, std::function<void()> onDone);

    // The popups of an event that may show its full interface, over every
    // other window (the framework's sorting index plus 1). Not animated,
    // the framework's one-shot flag is cleared for this opening only.
    // Each answers whether the window opened.
    bool OpenPausePopup(CrocoQuestEvent& ev, const std::string& placement, std::function<void()> onOpen,
                        std::function<void()> onClosed, bool animated);
    bool OpenWelcomePopup(CrocoQuestEvent& ev, const std::string& placement, std::function<void()> onOpen,
                          std::function<void()> onToEvent, std::function<void()> onContinue,
                          std::function<void()> onClosed, bool animated);
    bool OpenFinishPopupLose(CrocoQuestEvent& ev, const std::string& placement, std::function<void()> onOpen,
                             std::function<void()> onClosed, bool animated);
    // The player's rewards from the first page, or the given ones from
    // `startIndex`: the award's page and the rewards' pages. False, with
    // nothing open, without pages or when the window manager refuses.
    bool OpenRewardPopup(CrocoQuestEvent& ev, std::function<void()> onOpen, std::function<void()> onClosed,
                         bool animated);
    bool OpenRewardPopup(CrocoQuestEvent& ev, const std::vector<Core::EventsReward>& rewards,
                         std::function<void()> onOpen, std::function<void()> onClosed, bool animated,
                         int startIndex);
    // The tutorial's pages from `index`; false, with nothing open, without
    // its asset or pages, or when the window manager refuses.
    bool OpenTutorial(CrocoQuestEvent& ev, int index, std::function<void()> onClosed, bool animated);
    void ClosePausePopup();
    void CloseWelcomePopup();
    void CloseFinishPopup();
    // Asks the framework to take a terminated event's card off the screens
    // that show it.
    void RemoveWidget(std::uint32_t eventId);
    // Plays the module's click; nothing before Bind.
    std::function<void()> SoundClick() const;
    // The event's text, empty when missing.
    std::string Text(std::uint32_t eventId, const char* key, bool withFix) const;
    // `amount` with its plus sign in the event's counter mask ("+1.2K").
    std::string GetAmountLocalized(std::uint32_t eventId, std::uint32_t amount) const;
    // Whether this opening was asked for from the win screen.
    bool IsOpenFromWinScreen() const { return _isOpenFromWinScreen; }
    // Whether this opening plays the step before the result screen.
    bool IsPreWinScreen() const { return _isPreWinScreen; }

private:
    bool OpenEventScreenInternal(CrocoQuestEvent& ev, const std::string& placement,
                                 std::function<void()> onAnimationDone = {});
    // The event's screen settings, or none (reported once per event) when
    // they break a limit the screen relies on.
    std::optional<CrocoQuestScreenScrollSettings> ScreenLayout(CrocoQuestEvent& ev);
    // The event's resources package in use; null before one.
    static const Core::Records::MasterConfigEventPackage* ResourcesPackage(const CrocoQuestEvent& ev);
    // The asset at `path` of that package; none when either is missing.
    std::optional<std::vector<std::uint8_t>> ResourceBytes(const CrocoQuestEvent& ev,
                                                           const std::string& path) const;
    // The tutorial's pages the event's tutorial asset names, in its order;
    // empty without the asset or a page template of a listed name.
    std::vector<const Core::CommonTutorialSliderPage*> TutorialPages(const CrocoQuestEvent& ev);
    // The screen's texts, standing and step.
    CrocoQuestEventScreenSettings ScreenSettings(CrocoQuestEvent& ev, const std::string& placement);
    // What its buttons and step ask of the module.
    void BindScreenActions(CrocoQuestEventScreenSettings& settings, CrocoQuestEvent& ev);
    // The welcome popup once per player, from the start screen.
    bool TryShowWelcomePopup(CrocoQuestEvent& ev, const std::function<void()>& onPopupClosed);
    bool TryShowFinishPopup(CrocoQuestEvent& ev, const std::function<void()>& onPopupClosed);
    VaneUI::IWindowsManager* Windows() const;
    // The framework's (override, index); (false, 0) without its UI.
    std::pair<bool, int> Sorting() const;
    // Opens with `open` while the framework's one-shot flag is off when
    // not animated, and turns it back on whatever the answer.
    bool WithAnimation(bool animated, const std::function<bool()>& open) const;
    // The event that may show its full interface and is not terminated.
    std::shared_ptr<CrocoQuestEvent> ShownEvent(std::uint32_t eventId) const;

    // The event's screen opener, kept while it may wait for downloads.
    CrocoQuestEventScreenOpener& Opener(CrocoQuestEvent& ev);

    CrocoQuestController* _controller = nullptr;
    struct HeldOpener {
        explicit HeldOpener(std::shared_ptr<CrocoQuestEvent> ev) : Opener(std::move(ev)) {}
        CrocoQuestEventScreenOpener Opener;
        Base::Subscription Terminated;
    };
    std::map<std::uint32_t, std::unique_ptr<HeldOpener>> _openers;
    // Hold the reward pages' and the lose content's prototypes while the
    // module lives.
    Engine::TemplateReference _rewardPages;
    std::map<std::string, Engine::TemplateReference> _tutorialPages;
    Engine::TemplateReference _finishContent;
    bool _isOpenFromWinScreen = false;
    bool _isPreWinScreen = false;
    // Events whose race screen showed the won race's rewards popup this run:
    // the start screen's turn then finishes them without showing it again.
    std::set<std::uint32_t> _finishShownOnScreen;
    std::set<std::uint32_t> _reportedScreenSettings;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
