/*
 * Puts the book event's banner, popups, finished screen and result cards on one gallery page, all
 * fed by sample books. BuildPage registers the templates, starts a windows manager, makes the
 * sample and publishes them as shared services through a weak slot in the runtime. The button
 * handlers are free functions that lock this slot at each press and do nothing once the page's
 * state is released. BookPageWindow connects the buttons whenever it is subscribed, but places the
 * banner and the cards only once. The slot must be filled before the window opens, since
 * subscribing reads it.
 */
#include "events/book_story/ui/gallery/BookGalleryPages.h"

#include "base/Subscription.h"
#include "core/runtime/Runtime.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "events/book_story/event/BookStoryEvent.h"
#include "events/book_story/ui/BookPopupContents.h"
#include "events/book_story/ui/BookScreens.h"
#include "events/book_story/ui/BookStoryTemplates.h"
#include "events/book_story/ui/BookWinScreenWidgets.h"
#include "events/book_story/ui/EventsBookStoryBanner.h"
#include "events/book_story/ui/gallery/BookGallerySample.h"
#include "events/book_story/ui/screen/EventsBookStoryScreenController.h"
#include "events/framework/common/IEventsFramework.h"
#include "events/framework/ui/banners/BannerRequestMeta.h"
#include "events/framework/ui/banners/SimpleBannerHolder.h"
#include "events/framework/ui/gallery/SampleFramework.h"
#include "events/framework/ui/popups/CommonFinishPopupTemplates.h"
#include "events/framework/ui/popups/CommonPromoPopupTemplates.h"
#include "events/framework/ui/popups/CommonSliderPopupTemplates.h"
#include "l10n/ArabicFixers.h"
#include "ui/gallery/PageParts.h"
#include "ui/gallery/PopupsPage.h"
#include "ui/gallery/registry/GalleryPageRegistry.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowControllerBase.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/widgets/AbstractWidgetController.h"
#include "ui/windows/widgets/VaneBaseWidgetController.h"
#include "ui/windows/widgets/VaneWidgetData.h"
#include "ui/windows/widgets/WidgetTemplates.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::BookStory::Gallery {

