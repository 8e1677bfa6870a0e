/*
 * Shows a page of small effects, a banner and five buttons, four of which open popups.
 * BuildPopupsPage looks up the texts, registers a builder for each template and opens
 * PopupsWindow. The builders take no more than a parent, so they read the texts from a store kept
 * by the runtime, which must be filled before a template is built. The order of the buttons in the
 * view is the contract between BuildPopups, which makes them, and PopupsWindow, which subscribes
 * to them by index.
 */
#include "ui/gallery/PopupsPage.h"

#include "base/Subscription.h"
#include "core/runtime/Runtime.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RectMask2D.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/ArabicFixers.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/elements/RoundedProgressBar.h"
#include "ui/elements/VaneAnimatedButton.h"
#include "ui/elements/banners/BaseBanner.h"
#include "ui/elements/effects/ParticleSystemScaleSetter.h"
#include "ui/elements/effects/RendererMaterialFader.h"
#include "ui/elements/effects/SpinEffects.h"
#include "ui/elements/effects/VanePopupAnimation.h"
#include "ui/elements/popups/LoadingScreens.h"
#include "ui/elements/popups/SlidedPopUp.h"
#include "ui/elements/popups/VanePopupController.h"
#include "ui/gallery/PageParts.h"
#include "ui/gallery/ThemesPage.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowControllerBase.h"
#include "ui/windows/WindowsManager.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Gallery {

namespace {

using namespace Corvane::Engine;
using namespace Corvane::UiElements;
using namespace Corvane::VaneUI;

// The page's own texts (the popups look theirs up by key when shown).
struct PopupsPageTexts {
    // BuildPopupsPage fills these fields by position, so a text added or moved here has to be
    // added or moved there too.
    std::string Title, Message, OneButton, Loading, Pager, Banner, LoadingText, Cancel, Next, Ok, BannerText;
    std::string Pages[3];
};
// The texts belong to the current runtime and are created empty at the first call.
PopupsPageTexts& PopupsTexts() {
    return Core::Runtime::Current().GetOrCreate<PopupsPageTexts>();
}

const Color Ink = Color::FromBytes(0x1E, 0x24, 0x33);
const Color Blue = Color::FromBytes(0x2F, 0x80, 0xED);

// The kit's button in its template's colours.
VaneAnimatedButton* KitButton(RectTransform* rect, const std::string& text, Color color) {
    Image* background = Fill(rect, color, true);
    TextComponent* label = Label(Stretched("Label", rect), text, 17, Color::white());
    auto* button = rect->gameObject()->AddComponent<VaneAnimatedButton>();
    // The selectable's own transition is off; the button is given the rectangle, background and
    // label to work on instead. Root and AnimationRect are the same rectangle here.
    button->SetTransition(Selectable::Transition::None);
    button->Root = rect;
    button->AnimationRect = rect;
    button->Background = background;
    button->Text = label;
    return button;
}

} // namespace

// Hangs from the middle of the parent's top edge, so a y further down is more negative: at {0,
// -216} with a height of 48 it covers 216 to 264 below the top. It stands outside the unnamed
// namespace, so other source files can link to it.
Button* PlainButton(Transform* parent, const std::string& text, Vector2 at, Vector2 size, Color color) {
    RectTransform* rect = Placed("Button", parent, {0.5f, 1}, {0.5f, 1}, at, size);
    Fill(rect, color, true);
    Label(Stretched("Label", rect), text, 16, Color::white());
    return rect->gameObject()->AddComponent<Button>();
}

