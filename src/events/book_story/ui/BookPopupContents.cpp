/*
 * Builds three popup contents in code as templates and colours them from the event's theme when
 * they are shown. Register stores a builder under each template name; a builder makes the object
 * tree with default colours and puts the lookup functions and most colour keys into the content
 * component. No theme colour is read at that point: ShowAndGetHeight does that with the content's
 * EventId and returns the height. Content goes from a Resources object, by the name in its JSON,
 * to a component on a registered prototype, so Register has to run before these contents can be
 * found.
 */
#include "events/book_story/ui/BookPopupContents.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "events/book_story/module/BookStoryConstants.h"
#include "events/book_story/packages/PackagesController.h"
#include "events/framework/ui/widgets/CommonEventsThemedLists.h"
#include "l10n/themes/ThemedLists.h"
#include "ui/elements/UIGradient.h"
#include "ui/helpers/TemplateParts.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::BookStory {

namespace {

using Engine::Color;
using Engine::GameObject;
using namespace UI::TemplateParts;

constexpr Color Frame = Color::FromBytes(0x45, 0x27, 0x5E);
constexpr Color Top = Color::FromBytes(0x9B, 0x6C, 0xC4);
constexpr Color Bottom = Color::FromBytes(0x6B, 0x3F, 0x8E);
constexpr Color Page = Color::FromBytes(0xFB, 0xF5, 0xE6);
constexpr Color Line = Color::FromBytes(0xC9, 0xB8, 0x9A);

// An open book drawn on `parent`: two pages with lines of text either side
// of the gutter.
void OpenBook(Engine::Transform* parent) {
    GameObject* book = Node("Book", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {150, 92});
    for (int side = 0; side < 2; ++side) {
        // Each page is 0.49 of the book wide and the right one starts at 0.51, so 0.02 of the
        // width, 3 of the 150 units, stays open as the gutter.
        const float from = side == 0 ? 0.0f : 0.51f;
        GameObject* page =
            Node(side == 0 ? "Left" : "Right", book->transform(), {from, 0}, {from + 0.49f, 1});
        Fill(page, Page);
        for (int line = 0; line < 5; ++line) {
            // The lines sit at 0.78, 0.64, 0.50, 0.36 and 0.22 of the page's height; the last one
            // ends at 0.6 instead of 0.86, like the short end of a paragraph.
            const float y = 0.78f - 0.14f * static_cast<float>(line);
            GameObject* text =
                Node("Line", page->transform(), {0.14f, y}, {line == 4 ? 0.6f : 0.86f, y}, {0, 4});
            Fill(text, Line);
        }
    }
}

GameObject* BuildPromo(Engine::Transform* parent, const BookThemeColor& themes) {
    GameObject* root = GameObject::Create("BookPromoContent", parent);
    root->rectTransform()->Stretch();
    auto* content = root->AddComponent<EventsBookStoryPromoContent>();
    content->_rt = root->rectTransform();
    GameObject* frame = Node("Frame", root->transform(), {0.08f, 0.04f}, {0.92f, 0.96f});
    content->_frame = Fill(frame, Frame);
    GameObject* inside = Node("Inside", frame->transform(), {0, 0}, {1, 1}, {-8, -8});
    Fill(inside, Color::white());
    auto* gradient = inside->AddComponent<UiElements::UIGradient>();
    // These colours, and Frame above, are what the popup keeps when the theme does not give the
    // full set.
    gradient->SetColors(Top, Bottom);
    content->_gradient = gradient;
    OpenBook(inside->transform());
    // Only the keys are stored here. ShowAndGetHeight reads them through `themes` later, because
    // the lookup also needs the EventId of the popup that shows the content.
    content->_colorKeyTop = "um_event_bookstory_promo_content_top";
    content->_colorKeyBottom = "um_event_bookstory_promo_content_bottom";
    content->_colorKeyFrame = "um_event_bookstory_promo_content_frame";
    content->_themes = themes;
    return root;
}

GameObject* BuildPromoWithGradient(Engine::Transform* parent, const BookThemeColor& themes) {
    GameObject* root = GameObject::Create("BookPromoWithGradientContent", parent);
    root->rectTransform()->Stretch();
    auto* content = root->AddComponent<EventsBookStoryPromoWithGradientContent>();
    content->_rt = root->rectTransform();
    // Fill's result is kept as the image to recolour, and its transform also serves as the parent
    // of the book, so the drawing lies inside the background.
    content->_background = Fill(Node("Background", root->transform(), {0.1f, 0.05f}, {0.9f, 0.95f}), Top);
    OpenBook(content->_background->transform());
    content->_backgroundColorKeyTop = "um_event_bookstory_promopopup_gradient_top";
    content->_themes = themes;
    return root;
}

GameObject* BuildFinish(const std::function<std::weak_ptr<Core::SubControllerThemes>()>& themesHandle,
                        Engine::Transform* parent) {
    GameObject* root = GameObject::Create("BookFinishContent", parent);
    root->rectTransform()->Stretch();
    auto* content = root->AddComponent<EventsBookStoryFinishPopupContent>();
    content->_rt = root->rectTransform();
    auto* looks = root->AddComponent<Core::CommonEventsThemedColorList>();
    content->_themedColorList = looks;
    // The function itself is stored, not its result: it is called on showing, so the content gets
    // the looks that exist then, and the weak pointer does not keep them alive.
    content->_themesHandle = themesHandle;
    // A closed book: its cover, a band and the pages' edge.
    GameObject* cover = Node("Cover", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {96, 124});
    // Only the cover joins the themed list, with Bottom as its starting colour. The pages' edge
    // and the band are filled directly and keep their constants under every theme.
    looks->Add(std::make_shared<Localization::ThemedColorData>(
        Localization::ThemedColorData{Fill(cover, Bottom), true, "um_event_bookstory_finish_content_cover"}));
    Fill(Node("Pages", cover->transform(), {1, 0.04f}, {1, 0.96f}, {8, 0}, {-2, 0}), Page);
    Fill(Node("Band", cover->transform(), {0, 0.62f}, {1, 0.74f}), Frame);
    return root;
}

} // namespace