namespace {

using namespace Corvane::Engine;
using namespace Corvane::Gallery;
using PackageType = Core::Records::EventPackageType;

constexpr const char* PageTemplateName = "gallery.book.Page";
// The sample's "book_card" object carries this same name, so the two have to change together.
constexpr const char* CardTemplateName = "gallery.book.Card";
constexpr const char* Placement = "gallery";

// What the page's buttons reach, alive while it shows.
struct BookPageServices {
    // Borrowed: StartWindowsManager hands out a plain pointer, and the sample and its screens
    // refer to the same manager.
    VaneUI::WindowsManager* Manager = nullptr;
    std::shared_ptr<Core::IEventsFramework> Framework;
    std::shared_ptr<BookGallerySample> Sample;
    std::function<void(const std::string&)> Print;
};
// The slot holds a weak pointer so that the runtime does not keep a closed page alive; the strong
// one is the state BuildPage returns.
struct BookPageSlot {
    std::weak_ptr<BookPageServices> Services;
};
// Returns a reference so that BuildPage can assign to it. Until then, and after the page is gone,
// lock() gives null, which callers must check.
std::weak_ptr<BookPageServices>& Services() {
    return Corvane::Core::Runtime::Current().GetOrCreate<BookPageSlot>().Services;
}

// Copies the printer, not the services, so a popup that holds on to the callback does not prolong
// the page's life. The services must be non-null when this is called.
std::function<void()> Said(const std::shared_ptr<BookPageServices>& services, std::string line) {
    return [print = services->Print, line = std::move(line)] { print(line); };
}

// The game's windows turn over in a right-to-left language, and the
// popups' labels turn back; this page's manager does not, so a popup the
// module opens turns itself.
void TurnOver(const BookPageServices& services) {
    // Can be called any number of times: the check for an existing fixer means a window gets one
    // at most. With no window on top the cast of a null pointer gives null and nothing happens.
    const auto top = services.Manager->GetTop();
    auto* window = dynamic_cast<Component*>(top.get());
    // The book screen lays itself out for the language.
    if (window && !dynamic_cast<EventsBookStoryScreenController*>(window) &&
        !window->gameObject()->GetComponent<Localization::TransformArabicFixer>()) {
        window->gameObject()->AddComponent<Localization::TransformArabicFixer>();
    }
}

// Turns over whatever opens on top, also the popups the book screen opens.
class TurnsPopupsOver final : public Behaviour {
public:
    static void DescribeCopy(CopyDescription<TurnsPopupsOver>& d) { d.Base<Behaviour>(); }

protected:
    // The popup handlers below call TurnOver themselves so that their popup is turned at once;
    // this pass catches windows opened by other ways, such as from the book screen. It does
    // nothing until BuildPage has filled the slot.
    void Update() override {
        if (const auto services = Services().lock()) {
            TurnOver(*services);
        }
    }
};

void OpenPromo() {
    const auto services = Services().lock();
    // Null both when the page is gone and when the sample does not hold the book, so the one check
    // below covers both.
    BookStoryEvent* ev = services ? services->Sample->Event(BookGallerySample::Running) : nullptr;
    if (ev) {
        services->Sample->Screens().Ui().Popups().OpenPromoPopup(*ev, Placement, {},
                                                                 Said(services, "promo: closed"), true);
        TurnOver(*services);
    }
}

void OpenRewards() {
    const auto services = Services().lock();
    // Uses the completed book, since the rewards belong to a book that has been finished; the
    // sample puts it in that state.
    BookStoryEvent* ev = services ? services->Sample->Event(BookGallerySample::Completed) : nullptr;
    if (ev) {
        // The page opens it as often as it is asked.
        ev->Progress().Data().SetIsWinPopupShown(false);
        services->Sample->Screens().Ui().Popups().TryOpenWinPopup(*ev, Placement,
                                                                  Said(services, "rewards: closed"));
        TurnOver(*services);
    }
}

// Opens the finish popup directly, with the losing content, although the sample's book is still
// running.
void OpenFinish() {
    const auto services = Services().lock();
    BookStoryEvent* ev = services ? services->Sample->Event(BookGallerySample::Running) : nullptr;
    // One null test on data covers three cases: no services, no event, or no resources data. Past
    // it, services and ev are known to be non-null too.
    const auto data = ev ? ev->Packages().GetResourcesData() : nullptr;
    if (!data) {
        return;
    }
    const auto* content = BookPopupContents::Content<Core::CommonFinishPopupContent>(
        ev->Packages(), data->FinishContentLosePath, BookPopupContents::FinishLose);
    services->Sample->Screens().Ui().Popups().OpenFinishPopup(
        *ev, content, Placement, false, Said(services, "finish: ok"), Said(services, "finish: closed"));
    TurnOver(*services);
}

// The completed book's screen: its one chapter finished, with its story.
void OpenFinishedBook() {
    // No TurnOver here, because it would skip the book screen anyway; popups which that screen
    // opens are left to TurnsPopupsOver.
    if (const auto services = Services().lock()) {
        services->Sample->Screens().OpenEventScreenInternal(BookGallerySample::Completed, Placement, false,
                                                            false);
    }
}

// BuildWindow fills these handles on the template, and DescribeCopy names every one of them. A
// handle added to the view needs its own Reference line to be treated like the others.
class BookPageView final : public VaneUI::AbstractWindowView {
public:
    static void DescribeCopy(CopyDescription<BookPageView>& d) {
        d.Base<VaneUI::AbstractWindowView>()
            .Reference(&BookPageView::BannerStrip)
            .Reference(&BookPageView::Promo)
            .Reference(&BookPageView::Rewards)
            .Reference(&BookPageView::Finish)
            .Reference(&BookPageView::FinishedBook)
            .Reference(&BookPageView::CardsOpen)
            .Reference(&BookPageView::Cards)
            .Reference(&BookPageView::CardsList)
            .Reference(&BookPageView::Win)
            .Reference(&BookPageView::CardsBack);
    }
    Handle<RectTransform> BannerStrip;
    Handle<Button> Promo;
    Handle<Button> Rewards;
    Handle<Button> Finish;
    Handle<Button> FinishedBook;
    // The result screen's cards, over the page while shown.
    Handle<Button> CardsOpen;
    Handle<GameObject> Cards;
    Handle<RectTransform> CardsList;
    Handle<Button> Win;
    Handle<Button> CardsBack;

protected:
    // The view has nothing to release: the subscriptions to its buttons belong to BookPageWindow.
    void OnUnsubscribe() override {}
};

// The running book's banner as the menu's strip shows it; `pressed` hears
// its button before the banner does.
EventsBookStoryBanner* PlaceBanner(RectTransform* strip, BookScreens& screens,
                                   const std::function<void()>& pressed, Base::Subscription& press) {
    // Takes the first visible banner that belongs to the running book and ignores the others. If
    // there is none, the strip stays empty and null is returned.
    for (const auto& shown : screens.Banner().GetVisibleBanners()) {
        const Core::BannerRequestMeta& meta = *shown;
        if (meta.EventId != BookGallerySample::Running) {
            continue;
        }
        Core::SimpleBannerHolder* holder = Core::SimpleBannerHolder::Make(strip);
        holder->rectTransform()->Stretch();
        // The same 335 is the width BuildWindow gives the strip.
        holder->PreConfigure(335);
        // The banner goes under the holder's content parent, not under the strip itself, and is
        // made for a phone whatever device the gallery runs on.
        GameObject* made =
            Instantiate(meta.View, holder->ContentParent(), TemplateTarget{DeviceKind::Phone, {}});
        auto* banner = made ? made->GetComponent<EventsBookStoryBanner>() : nullptr;
        if (banner) {
            if (Button* play = banner->_button.Get()) {
                // Has to stay ahead of banner->Subscribe() below, as that order lets `pressed`
                // hear the click first. The subscription goes to the caller, who decides how long
                // it lasts.
                press = play->onClick().Subscribe(pressed);
            }
            banner->Configure(*holder, meta.EventId);
            banner->Subscribe();
            banner->Show({});
        }
        return banner;
    }
    return nullptr;
}

// A book's card as the result screen shows it; null without one.
VaneUI::Widgets::AbstractWidgetController* PlaceCard(RectTransform* list, BookScreens& screens,
                                                     BookStoryEvent& ev, float top) {
    // Three things can leave the book without a card: widgets of another type, no data pair for
    // this event, or a pair without a template. Each ends in null, and nothing has been
    // instantiated by then.
    auto* cards = dynamic_cast<BookWinScreenWidgets*>(screens.WinScreenWidgets().get());
    const auto pair = cards ? cards->GetProgressWidgetDataPair(ev) : nullptr;
    if (!pair || !pair->WidgetTemplate) {
        return nullptr;
    }
    GameObject* made = Object::Instantiate(pair->WidgetTemplate->gameObject(), list->transform());
    RectTransform* rt = made->rectTransform();
    // Anchors and pivot all sit at the top centre, so `top` is the offset of the card's upper edge
    // from the list's upper edge, negative downwards. A card at -20 that is 120 high ends at -140,
    // so the next one at -160 leaves a gap of 20.
    rt->SetAnchorMin({0.5f, 1});
    rt->SetAnchorMax({0.5f, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({335, 120});
    rt->SetAnchoredPosition({0, top});
    auto* card = made->GetComponent<VaneUI::Widgets::AbstractWidgetController>();
    // The data goes in before Show, so the card never appears unfilled.
    card->Initialize(pair->Data);
    card->Show();
    return card;
}

// The page's strip and buttons; the cards' view over it.
class BookPageWindow final : public VaneUI::AbstractWindowController<BookPageView> {
public:
    std::string ScreenId() const override { return "BookGallery"; }

protected:
    // Runs again after each screen that covered the page has closed. The button subscriptions are
    // therefore made anew every time, matching the clear in OnUnsubscribe, while the banner is
    // kept.
    void OnSubscribe() override {
        const auto services = Services().lock();
        BookPageView* view = View();
        if (!services || !view) {
            return;
        }
        // Made once: the page is subscribed again each time a screen over it closes.
        if (!_bannerPress.Active()) {
            PlaceBanner(view->BannerStrip.Get(), services->Sample->Screens(), Said(services, "banner: play"),
                        _bannerPress);
        }
        // Plain function pointers are enough here because each opener finds the services by itself
        // when pressed. A button missing from the view is skipped.
        const std::pair<Handle<Button>, void (*)()> opens[] = {{view->Promo, &OpenPromo},
                                                               {view->Rewards, &OpenRewards},
                                                               {view->Finish, &OpenFinish},
                                                               {view->FinishedBook, &OpenFinishedBook}};
        for (const auto& [button, open] : opens) {
            if (Button* press = button.Get()) {
                _presses.push_back(press->onClick().Subscribe(open));
            }
        }
        // The lambdas below capture a copy of this handle and ask it at each press, so they do not
        // depend on the view pointer and can tell when the object is gone.
        const Handle<GameObject> shown = view->Cards;
        if (Button* press = view->CardsOpen.Get()) {
            _presses.push_back(press->onClick().Subscribe([this, shown] { ShowCards(shown); }));
        }
        if (Button* press = view->CardsBack.Get()) {
            // Going back only hides the cards. They stay under the list, and the next opening
            // shows the same ones.
            _presses.push_back(press->onClick().Subscribe([print = services->Print, shown] {
                print("cards: back");
                if (GameObject* cards = shown.Get()) {
                    cards->SetActive(false);
                }
            }));
        }
        if (Button* press = view->Win.Get()) {
            _presses.push_back(press->onClick().Subscribe([this, print = services->Print] {
                print("cards: win");
                // Empty until ShowCards has placed the running book's card; then a press only
                // prints its line. "cards: played" is printed by the animation's callback, apart
                // from "cards: win".
                if (auto* card = _running.Get()) {
                    card->LaunchAnimation([print] { print("cards: played"); });
                }
            }));
        }
    }
    // Without this, the next OnSubscribe would add a second subscription to each button, and one
    // press would open two popups. _bannerPress is left out on purpose, see its use in
    // OnSubscribe.
    void OnUnsubscribe() override { _presses.clear(); }

private:
    // The cards are made when first shown: the running book with its fourth
    // level won and still to be played, the completed book.
    void ShowCards(const Handle<GameObject>& shown) {
        // Shows the cards' view on every press but fills it only once.
        const auto services = Services().lock();
        GameObject* cards = shown.Get();
        if (!services || !cards) {
            return;
        }
        services->Print("cards: open");
        cards->SetActive(true);
        // A live running card marks the list as filled, so later openings stop here and do not
        // stack new cards on the old ones.
        if (_running || !View()->CardsList) {
            return;
        }
        BookScreens& screens = services->Sample->Screens();
        if (BookStoryEvent* running = services->Sample->Event(BookGallerySample::Running)) {
            // Level indices count from 0, so 4 goes with "l5": l1 to l4 are won and l5 is next,
            // not yet begun. This and the animation flag are set before PlaceCard asks for the
            // card's data. It is the same event object the banner and popups use, so its progress
            // has moved on for them as well.
            running->Progress().SetCurrentLevel(4, "l5", 0);
            running->Progress().SetNeedWidgetAnimation(true);
            _running = PlaceCard(View()->CardsList.Get(), screens, *running, -20);
        }
        if (BookStoryEvent* completed = services->Sample->Event(BookGallerySample::Completed)) {
            PlaceCard(View()->CardsList.Get(), screens, *completed, -160);
        }
    }

    std::vector<Base::Subscription> _presses;
    // Active from the moment the banner's button is connected, and so also the mark that the
    // banner is placed. Clearing it would make the next OnSubscribe place another one.
    Base::Subscription _bannerPress;
    // Set by ShowCards, read by the Win button; the completed book's card is not kept because
    // nothing plays on it.
    Handle<VaneUI::Widgets::AbstractWidgetController> _running;
};

// The page's own buttons, in English: the page is not mirrored, so their
// labels must not mirror themselves in a right-to-left language.
Button* PageButton(Transform* parent, const char* text, Vector2 at, Vector2 size) {
    Button* button = PlainButton(parent, text, at, size, Color::FromBytes(0x6B, 0x3F, 0x8E));
    for (auto* fixer : button->gameObject()->GetComponentsInChildren<Localization::TextArabicFixer>(true)) {
        // Destroyed at once, not later, so the finished template already lacks the fixers when
        // windows are made from it.
        Object::DestroyImmediate(fixer);
    }
    return button;
}

// Builds the page's template and stores each part in the view's handle, which is how
// BookPageWindow finds it later. The coordinates and the names have no other link to the
// controller.
GameObject* BuildWindow(Transform* parent) {
    auto* view = ViewRootObject("BookPage", parent)->AddComponent<BookPageView>();
    Fill(Stretched("Background", view->transform()), Color::FromBytes(0xF4, 0xF1, 0xF8));
    view->BannerStrip = Placed("Banner", view->transform(), {0.5f, 1}, {0.5f, 1}, {0, -60}, {335, 110});
    // The column steps down by 70 for buttons 52 high, which leaves 18 between them; another
    // button would go at -580.
    view->Promo = PageButton(view->transform(), "Promo popup", {0, -230}, {260, 52});
    view->Rewards = PageButton(view->transform(), "Rewards popup", {0, -300}, {260, 52});
    view->Finish = PageButton(view->transform(), "Finish popup", {0, -370}, {260, 52});
    view->CardsOpen = PageButton(view->transform(), "Result cards", {0, -440}, {260, 52});
    view->FinishedBook = PageButton(view->transform(), "Finished book", {0, -510}, {260, 52});
    // Made after the page's own buttons and stretched over the whole view with a filled
    // background, so that it covers them while active.
    RectTransform* cards = Stretched("Cards", view->transform());
    Fill(cards, Color::FromBytes(0xE4, 0xEA, 0xF4));
    view->CardsList = Stretched("List", cards);
    view->Win = PageButton(cards, "Win", {0, -540}, {200, 44});
    view->CardsBack = PageButton(cards, "Back", {0, -600}, {200, 44});
    // Starts hidden; ShowCards turns it on and the Back button turns it off.
    cards->gameObject()->SetActive(false);
    view->Cards = cards->gameObject();
    return view->gameObject();
}

// The order of the steps matters: templates first, then the manager, the popup settings and the
// sample, then the slot, and the window last.
std::shared_ptr<BookPageServices> BuildPage(const GalleryPageRun& run) {
    // Gets a function instead of the screens, because the sample that owns them is made further
    // down. Each call looks in the slot and gives null while no page is there.
    BookStoryTemplates::Register(
        []() -> std::shared_ptr<BookScreens> {
            const auto services = Services().lock();
            // The sample lives as long as the page; the banner only borrows it.
            return services ? std::shared_ptr<BookScreens>(services->Sample, &services->Sample->Screens())
                            : nullptr;
        },
        run.Assets);
    // The language is read once, at registration; cards made later keep to it.
    TemplateRegistry::Register<VaneUI::Widgets::AbstractWidgetController>(
        CardTemplateName, [arabic = run.Texts->IsArabic()](Transform* parent) {
            return VaneUI::Widgets::WidgetTemplates::StandardCard(parent, arabic)->gameObject();
        });
    TemplateRegistry::Register<BookPageView>(PageTemplateName, BuildWindow);
    // Follows the registration above, since the manager is given the page's template by name.
    VaneUI::WindowsManager* manager = StartWindowsManager("BookPage", {PageTemplateName});
    auto services = std::make_shared<BookPageServices>();
    services->Manager = manager;
    // The sample framework belongs to the runtime, not to this page, so a page built later in the
    // same runtime gets the same one.
    services->Framework =
        Corvane::Core::Runtime::Current().GetOrCreate<Core::Gallery::SampleFramework>().Framework(run.Texts);
    services->Print = run.Printer();
    // One set of scene settings gathers the promo, slider and finish popups and the book screen,
    // so the manager knows them before the sample can ask for a window.
    auto popups = std::make_shared<VaneUI::UiSceneSettings>();
    Core::CommonPromoPopupTemplates::AddTo(*popups, services->Framework.get());
    Core::CommonSliderPopupTemplates::AddTo(*popups, services->Framework.get());
    Core::CommonFinishPopupTemplates::AddTo(*popups, services->Framework.get());
    // The banner's and the promo's play open the book.
    popups->Phone().AddViewController(
        TemplateReference::ByName(EventsBookStoryScreenController::TemplateName));
    manager->AddUiSceneSettings(popups);
    // The sample keeps a reference to the manager, which must therefore outlive it.
    services->Sample = MakeBookGallerySample(services->Framework, *manager, *run.Texts);
    // Sits on the manager's own object, so a single instance watches all the windows this manager
    // opens.
    manager->gameObject()->AddComponent<TurnsPopupsOver>();
    // Must come before Open: BookPageWindow::OnSubscribe returns early when the slot is empty, and
    // the page would show without a banner and with dead buttons. Print and Sample are both set by
    // now, as that method uses them.
    Services() = services;
    manager->Open<BookPageWindow>();
    // This is the strong reference that keeps the services alive. Once the holder lets go of it,
    // the slot expires and the handlers do nothing.
    return services;
}

} // namespace

void RegisterBookGalleryPages(Corvane::Gallery::GalleryPageRegistry& pages) {
    // The lambda turns BuildPage's shared pointer into the page state the gallery holds, which
    // ties the services' life to the shown page.
    pages.Register(MakeGalleryPage(
        "book", [](const GalleryPageRun& run) -> GalleryPageState { return BuildPage(run); },
        "--headless --script tests/data/book_gallery.script"));
}

} // namespace Corvane::Tallyrun::Events::BookStory::Gallery