namespace {

// Adds the view component to a mirrored root, which already carries the canvas and the raycaster.
template <typename V> V* PopupsViewRoot(const char* name, Transform* parent) {
    return MirroredViewRootObject(name, parent)->AddComponent<V>();
}

// The page's banner: shown while its data says so; its view is the label.
struct BannerLabel {};
class GalleryBanner final : public BaseBanner<BannerLabel> {
public:
    static void DescribeCopy(CopyDescription<GalleryBanner>& d) { d.Base<BaseBanner<BannerLabel>>(); }
    // Flips the wish first and then applies it, since UpdateBannerState reads nothing else.
    void Toggle() {
        _wanted = !_wanted;
        UpdateBannerState();
    }

protected:
    // The view pointer refers to a member of this object, so it stays good for as long as the
    // banner does. The struct is empty; the visible label is made in BuildPopups.
    void OnInitialize() override { _bannerView = &_label; }
    void OnBecomeVisible() override {}
    void OnSubscribe() override {}
    void OnUnsubscribe() override {}
    void OnFocused() override {}
    // The state follows from _wanted alone, so calling this again without a toggle asks for the
    // same state.
    void UpdateBannerState() override {
        SetBannerState(_wanted ? BannerState::Active : BannerState::Hidden, true, {});
    }

private:
    BannerLabel _label;
    // The banner is wanted from the start, so the first toggle hides it.
    bool _wanted = true;
};

class PopupsView final : public AbstractWindowView {
public:
    static void DescribeCopy(CopyDescription<PopupsView>& d) {
        d.Base<AbstractWindowView>()
            .Reference(&PopupsView::Buttons)
            .Reference(&PopupsView::Banner)
            .Reference(&PopupsView::Ticker)
            .Reference(&PopupsView::Effect);
    }
    // The index is the meaning: 0 opens the message with two buttons, 1 the one with a single
    // button, 2 the loading screen, 3 the pager, and 4 toggles the banner.
    std::vector<Handle<Button>> Buttons;
    Handle<GalleryBanner> Banner;
    Handle<ProgressBarAnimation> Ticker;
    Handle<ParticleSystemScaleSetter> Effect;

protected:
    void OnUnsubscribe() override {}
};

// Three pages of 300; prints its steps and sounds, as a game would send them.
class GalleryPager final : public SlidedPopUpVc<PagesSettings> {
public:
    static void DescribeCopy(CopyDescription<GalleryPager>& d) { d.Base<SlidedPopUpVc<PagesSettings>>(); }
    std::string ScreenId() const override { return "Pager"; }

protected:
    void RequestButtonSound() override { std::cout << "pager: click\n"; }
    void SendOnBoardingStep(int stepNumber, int fromPage) override {
        std::cout << "pager: step " << stepNumber << " from " << fromPage << "\n";
    }
};

// Passes text keys, not texts. Each button goes back, whichever form is asked for, and an empty
// second button makes the one-button form. The callbacks keep the raw manager pointer, so the
// manager has to outlive the popup.
VanePopupData MessageData(IWindowsManager* manager, bool twoButtons) {
    const auto back = [manager] { manager->Back(); };
    if (!twoButtons) {
        return VanePopupData("gallery_popup_title", "gallery_popup_text", "gallery_popup",
                             VanePopupButtonData{"gallery_popup_ok", back}, std::nullopt);
    }
    return VanePopupData("gallery_popup_title", "gallery_popup_text", "gallery_popup",
                         VanePopupButtonData{"gallery_popup_stay", back},
                         VanePopupButtonData{"gallery_popup_leave", back});
}

class PopupsWindow final : public AbstractWindowController<PopupsView> {
public:
    std::string ScreenId() const override { return "Popups"; }

protected:
    // Sets the moving parts going. Each handle is checked first, so a view built without one of
    // them still opens.
    void OnInit() override {
        if (GalleryBanner* banner = View()->Banner.Get()) {
            banner->Initialize();
            banner->Show();
        }
        if (ProgressBarAnimation* ticker = View()->Ticker.Get())
            ticker->Play(60, 0);
        if (ParticleSystemScaleSetter* effect = View()->Effect.Get()) {
            // The systems are built with playOnAwake off, so the confetti starts here and not when
            // its objects wake; the setup comes before the start.
            effect->Setup(5);
            effect->PlayParticles(true);
        }
    }
    void OnSubscribe() override {
        // Old subscriptions are dropped first, so a second call cannot make one click run its
        // action twice.
        _subscriptions.clear();
        // Ties an action to a button by its index. An index past the end or an empty handle is
        // skipped, and that button's action is then never run.
        const auto on = [this](std::size_t index, std::function<void()> action) {
            const auto& buttons = View()->Buttons;
            if (index < buttons.size() && buttons[index].Get()) {
                _subscriptions.push_back(buttons[index]->onClick().Subscribe(std::move(action)));
            }
        };
        // The message data is built anew at each click.
        on(0, [this] { Manager()->Open<VanePopupController>(MessageData(Manager(), true), true); });
        on(1, [this] { Manager()->Open<VanePopupController>(MessageData(Manager(), false), true); });
        on(2, [this] { Manager()->Open<VaneLoadingScreenController>(VaneLoadingScreenData({}, {}), true); });
        on(3, [this] {
            PagesSettings settings;
            // The ids 1 to 3 give the names gallery.popups.Page1 to Page3, which must match those
            // registered in BuildPopupsPage.
            for (int id = 1; id <= 3; ++id) {
                settings.Pages.Pages.push_back(
                    {id, TemplateReference::ByName("gallery.popups.Page" + std::to_string(id))});
            }
            Manager()->Open<GalleryPager>(settings, true);
        });
        // The banner is part of this view, so it is toggled in place and no window opens.
        on(4, [this] {
            if (GalleryBanner* banner = View()->Banner.Get())
                banner->Toggle();
        });
    }
    void OnUnsubscribe() override { _subscriptions.clear(); }

private:
    std::vector<Base::Subscription> _subscriptions;
};

// A confetti effect of two systems falling from the top; the first fades
// out after a while.
ParticleSystemScaleSetter* BuildConfetti(Transform* parent) {
    // Sized like the page: a graphic is drawn only where its rectangle is on the screen.
    RectTransform* root = Placed("Confetti", parent, {0.5f, 1}, {0.5f, 1}, {0, -80}, {375, 667});
    auto* setter = root->gameObject()->AddComponent<ParticleSystemScaleSetter>();
    setter->_scaleParams = {5, 1, 10, 2};
    const Color colours[] = {Color::FromBytes(0xF2, 0x99, 0x4A), Color::FromBytes(0x27, 0xAE, 0x60)};
    for (int i = 0; i < 2; ++i) {
        RectTransform* rect = Placed("System", root, {0.5f, 1}, {0.5f, 1}, {0, 0}, {375, 667});
        auto* system = rect->gameObject()->AddComponent<ParticleSystem>();
        system->main().playOnAwake = false;
        // Particles live 5 on average and 18 are born per unit of time, so about 90 are alive at
        // once, under the cap of 100. If all lived the full 6 there would be 108, and the cap
        // would hold some back.
        system->main().startLifetime = {4, 6};
        system->main().startSpeed = {-90, -30};
        system->main().startSize = {5, 9};
        system->main().startColor = colours[i];
        system->main().maxParticles = 100;
        system->emission().rateOverTime = 18;
        system->shape().shapeType = ParticleSystemShapeType::Box;
        system->shape().boxSize = {300, 4, 1};
        // The fixed seeds 7 and 8 make the confetti repeat from run to run, while the two systems
        // still differ from each other.
        system->SetUseAutoRandomSeed(false);
        system->SetRandomSeed(7 + i);
        ParticleSystemScaleSetter::ParticleSystemLifetimeLerpParams entry;
        entry.ParticleSystem = system;
        entry.SetGravity = true;
        entry.GravityRefValue = 2;
        // Only the first system gets a fader, which works on that same system as its renderer. The
        // entry is completed before it is added to the setter's list.
        if (i == 0) {
            auto* fader = rect->gameObject()->AddComponent<RendererMaterialFader>();
            fader->_renderer = system;
            entry.IsUsingFader = true;
            entry.Fader = fader;
        }
        setter->_particleSystems.push_back(entry);
    }
    return setter;
}

GameObject* BuildPopups(Transform* parent) {
    auto* view = PopupsViewRoot<PopupsView>("Popups", parent);
    // The background is made first, so that the siblings made after it are drawn over it.
    Fill(Stretched("Background", view->transform()), Color::FromBytes(0xF4, 0xF1, 0xEA));
    RectTransform* header = Box("Header", view->transform(), {0, 1}, {1, 1}, {0, -72}, {0, 0});
    Fill(header, Blue);
    Label(Stretched("Title", header), PopupsTexts().Title, 26, Color::white());

    // The effects row: loader, clock, ring.
    RectTransform* effects = Box("Effects", view->transform(), {0, 1}, {1, 1}, {0, -200}, {0, -88});
    RectTransform* loader = Placed("Loader", effects, {0.2f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {64, 64});
    Fill(loader, Blue);
    // The notch at the top edge makes the turning easy to see.
    Fill(Placed("Notch", loader, {0.5f, 1}, {0.5f, 1}, {0, 0}, {12, 20}), Color::white());
    loader->gameObject()->AddComponent<LoaderRotationAnimation>()->_cycleTime = 1.2f;

    RectTransform* clock = Placed("Clock", effects, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {72, 72});
    Fill(clock, Color::white(), true);
    // The pivot is the middle of the hand's lower end and sits at the clock's centre, so the hand
    // turns about that end.
    RectTransform* hand = Placed("Hand", clock, {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {6, 30});
    Fill(hand, Ink);
    clock->gameObject()->AddComponent<DynamicTimer>()->_arrowDynamic = hand;

    RectTransform* ringRect = Placed("Ring", effects, {0.8f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80});
    Fill(Stretched("Back", ringRect), Color::FromBytes(0xD9, 0xE2, 0xF2), true);
    Image* progress = Fill(Stretched("Progress", ringRect), Blue);
    progress->SetType(Image::Type::Filled);
    progress->SetFillMethod(Image::FillMethod::Radial360);
    progress->SetFillOrigin(2);
    // The inner plate has the colour of the page's background and hides the middle of the ring: 60
    // out of 80 leaves a band 10 wide on each side.
    RectTransform* inner = Placed("Inner", ringRect, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 60});
    Fill(inner, Color::FromBytes(0xF4, 0xF1, 0xEA), true);
    // The cap is as large as the ring and turns about its centre, which carries the dot at its top
    // edge round the ring.
    RectTransform* cap = Placed("Cap", ringRect, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80});
    Fill(Placed("Dot", cap, {0.5f, 1}, {0.5f, 1}, {0, 0}, {10, 10}), Ink, true);
    // The object is inactive while the progress bar is added, so the bar wakes with its fields
    // already set. Without this it could wake while they are still null.
    ringRect->gameObject()->SetActive(false);
    auto* ring = ringRect->gameObject()->AddComponent<RoundedProgressBar>();
    ring->_dynamic = cap;
    ring->_progressImage = progress;
    ring->_value = Label(Stretched("Value", inner), "", 18, Ink);
    ringRect->gameObject()->SetActive(true);
    auto* ticker = ringRect->gameObject()->AddComponent<ProgressBarAnimation>();
    ticker->_target = ring;
    view->Ticker = ticker;

    // This order gives the buttons their indexes, on which PopupsWindow::OnSubscribe relies.
    const std::string* labels[] = {&PopupsTexts().Message, &PopupsTexts().OneButton, &PopupsTexts().Loading,
                                   &PopupsTexts().Pager, &PopupsTexts().Banner};
    // The first button starts 16 below the effects row, which ends at 200. Steps of 60 leave gaps
    // of 12 between buttons 48 high, and the fifth covers 456 to 504.
    float y = -216;
    for (const std::string* label : labels) {
        view->Buttons.push_back(PlainButton(view->transform(), *label, {0, y}, {240, 48}, Blue));
        y -= 60;
    }

    view->Effect = BuildConfetti(view->transform());

    // The banner, at the bottom.
    RectTransform* bannerHost = Box("BannerHost", view->transform(), {0, 0}, {1, 0}, {16, 24}, {-16, 96});
    RectTransform* banner = Stretched("Banner", bannerHost);
    auto* group = banner->gameObject()->AddComponent<CanvasGroup>();
    Fill(banner, Color::FromBytes(0xF2, 0x99, 0x4A), true);
    Label(Stretched("Label", banner), PopupsTexts().BannerText, 18, Color::white());
    // The component sits on the host and not on the banner itself, so it stays on an active object
    // while the banner below is switched off.
    auto* bannerComponent = bannerHost->gameObject()->AddComponent<GalleryBanner>();
    bannerComponent->_rootBannerObject = banner->gameObject();
    bannerComponent->_canvasGroup = group;
    // The banner starts hidden; PopupsWindow::OnInit initialises and shows it.
    banner->gameObject()->SetActive(false);
    view->Banner = bannerComponent;
    return view->gameObject();
}

} // namespace

