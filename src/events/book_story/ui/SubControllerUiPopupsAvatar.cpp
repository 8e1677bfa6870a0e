// The book screen's announcement of the book's avatar prize.
#include "events/book_story/event/BookStoryEvent.h"
#include "events/book_story/module/BookStoryConstants.h"
#include "events/book_story/module/EventsBookStoryController.h"
#include "events/book_story/ui/SubControllerUi.h"
#include "events/book_story/ui/SubControllerUiPopups.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/popups/CommonAvatarPromotionPopupSettings.h"
#include "events/framework/ui/popups/CommonAvatarPromotionPopupVc.h"
#include "ui/windows/IWindowsManager.h"

#include <string>

namespace Corvane::Tallyrun::Events::BookStory {

// Sets the shown flag but does not test it, so a caller that wants the announcement only once has
// to check first. Returns false without a windows manager, for a book without avatars, or when the
// sets cannot be added.
bool SubControllerUiPopups::TryOpenPromotionAvatarPopup(BookStoryEvent& event, const std::string& placement,
                                                        std::function<void()> onButtonClick,
                                                        std::function<void()> onClosed,
                                                        bool withBadgeAnimation,
                                                        Engine::Handle<Core::CommonAvatarBadge> badge,
                                                        bool animated) {
    VaneUI::IWindowsManager* windows = _ui.Windows();
    if (!windows || !event.IsAvatars() || !AddSets(event)) {
        return false;
    }
    const std::uint32_t id = event.EventId();
    // The common settings for this kind of event come first and the fields below complete them.
    // Texts are looked up by event id, so the sets must already have been added.
    Core::CommonAvatarPromotionPopupSettings s = Core::AvatarPromotionSettingsOfKind(
        Constants::EventTypeId, "book", [this, id](const std::string& key) { return _ui.Text(id, key); });
    s.AvatarId = event.AvatarId();
    std::tie(s.IsOverrideSorting, s.SortingIndex) = GetPopupsOverrideSettings();
    s.FinishDateTime = Core::Records::DateTimeExt::FromUnixTimestamp(event.Progress().FinishTime());
    s.OnButtonClick = std::move(onButtonClick);
    // Clearing the opened id before the caller's callback lets that callback open another popup
    // whose id then stays.
    s.OnClosed = [this, onClosed = std::move(onClosed)] {
        _ui.SetOpenedEventId(std::nullopt);
        if (onClosed) {
            onClosed();
        }
    };
    s.SoundClick = [this] { _ui.PlayClickSound(); };
    s.AnalyticsEventMeta = event.AnalyticsMeta();
    s.Segment = event.Progress().ContentSegment();
    s.OpenPlacement = placement;
    s.WithBadgeAnimation = withBadgeAnimation;
    s.AvatarBadge = badge;
    // Must precede Open, because the request is for the next window.
    if (!animated) {
        if (Core::SubControllerUi* framework = _ui.FrameworkUi()) {
            framework->SetOffIsAnimatedOnce();
        }
    }
    // Not opened, the sets stay: the screen under it holds them.
    if (!windows->Open<Core::CommonAvatarPromotionPopupVc, Core::CommonAvatarPromotionPopupSettings>(s,
                                                                                                     true)) {
        return false;
    }
    // Reached only after a successful open: a failed one leaves both the previously opened id and
    // the progress flag untouched.
    _ui.SetOpenedEventId(id);
    event.Progress().Data().SetIsAvatarPromotionPopupShown(true);
    return true;
}

} // namespace Corvane::Tallyrun::Events::BookStory
