#pragma once

#include "events/framework/contract/EventTypeProviders.h"
#include "events/postcard/module/IPostcardEventParts.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard {

// The module's windows as its events call them: the popups the framework is
// asked for, the popups an event opens, what an end closes, the start screen
// and the withdrawal of an event's widget. The module's UI sub-controller
// implements it. Each opener answers whether its window opened; one that did
// not runs neither of its actions. Main thread.
class IPostcardWindows {
public:
    using Action = std::function<void()>;

    virtual ~IPostcardWindows() = default;
    virtual bool OpenPromoPopup(std::uint32_t eventId, const std::string& placement, Action onOpen,
                                Action onClosed, bool animated) = 0;
    virtual bool OpenFinishPopupWin(std::uint32_t eventId, const std::string& placement, Action onOpen,
                                    Action onClosed, bool animated) = 0;
    virtual bool OpenFinishPopupLose(std::uint32_t eventId, const std::string& placement, Action onOpen,
                                     Action onClosed, bool animated) = 0;
    // The award's page (when given) and a page per reward whose type has one.
    virtual bool OpenRewardPopup(std::uint32_t eventId, const std::string& placement,
                                 std::optional<std::uint32_t> awardId,
                                 const std::vector<Core::EventsReward>& rewards, Action onOpen,
                                 Action onClosed, bool animated, int startIndex) = 0;
    virtual bool OpenRewardAvatarPopup(std::uint32_t eventId, const std::string& placement,
                                       std::uint32_t avatarId, Action onApply, Action onClosed,
                                       bool animated) = 0;
    // The promo or finish popup the event waits to show, when one may.
    virtual void RequestShowPopups(std::uint32_t eventId) = 0;
    virtual void ClosePromoPopup(std::uint32_t eventId) = 0;
    virtual void CloseFinishPopup(std::uint32_t eventId) = 0;
    virtual void CloseEventScreen(std::uint32_t eventId) = 0;
    // The event screen asked for from the event's banner; true when it opened.
    virtual bool TryOpenEventScreenFromBanner(std::uint32_t eventId) = 0;
    virtual void OpenStartScreen() = 0;
    virtual void RemoveWidget(std::uint32_t eventId) = 0;
};

// No windows (a controller run without the game's screens): nothing opens
// and nothing closes.
class PostcardNoWindows final : public IPostcardWindows {
public:
    bool OpenPromoPopup(std::uint32_t, const std::string&, Action, Action, bool) override { return false; }
    bool OpenFinishPopupWin(std::uint32_t, const std::string&, Action, Action, bool) override {
        return false;
    }
    bool OpenFinishPopupLose(std::uint32_t, const std::string&, Action, Action, bool) override {
        return false;
    }
    bool OpenRewardPopup(std::uint32_t, const std::string&, std::optional<std::uint32_t>,
                         const std::vector<Core::EventsReward>&, Action, Action, bool, int) override {
        return false;
    }
    bool OpenRewardAvatarPopup(std::uint32_t, const std::string&, std::uint32_t, Action, Action,
                               bool) override {
        return false;
    }
    void RequestShowPopups(std::uint32_t) override {}
    void ClosePromoPopup(std::uint32_t) override {}
    void CloseFinishPopup(std::uint32_t) override {}
    void CloseEventScreen(std::uint32_t) override {}
    bool TryOpenEventScreenFromBanner(std::uint32_t) override { return false; }
    void OpenStartScreen() override {}
    void RemoveWidget(std::uint32_t) override {}
};

// The module's side of the menu's banner area: the framework's banner door
// and the show and hide requests of its events.
class IPostcardBanners : public Core::IEventTypeProviderBanner {
public:
    // Every live event of the processor, in order; each valid for the call.
    using Events = std::function<std::vector<const IPostcardEventParts*>()>;
    virtual void RequestShowBanner(std::uint32_t eventId, std::uint32_t startDate,
                                   const std::string& bannerView) = 0;
    virtual void RequestHideBanner(std::uint32_t eventId) = 0;
};

} // namespace Corvane::Tallyrun::Events::Postcard