// The message popup: a dimming back and a card that fits its content.
GameObject* BuildMessage(Transform* parent) {
    auto* view = PopupsViewRoot<VanePopupView>("Message", parent);
    // The canvas was already added by the view root helper, so it is looked up here and not added
    // again.
    view->_rootCanvas = view->GetComponent<Canvas>();
    RectTransform* back = Stretched("Back", view->transform());
    Image* dim = Fill(back, Color(0, 0, 0, 0.6f));
    RectTransform* parentRect = Stretched("Parent", view->transform());
    view->ParentRect = parentRect;
    RectTransform* card = Placed("Card", parentRect, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {320, 240});
    Fill(card, Color::white(), true);
    // The group is on the card alone, so the popup's animation can treat the content and the
    // dimmed back separately.
    auto* content = card->gameObject()->AddComponent<CanvasGroup>();
    auto* element = card->gameObject()->AddComponent<LayoutElement>();
    element->SetMinWidth(260);
    element->SetPreferredWidth(320);
    auto* fitter = card->gameObject()->AddComponent<ContentSizeFitter>();
    view->ContentRect = card;
    view->ContentLayoutElement = element;
    view->ContentSizeFitter = fitter;
    // The texts and buttons sit in a layer that the layout group leaves alone.
    RectTransform* layer = Placed("Layer", card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    layer->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    // The layer was placed on a single point with no size. With the anchors at the card's corners,
    // a size delta of zero makes it exactly as large as the card, and it follows when the card is
    // resized.
    layer->SetAnchorMin({0, 0});
    layer->SetAnchorMax({1, 1});
    layer->SetSizeDelta({0, 0});
    // The texts start empty, since the popup gets its keys when it is opened. At the starting
    // height of 240 the title covers 16 to 56 from the top, the text 64 to 150 and the buttons 176
    // to 224.
    view->Title = Label(Box("Title", layer, {0, 1}, {1, 1}, {16, -56}, {-16, -16}), "", 20, Ink);
    view->Text = Label(Box("Text", layer, {0, 1}, {1, 1}, {16, -150}, {-16, -64}), "", 15, Ink,
                       TextAlignmentOptions::Center, true);
    // One button takes the whole row.
    RectTransform* row = Box("Buttons", layer, {0, 0}, {1, 0}, {16, 16}, {-16, 64});
    // The layout shares the row out evenly. In a card 320 wide the row is 288, so two buttons get
    // 138 each with 12 between them, and one alone gets all 288.
    auto* rowLayout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    rowLayout->SetSpacing(12);
    rowLayout->SetChildControlWidth(true);
    rowLayout->SetChildControlHeight(true);
    rowLayout->SetChildForceExpandWidth(true);
    rowLayout->SetChildForceExpandHeight(true);
    RectTransform* first = Stretched("Button1", row);
    view->_button1 = KitButton(first, "", Blue);
    // The second button sits in a container that is the row's direct child. Switching the
    // container off takes the button out of the layout and gives its place to the first.
    RectTransform* second = Stretched("Button2Container", row);
    view->Button2Container = second->gameObject();
    view->_button2 = KitButton(Stretched("Button2", second), "", Color::FromBytes(0xEB, 0x57, 0x57));
    auto* animation = view->gameObject()->AddComponent<VanePopupAnimation>();
    animation->_back = dim;
    animation->_content = content;
    return view->gameObject();
}

namespace {

// The loading screen: a spinner and a cancel button over a dimmed page.
GameObject* BuildLoading(Transform* parent) {
    auto* view = PopupsViewRoot<VaneLoadingScreenView>("Loading", parent);
    view->_canvas = view->GetComponent<Canvas>();
    Fill(Stretched("Back", view->transform()), Color(0.1f, 0.12f, 0.2f, 0.85f));
    // The spinner covers 28 to 92 above the centre, and the text below it reaches from 10 above to
    // 30 below, so they do not meet.
    RectTransform* spinner =
        Placed("Spinner", view->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {64, 64});
    Fill(spinner, Color::white(), true);
    Fill(Placed("Notch", spinner, {0.5f, 1}, {0.5f, 1}, {0, 0}, {14, 24}), Blue);
    spinner->gameObject()->AddComponent<LoaderRotationAnimation>()->_cycleTime = 1;
    Label(Placed("Text", view->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {300, 40}),
          PopupsTexts().LoadingText, 20, Color::white());
    // This button hangs from the top edge while the spinner and text are centred, so the gap
    // between them changes with the screen's height. On a view 667 high the button starts 86.5
    // below the centre.
    view->_backButton = PlainButton(view->transform(), PopupsTexts().Cancel, {0, -420}, {200, 48},
                                    Color::FromBytes(0xEB, 0x57, 0x57));
    return view->gameObject();
}

// The index counts from 0 and must be below 3, the number of page texts; the number shown is one
// higher.
GameObject* BuildPage(Transform* parent, int index, Color color) {
    RectTransform* page = Placed("Page", parent, {0, 0.5f}, {0, 0.5f}, {0, 0}, {300, 300});
    // The page is 300 wide, the width of the pager's viewport, so one page fills it.
    page->gameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(300);
    RectTransform* panel = Box("Panel", page, {0, 0}, {1, 1}, {12, 12}, {-12, -12});
    Fill(panel, color, true);
    Label(Box("Number", panel, {0, 0.5f}, {1, 1}, {0, 0}, {0, 0}), std::to_string(index + 1), 64,
          Color::white());
    Label(Box("Text", panel, {0, 0}, {1, 0.5f}, {12, 12}, {-12, 0}), PopupsTexts().Pages[index], 18,
          Color::white(), TextAlignmentOptions::Center, true);
    return page->gameObject();
}

GameObject* BuildPager(Transform* parent) {
    auto* pager = PopupsViewRoot<GalleryPager>("Pager", parent);
    Fill(Stretched("Back", pager->transform()), Color(0, 0, 0, 0.6f));
    RectTransform* card = Placed("Card", pager->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 440});
    Fill(card, Color::white(), true);
    RectTransform* viewport = Box("Viewport", card, {0, 1}, {1, 1}, {0, -300}, {0, 0});
    // The image is fully transparent: it draws nothing but gives the viewport a surface that
    // pointer drags can hit.
    viewport->gameObject()->AddComponent<Image>()->SetColor(Color(1, 1, 1, 0));
    // Clips the strip to the viewport; three pages side by side are 900 wide, of which 300 show.
    viewport->gameObject()->AddComponent<RectMask2D>();
    RectTransform* strip = Placed("Strip", viewport, {0, 0}, {0, 0.5f}, {0, 0}, {0, 0});
    // Anchored to the whole left edge, the strip takes the viewport's height, while its width
    // comes from the fitter below.
    strip->SetAnchorMax({0, 1});
    auto* layout = strip->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // The pages keep their own size; the layout only sets them side by side.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    strip->gameObject()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    auto* drag = viewport->gameObject()->AddComponent<PagerStrip>();
    drag->SetContent(strip);
    drag->SetViewport(viewport);
    drag->SetHorizontal(true);
    drag->SetVertical(false);
    // Clamped movement without inertia means that the strip cannot be pulled past its ends and
    // does not coast on after a drag.
    drag->SetMovementType(ScrollRect::MovementType::Clamped);
    drag->SetInertia(false);
    // The strip is empty in the template; the pages come from the settings passed when the pager
    // is opened.
    pager->_slidesContentLayoutRectTransform = strip;
    pager->_dragListener = drag;

    // Counted from the card's lower edge, the button covers 16 to 64, the dots 84 to 96, and the
    // viewport starts at 140.
    RectTransform* dots = Placed("Dots", card, {0.5f, 0}, {0.5f, 0}, {0, 84}, {0, 12});
    auto* dotsLayout = dots->gameObject()->AddComponent<HorizontalLayoutGroup>();
    dotsLayout->SetSpacing(8);
    dotsLayout->SetChildControlWidth(false);
    dotsLayout->SetChildControlHeight(false);
    dotsLayout->SetChildForceExpandWidth(false);
    dots->gameObject()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    // The active dot and the two plain ones are just enough for the three pages: 3 x 12 with two
    // gaps of 8 makes a row 52 wide.
    RectTransform* active = Placed("Active", dots, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {12, 12});
    Fill(active, Blue, true);
    pager->_pageActiveDot = active;
    // Two plain dots in the template; the pager makes what it needs more.
    for (int i = 0; i < 2; ++i) {
        RectTransform* plain = Placed("Dot", dots, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {12, 12});
        Fill(plain, Color::FromBytes(0xC4, 0xCC, 0xD8), true);
        pager->_notActiveDots.push_back(plain->gameObject());
    }

    RectTransform* button = Placed("Button", card, {0.5f, 0}, {0.5f, 0}, {0, 16}, {240, 48});
    Fill(button, Blue, true);
    // The two captions fill the same button and lie on top of each other, so one has to be off
    // while the other is read. The pager gets both objects for that.
    RectTransform* next = Stretched("Next", button);
    Label(next, PopupsTexts().Next, 17, Color::white());
    RectTransform* ok = Stretched("Ok", button);
    Label(ok, PopupsTexts().Ok, 17, Color::white());
    pager->_activeButton = button->gameObject()->AddComponent<Button>();
    pager->_activeButtonNextText = next->gameObject();
    pager->_activeButtonOkText = ok->gameObject();
    return pager->gameObject();
}

} // namespace

