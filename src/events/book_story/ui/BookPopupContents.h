#pragma once

#include "engine/Color.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "events/framework/ui/popups/CommonPopupContentBase.h"
#include "events/framework/ui/popups/CommonPromoPopupWithGradientSettings.h"
#include "events/framework/ui/popups/EventKitGradientContent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::Core {
class CommonEventsThemedColorList;
class SubControllerThemes;
} // namespace Corvane::Tallyrun::Events::Core

// The middles the book puts into the framework's promo and finish popups,
// coloured by the event's theme. The Resources package names each by a
// template ({"name": …}); a name that gives no content of the kind gets
// the book's own. Main thread.
namespace Corvane::Tallyrun::Events::BookStory {

class PackagesController;

// A colour of the event's theme by key; none when the theme has no such key.
using BookThemeColor =
    std::function<std::optional<Engine::Color>(std::uint32_t eventId, const std::string& key)>;

// Its themed colours bound to the popup's event.
class EventsBookStoryFinishPopupContent final : public Core::CommonFinishPopupContent {
public:
    static void DescribeCopy(Engine::CopyDescription<EventsBookStoryFinishPopupContent>& d);
    float _height = 156;
    Engine::Handle<Core::CommonEventsThemedColorList> _themedColorList; // may be empty
    // The framework's looks (none, or gone: the list keeps the template's).
    std::function<std::weak_ptr<Core::SubControllerThemes>()> _themesHandle;
    float ShowAndGetHeight() override;
};

// A framed gradient: the three colours are taken only when the theme has
// all of them, else the template's stay.
class EventsBookStoryPromoContent final
    : public Core::EventKitGradientContent<Core::CommonPromoPopupContent, BookThemeColor> {
public:
    static void DescribeCopy(Engine::CopyDescription<EventsBookStoryPromoContent>& d);
    float ShowAndGetHeight() override;
};

class EventsBookStoryPromoWithGradientContent final
    : public Core::EventKitBackgroundContent<Core::CommonPromoPopupWithGradientContent, BookThemeColor> {
public:
    static void DescribeCopy(Engine::CopyDescription<EventsBookStoryPromoWithGradientContent>& d);
    float ShowAndGetHeight() override;
};

namespace BookPopupContents {

inline constexpr const char* Promo = "EventsBookStory/PromoContent";
inline constexpr const char* PromoWithGradient = "EventsBookStory/PromoWithGradientContent";
inline constexpr const char* FinishLose = "EventsBookStory/FinishContentLose";

// Registers the three (again replaces them), reading colours through `themes`;
// the finish content's list takes the looks of `themesHandle`.
void Register(BookThemeColor themes, std::function<std::weak_ptr<Core::SubControllerThemes>()> themesHandle);

// The template name a Resources object holds ({"name": …}; empty without
// one); none when the object is missing (reported, as every lookup).
std::optional<std::string> NamedTemplate(PackagesController& packages, const std::string& path);

// The prototype's T of the template the Resources object at `path` names,
// or of `fallback` when that name gives no T; null when the object is
// missing.
template <class T>
const T* Content(PackagesController& packages, const std::string& path, const char* fallback);

} // namespace BookPopupContents

} // namespace Corvane::Tallyrun::Events::BookStory