void EventsBookStoryFinishPopupContent::DescribeCopy(
    Engine::CopyDescription<EventsBookStoryFinishPopupContent>& d) {
    // Names the three fields this class declares itself; inherited ones such as _rt are left to
    // the base's description. The handle to the list goes through Reference, the plain values
    // through Field.
    d.Base<Core::CommonFinishPopupContent>()
        .Field(&EventsBookStoryFinishPopupContent::_height)
        .Reference(&EventsBookStoryFinishPopupContent::_themedColorList)
        .Field(&EventsBookStoryFinishPopupContent::_themesHandle);
}

float EventsBookStoryFinishPopupContent::ShowAndGetHeight() {
    if (Core::CommonEventsThemedColorList* looks = _themedColorList.Get()) {
        // An empty _themesHandle must not be called, as an empty std::function throws, so an
        // expired weak pointer is passed in its place. The list is bound to the event type and
        // EventId before it is enabled.
        looks->Initialize(_themesHandle ? _themesHandle() : std::weak_ptr<Core::SubControllerThemes>(),
                          Constants::EventTypeId, EventId);
        looks->SetEnabled(true);
    }
    // The height is the same with or without a themed list, so the popup's layout does not depend
    // on the theme.
    return _height;
}

void EventsBookStoryPromoContent::DescribeCopy(Engine::CopyDescription<EventsBookStoryPromoContent>& d) {
    // The class adds no fields, so the base's description covers it. The bare template name is the
    // base's injected class name and stands for the exact specialisation this class derives from.
    d.Base<EventKitGradientContent>();
}

float EventsBookStoryPromoContent::ShowAndGetHeight() {
    const auto read = [this](const std::string& key) {
        // An empty lookup function counts as a theme without the key; calling it would throw
        // std::bad_function_call.
        return _themes ? _themes(EventId, key) : std::nullopt;
    };
    const auto top = read(_colorKeyTop), bottom = read(_colorKeyBottom), frame = read(_colorKeyFrame);
    UiElements::UIGradient* gradient = _gradient.Get();
    // All or nothing, so theme and template colours never mix: with a top and a bottom but no
    // frame key, all three stay as built. A missing gradient also leaves the frame alone, while a
    // missing frame image does not hold back the gradient.
    if (top && bottom && frame && gradient) {
        if (Engine::Image* image = _frame.Get()) {
            image->SetColor(*frame);
        }
        gradient->SetColors(*top, *bottom);
        gradient->SetEnabled(true);
        gradient->ManualUpdate();
    }
    return _height;
}

