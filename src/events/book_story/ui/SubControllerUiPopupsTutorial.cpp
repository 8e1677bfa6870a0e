// The book's tutorial popup: its pages and its opening.
#include "engine/GameObject.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "events/book_story/event/BookStoryEvent.h"
#include "events/book_story/packages/EventsBookStoryData.h"
#include "events/book_story/ui/BookRewardPages.h"
#include "events/book_story/ui/BookSliderSettings.h"
#include "events/book_story/ui/SubControllerUi.h"
#include "events/book_story/ui/SubControllerUiPopups.h"
#include "events/framework/ui/popups/CommonTutorialPopupVc.h"
#include "ui/windows/IWindowsManager.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::BookStory {

// The asset's names, or the built-in ones, become pointers to page components that sit on the
// registered templates' prototypes. Nothing is instantiated here, so the caller borrows these
// pointers and must not delete them. An empty list means the data or the asset is absent, or no
// name led to a page; OpenTutorialPopup then refuses to open.
std::vector<const Core::CommonTutorialSliderPage*>
SubControllerUiPopups::TutorialPages(BookStoryEvent& event) {
    PackagesController& packages = event.Packages();
    const auto data = packages.GetResourcesData();
    const EventBalance* balance = event.Balance().Balance();
    if (!data) {
        return {};
    }
    // Without a balance this stays false, and the ordinary TutorialsPath is read.
    const bool anyLevel = balance && balance->LevelsMode == LevelsMode::AnyLevel;
    const auto found =
        packages.GetObject<JsonAsset>(Core::Records::EventPackageType::Resources,
                                      anyLevel ? data->TutorialsAnyLevelsPath : data->TutorialsPath);
    if (!found.Object) {
        return {};
    }
    std::vector<std::string> names;
    const nlohmann::json& json = *found.Object->Json;
    // A missing or non-array "Pages" falls back to the built-in names, as the gallery sample's
    // "{}" asset does. An empty array is still an array, so it yields no pages and no fallback.
    if (const auto listed = json.is_object() ? json.find("Pages") : json.end();
        listed != json.end() && listed->is_array()) {
        for (const auto& name : *listed) {
            if (name.is_string()) {
                names.push_back(name.get<std::string>());
            }
        }
    } else {
        names.assign(std::begin(BookRewardPages::TutorialPages), std::end(BookRewardPages::TutorialPages));
    }
    std::vector<const Core::CommonTutorialSliderPage*> pages;
    for (const std::string& name : names) {
        // The registry is asked first, so a reference is made only for a name it knows. Unknown
        // names and prototypes without the page component drop out, and the rest keep their order.
        Engine::GameObject* prototype =
            Engine::TemplateRegistry::Find(name)
                ? Engine::TemplateReference::ByName(name).Prototype(Engine::TemplateTarget{})
                : nullptr;
        if (const auto* page =
                prototype ? prototype->GetComponent<Core::CommonTutorialSliderPage>() : nullptr) {
            pages.push_back(page);
        }
    }
    return pages;
}

// True only when the manager returns a window. AddSets stands last in the check, so it runs only
// once there is a manager, a page to show and no event popup on top.
bool SubControllerUiPopups::OpenTutorialPopup(BookStoryEvent& event,
                                              const std::vector<const Core::CommonTutorialSliderPage*>& pages,
                                              std::function<void()> onClosed, int startIndex) {
    VaneUI::IWindowsManager* windows = _ui.Windows();
    if (!windows || pages.empty() || IsEventPopupOnTop() || !AddSets(event)) {
        return false;
    }
    // The callbacks keep the id and look the event up again on each call, because the popup can
    // still be open after the event has gone.
    const std::uint32_t id = event.EventId();
    Core::CommonTutorialPopupSettings s;
    FillSliderSettings(s, _ui, event, "um_book_tutorial_title", startIndex, GetPopupsOverrideSettings());
    s.PagesTemplates = pages;
    s.OnOpen = [this, id] {
        if (BookStoryEvent* found = _ui.Event(id)) {
            found->Onboarding().OpenTutorial();
        }
    };
    s.OnPageChanged = [this, id](int page) {
        if (BookStoryEvent* found = _ui.Event(id)) {
            // A negative page must be raised to 0 before the cast: -1 would otherwise wrap to
            // 65535.
            found->Onboarding().ChangeTutorialSlide(static_cast<std::uint16_t>(std::max(page, 0)));
        }
    };
    s.OnClosed = std::move(onClosed);
    return windows->Open<Core::CommonTutorialPopupVc, Core::CommonTutorialPopupSettings>(s, true) != nullptr;
}

} // namespace Corvane::Tallyrun::Events::BookStory
