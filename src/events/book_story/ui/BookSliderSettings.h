#pragma once

#include "events/book_story/event/BookStoryEvent.h"
#include "events/book_story/ui/SubControllerUi.h"
#include "events/framework/ui/popups/CommonTutorialPopupSettings.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

namespace Corvane::Tallyrun::Events::BookStory {

// What the book's slider popups (tutorial, rewards) share: the title of
// `titleKey`, the next and done buttons, the click sound, the pages'
// translator, the reports' meta and segment, the start page and the
// sorting. `ui` outlives the popup.
template <class Page>
void FillSliderSettings(Core::CommonSliderPopupSettings<Page>& s, SubControllerUi& ui, BookStoryEvent& event,
                        const char* titleKey, int startIndex, std::pair<bool, int> sorting) {
    const std::uint32_t id = event.EventId();
    Core::SubControllerLocalization* texts = ui.Texts();
    s.LocalizedTitle = ui.Text(id, titleKey);
    s.LocalizedButtonNext = ui.Text(id, "um_book_continue");
    s.LocalizedButtonDone = ui.Text(id, "um_book_ok");
    s.SoundClick = [&ui] { ui.PlayClickSound(); };
    s.Translator = [&ui, id, texts](const std::string& key) {
        return std::pair{ui.Text(id, key), texts && texts->IsArabic()};
    };
    s.AnalyticsEventMeta = event.AnalyticsMeta();
    s.Segment = event.Progress().ContentSegment();
    s.StartIndex = startIndex;
    std::tie(s.IsOverrideSorting, s.SortingIndex) = sorting;
}

} // namespace Corvane::Tallyrun::Events::BookStory
