#pragma once

#include "events/book_story/analytics/EventsBookStoryAnalytics.h"
#include "events/framework/contract/EventTypeFeatures.h"
#include "ui/windows/widgets/VaneWidgetSetup.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::VaneUI::Widgets {
class AbstractWidgetController;
class VaneAbstractWidgetContent;
struct VaneAbstractWidgetContentData;
struct VaneAbstractWidgetControllerData;
struct VaneWidgetDataPair;
} // namespace Corvane::VaneUI::Widgets

// The books' cards on the win screen: after the game types its setup's
// rules name, a progress card per showable book (BookWinScreenCard.h) or a
// promo card (the framework's standard card and promo body in the look the
// Resources data names), its button opening the book screen. A book whose strategy mode no setup names
// drops every card; a book whose Resources texts or themes do not register
// gets none. The screens outlive it. Main thread.
namespace Corvane::Tallyrun::Events::BookStory {

class BookScreens;
class BookStoryEvent;

class BookWinScreenWidgets final : public Core::IEventTypeFeatureWinScreenWidgets {
public:
    static constexpr const char* Placement = "widget";

    explicit BookWinScreenWidgets(BookScreens& screens) : _screens(screens) {}

    // The game's card rules for the books: one per strategy mode (the
    // book's own levels, counted games), each offering the progress card
    // after a game of the listed types and no promo card.
    static Core::WidgetSetupList GameSetups(const std::vector<std::int32_t>& gameModes);

    void SetupWidgetLogic(const Core::WidgetSetupList& setups) override { _setups = setups; }
    // None without books, or when a shown book's mode has no setup.
    std::optional<Core::WidgetDataPairs> GetWidgetsList(std::int32_t gameMode) override;
    std::optional<Core::WinScreenWidgetPairs> GetWidgets(std::int32_t) override { return std::nullopt; }

    // The book's card; null without its card or body template.
    std::shared_ptr<VaneUI::Widgets::VaneWidgetDataPair> GetProgressWidgetDataPair(BookStoryEvent& ev);
    // Null without the framework's card or promo body, or the look.
    std::shared_ptr<VaneUI::Widgets::VaneWidgetDataPair> GetPromoWidgetDataPair(BookStoryEvent& ev);

private:
    using WidgetType = EventsBookStoryAnalytics::WidgetType;
    BookStoryEvent* Find(const VaneUI::Widgets::VaneAbstractWidgetControllerData& data) const;
    void OnWidgetShow(const VaneUI::Widgets::VaneAbstractWidgetControllerData& data, WidgetType type);
    void OnClickWidget(const VaneUI::Widgets::VaneAbstractWidgetControllerData& data, WidgetType type);
    // The card over `card` and `body` with its timer, button and show report.
    std::shared_ptr<VaneUI::Widgets::VaneWidgetDataPair>
    Pair(BookStoryEvent& ev, WidgetType type, VaneUI::Widgets::AbstractWidgetController* card,
         VaneUI::Widgets::VaneAbstractWidgetContent* body,
         std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetContentData> content);

    BookScreens& _screens;
    Core::WidgetSetupList _setups;
};

} // namespace Corvane::Tallyrun::Events::BookStory