PopupsPage BuildPopupsPage(const Localization::LocalizationControllerBase& localization) {
    const auto text = [&](const char* key) { return PageText(localization, key); };
    // The values go in by position and must keep the order of the fields in PopupsPageTexts. They
    // are set before the manager starts, since the builders copy them into labels.
    PopupsTexts() = {text("gallery_popups_title"),
                     text("gallery_popups_message"),
                     text("gallery_popups_one_button"),
                     text("gallery_popups_loading"),
                     text("gallery_popups_pager"),
                     text("gallery_popups_banner"),
                     text("gallery_loading_text"),
                     text("gallery_loading_cancel"),
                     text("gallery_pager_next"),
                     text("gallery_popup_ok"),
                     text("gallery_banner_text"),
                     {text("gallery_pager_page1"), text("gallery_pager_page2"), text("gallery_pager_page3")}};
    TemplateRegistry::Register<PopupsView>("gallery.popups.Popups", BuildPopups);
    TemplateRegistry::Register<VanePopupView>("gallery.popups.Message", BuildMessage);
    TemplateRegistry::Register<VaneLoadingScreenView>("gallery.popups.Loading", BuildLoading);
    TemplateRegistry::Register<GalleryPager>("gallery.popups.Pager", BuildPager);
    const Color pageColours[] = {Color::FromBytes(0x27, 0xAE, 0x60), Color::FromBytes(0x9B, 0x51, 0xE0),
                                 Color::FromBytes(0xF2, 0x99, 0x4A)};
    for (int i = 0; i < 3; ++i) {
        // The builder runs after this loop has ended, so it captures the index and the colour by
        // value. Index 0 is registered as Page1.
        const Color colour = pageColours[i];
        TemplateRegistry::Register("gallery.popups.Page" + std::to_string(i + 1),
                                   [i, colour](Transform* parent) { return BuildPage(parent, i, colour); });
    }
    WindowsManager* manager = StartWindowsManager(
        "PopupsPage", {"gallery.popups.Popups", "gallery.popups.Message", "gallery.popups.Loading"});
    // The pager is a window that is its own view.
    auto pager = std::make_shared<UiSceneSettings>();
    pager->Phone().AddViewController(TemplateReference::ByName("gallery.popups.Pager"));
    // The second set is added to a manager that is already initialised, and before the first
    // window opens, so the pager is known by the time its button can be clicked.
    manager->AddUiSceneSettings(pager);
    manager->Open<PopupsWindow>();
    return {manager->gameObject(), manager};
}

} // namespace Corvane::Gallery
