#pragma once

#include "base/Subscription.h"
#include "engine/Color.h"
#include "engine/Object.h"
#include "events/book_story/records/SegmentBalance.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::VaneUI {
class IWindowController;
}
namespace Corvane::Tallyrun::Events::Core {
class CommonAvatarBadge;
class CommonFinishPopupContent;
class CommonTutorialSliderPage;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::BookStory {

class BookStoryEvent;
class SubControllerUi;
struct EventsBookStoryRewardsSliderPages;

// The book's popups through the framework's common windows: the promo (the
// default form, with or without its close button, or the gradient form),
// the rewards popup of a completed book, the finish popup of a book ended
// by time and the avatar reward. The tutorial and the avatar promotion are
// the book screen's. Popup flags live in each event's progress record.
// Main thread.
class SubControllerUiPopups {
public:
    struct PromoColors {
        Engine::Color Top = Engine::Color::clear();
        Engine::Color Bottom = Engine::Color::clear();
        Engine::Color ButtonShadow = Engine::Color::clear();
    };
    using Rewards = std::vector<std::shared_ptr<EventBalanceReward>>;

    // `ui` owns this.
    explicit SubControllerUiPopups(SubControllerUi& ui) : _ui(ui) {}

    // At most one popup per call, in this order over the events in list
    // order: a running book's promo, a completed book's rewards (or, once
    // they were shown, its avatar reward), a book ended by time's finish
    // popup. False while an event popup or the book screen is on top.
    bool TryShowPopup(std::function<void()> onPopupClosed);
    bool OpenPromoPopup(BookStoryEvent& event, const std::string& placement, std::function<void()> onOpen,
                        std::function<void()> onClosed, bool animated);
    // The promo needs the content its Resources object names (Promo or
    // PromoWithGradient content); the finish popup is given its content.
    // The gradient promo's colours from the book's theme; a missing one is
    // reported once for all and every colour is clear.
    PromoColors GetPromoPopupColors(BookStoryEvent& event);
    // The award page (alone, or before the pages of the rewards the game
    // can show) and one page per such reward; no page, no popup. A book
    // without config awards has no award page.
    bool OpenRewardsPopup(BookStoryEvent& event, const EventsBookStoryRewardsSliderPages& pages,
                          const Rewards& rewards, std::function<void()> onOpen,
                          std::function<void()> onClosed, bool animated, int startIndex);
    bool OpenFinishPopup(BookStoryEvent& event, const Core::CommonFinishPopupContent* content,
                         const std::string& placement, bool isWin, std::function<void()> onButtonPressed,
                         std::function<void()> onPopupClosed);
    // A completed book's rewards popup, once; `placement` names where it opens.
    bool TryOpenWinPopup(BookStoryEvent& event, const std::string& placement,
                         const std::function<void()>& onPopupClosed);
    // The tutorial's pages, from `startIndex`; no pages, no popup.
    bool OpenTutorialPopup(BookStoryEvent& event,
                           const std::vector<const Core::CommonTutorialSliderPage*>& pages,
                           std::function<void()> onClosed, int startIndex);
    // The pages the Resources tutorials object of the event's levels mode
    // names ({"Pages": [template, …]}; names that make no page are left
    // out), the book's own three when it names none; none without the object.
    std::vector<const Core::CommonTutorialSliderPage*> TutorialPages(BookStoryEvent& event);
    // The avatar prize's announcement, remembered in the progress record as
    // it opens; `onButtonClick` runs at its button. With `withBadgeAnimation`
    // the avatar flies into `badge` (live on the book screen) first.
    bool TryOpenPromotionAvatarPopup(BookStoryEvent& event, const std::string& placement,
                                     std::function<void()> onButtonClick, std::function<void()> onClosed,
                                     bool withBadgeAnimation, Engine::Handle<Core::CommonAvatarBadge> badge,
                                     bool animated);
    // Claims the event's avatar as it opens.
    bool TryOpenRewardAvatarPopup(BookStoryEvent& event, const std::string& placement, bool animated);
    // A reward amount through the book's counter mask and K/M symbols.
    std::string GetAmountLocalized(std::uint32_t eventId, std::uint32_t amount) const;
    // Closes the book's event popups from the top, stopping at the first other window.
    void ClosePopups();
    static bool IsEventPopup(const VaneUI::IWindowController* window);
    // The framework's sorting override, raised by the module's setting when on.
    std::pair<bool, int> GetPopupsOverrideSettings() const;

private:
    bool IsEventPopupOnTop() const;
    bool IsEventPopupOrScreenOnTop() const;
    bool TryShowPromo(const std::vector<BookStoryEvent*>& events, const std::function<void()>& onPopupClosed);
    bool TryShowWin(const std::vector<BookStoryEvent*>& events, const std::function<void()>& onPopupClosed);
    bool TryShowLose(const std::vector<BookStoryEvent*>& events, const std::function<void()>& onPopupClosed);
    bool AddSets(BookStoryEvent& event) const;
    void RemoveSets(std::uint32_t eventId) const;
    void FollowPromoEvent(BookStoryEvent& event, bool gradient);

    SubControllerUi& _ui;
    // The event of the open promo, which closes the popup when it ends.
    Base::Subscription _promoEventState;
};

} // namespace Corvane::Tallyrun::Events::BookStory