void EventsBookStoryPromoWithGradientContent::DescribeCopy(
    Engine::CopyDescription<EventsBookStoryPromoWithGradientContent>& d) {
    d.Base<EventKitBackgroundContent>();
}

float EventsBookStoryPromoWithGradientContent::ShowAndGetHeight() {
    const auto colour = _themes ? _themes(EventId, _backgroundColorKeyTop) : std::nullopt;
    // The colour is set only when both the image and the theme's colour are there; otherwise the
    // background stays as the builder filled it.
    if (Engine::Image* background = _background.Get(); background && colour) {
        background->SetColor(*colour);
    }
    return _height;
}

namespace BookPopupContents {

void Register(BookThemeColor themes, std::function<std::weak_ptr<Core::SubControllerThemes>()> themesHandle) {
    namespace Registry = Engine::TemplateRegistry;
    // Each builder owns a copy of the function it needs, so it can run long after Register has
    // returned. `themes` goes into two builders and is copied; `themesHandle` has one user and is
    // moved.
    Registry::Register<EventsBookStoryPromoContent>(
        Promo, [themes](Engine::Transform* parent) { return BuildPromo(parent, themes); });
    Registry::Register<EventsBookStoryPromoWithGradientContent>(
        PromoWithGradient,
        [themes](Engine::Transform* parent) { return BuildPromoWithGradient(parent, themes); });
    Registry::Register<EventsBookStoryFinishPopupContent>(
        FinishLose, [themesHandle = std::move(themesHandle)](Engine::Transform* parent) {
            return BuildFinish(themesHandle, parent);
        });
}

std::optional<std::string> NamedTemplate(PackagesController& packages, const std::string& path) {
    const auto found = packages.GetObject<JsonAsset>(Core::Records::EventPackageType::Resources, path);
    if (!found.Object) {
        return std::nullopt;
    }
    const nlohmann::json& json = *found.Object->Json;
    const auto name = json.is_object() ? json.find("name") : json.end();
    // Anything but a string under "name" gives an empty string: {"name": 5} ends here instead of
    // making get throw a type error. Callers can thus tell an object without a usable name (empty)
    // from a missing object (none).
    return name != json.end() && name->is_string() ? name->get<std::string>() : std::string();
}

template <class T>
const T* Content(PackagesController& packages, const std::string& path, const char* fallback) {
    const auto named = NamedTemplate(packages, path);
    if (!named) {
        // A missing object ends the search without trying `fallback`; only a bad or unsuitable
        // name leads there.
        return nullptr;
    }
    const auto of = [](const std::string& name) -> const T* {
        // The registry is asked first, so an empty or unregistered name never reaches ByName.
        if (name.empty() || !Engine::TemplateRegistry::Find(name)) {
            return nullptr;
        }
        const Engine::GameObject* prototype =
            Engine::TemplateReference::ByName(name).Prototype(Engine::TemplateTarget{});
        return prototype ? prototype->GetComponent<T>() : nullptr;
    };
    const T* content = of(*named);
    // A registered name can still fail: if a promo is wanted and the name belongs to a finish
    // template, GetComponent finds no T and `fallback` is tried. It passes the same checks, so the
    // result can still be null. `fallback` itself must not be null, since it is turned into a
    // std::string. The component belongs to the prototype, not to the caller.
    return content ? content : of(fallback);
}

// Content's body is visible only in this source file, so each kind used elsewhere needs an
// instantiation here; a call with another T compiles but does not link.
template const Core::CommonPromoPopupContent*
Content<Core::CommonPromoPopupContent>(PackagesController&, const std::string&, const char*);
template const Core::CommonPromoPopupWithGradientContent*
Content<Core::CommonPromoPopupWithGradientContent>(PackagesController&, const std::string&, const char*);
template const Core::CommonFinishPopupContent*
Content<Core::CommonFinishPopupContent>(PackagesController&, const std::string&, const char*);

} // namespace BookPopupContents

} // namespace Corvane::Tallyrun::Events::BookStory
