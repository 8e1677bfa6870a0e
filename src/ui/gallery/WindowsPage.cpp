/*
 * Builds three windows from templates made in code and lets their controllers open and close one
 * another through the windows manager. The build functions return the root object of a view whose
 * button fields are already filled in, and the page registers them under the same keys that it
 * then hands to the manager. A controller listens to its view's buttons while it is subscribed and
 * turns a press into a call of the manager. Layout therefore stays in the build functions and
 * behaviour in the controllers, with the view's First and Second pointers as the link between
 * them.
 */
#include "ui/gallery/WindowsPage.h"

#include "base/Subscription.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "ui/gallery/PageParts.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/WindowControllerBase.h"
#include "ui/windows/WindowSwipeTransitionBack.h"
#include "ui/windows/WindowSwipeTransitionForward.h"
#include "ui/windows/WindowsManager.h"

#include <memory>
#include <string>

namespace Corvane::Gallery {

namespace {

using namespace Corvane::Engine;
using namespace Corvane::VaneUI;

// A view with up to two buttons, wired by its template.
class ButtonsView : public AbstractWindowView {
public:
    // Declares both button fields to the copying as references. The derived views add nothing of
    // their own and name this class as their base, so a pointer field added here has to be
    // described here as well.
    static void DescribeCopy(CopyDescription<ButtonsView>& d) {
        d.Base<AbstractWindowView>().Reference(&ButtonsView::First).Reference(&ButtonsView::Second);
    }
    // Null means that the window has no such button: the dialog and the details set First alone,
    // and OnSubscribe tests each pointer before using it.
    Button* First = nullptr;
    Button* Second = nullptr;

protected:
    void OnUnsubscribe() override {}
};
class MenuView final : public ButtonsView {
public:
    static void DescribeCopy(CopyDescription<MenuView>& d) { d.Base<ButtonsView>(); }
};
class DialogView final : public ButtonsView {
public:
    static void DescribeCopy(CopyDescription<DialogView>& d) { d.Base<ButtonsView>(); }
};
class DetailsView final : public ButtonsView {
public:
    static void DescribeCopy(CopyDescription<DetailsView>& d) { d.Base<ButtonsView>(); }
};

// Listens to its view's buttons while it takes input.
template <typename V> class ButtonsWindow : public AbstractWindowController<V> {
protected:
    // The callbacks capture this controller, so their subscriptions are kept in fields and reset
    // in OnUnsubscribe.
    void OnSubscribe() override {
        V* view = this->View();
        if (view->First)
            _first = view->First->onClick().Subscribe([this] { OnFirst(); });
        if (view->Second)
            _second = view->Second->onClick().Subscribe([this] { OnSecond(); });
    }
    void OnUnsubscribe() override {
        _first.Reset();
        _second.Reset();
    }
    // Empty defaults let a window with a single button override OnFirst alone.
    virtual void OnFirst() {}
    virtual void OnSecond() {}

private:
    Base::Subscription _first;
    Base::Subscription _second;
};

class DialogWindow final : public ButtonsWindow<DialogView> {
public:
    std::string ScreenId() const override { return "Dialog"; }

private:
    void OnFirst() override { Manager()->Back(); }
};

class DetailsWindow final : public ButtonsWindow<DetailsView> {
public:
    std::string ScreenId() const override { return "Details"; }

private:
    void OnFirst() override {
        // The closing transition is chosen here, by the caller of Back, and is not the reverse of
        // the one MenuWindow opens with: in runs FromRightToLeft, out runs DownUp, both given
        // 0.4f.
        Manager()->Back(std::make_shared<WindowSwipeTransitionBack>(CSwipeAnimationType::DownUp, 0.4f));
    }
};

class MenuWindow final : public ButtonsWindow<MenuView> {
public:
    std::string ScreenId() const override { return "Menu"; }

private:
    void OnFirst() override { Manager()->Open<DialogWindow>(true); }
    void OnSecond() override {
        Manager()->Open<DetailsWindow>(
            std::make_shared<WindowSwipeTransitionForward>(CSwipeAnimationType::FromRightToLeft, 0.4f));
    }
};

const Color Ink = Color::FromBytes(0x1E, 0x24, 0x33);

void WindowLabel(Transform* parent, const std::string& text, float size, Color color) {
    GameObject* go = GameObject::Create("Label", parent);
    // The label fills its parent, so the centred text stays in the middle of a button, a header or
    // a caption of whatever size.
    go->rectTransform()->Stretch();
    auto* label = go->AddComponent<TextComponent>();
    label->SetFont(DefaultFonts::Sans());
    label->SetFontSize(size);
    label->SetAlignment(TextAlignmentOptions::Center);
    label->SetColor(color);
    label->SetText(text);
}

// A button of `width` x 56 centred at `y` above the middle of its parent.
Button* MakeButton(Transform* parent, const std::string& text, float y, Color color, float width = 240) {
    RectTransform* rect = Panel("Button", parent, color);
    // With both anchors on one point the size delta is the button's whole size, not a margin added
    // to the parent's.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta({width, 56});
    rect->SetAnchoredPosition({0, y});
    WindowLabel(rect, text, 20, Color::white());
    return rect->gameObject()->AddComponent<Button>();
}

void Title(Transform* parent, const std::string& text, Color band) {
    RectTransform* header = Panel("Header", parent, band);
    // The anchors span the parent's top edge, so a width delta of 0 means full width; the pivot at
    // the top makes the 96 units of height hang below that edge.
    header->SetAnchorMin({0, 1});
    header->SetAnchorMax({1, 1});
    header->SetPivot({0.5f, 1});
    header->SetSizeDelta({0, 96});
    WindowLabel(header, text, 30, Color::white());
}

template <typename V> V* ViewRoot(const char* name, Transform* parent) {
    return ViewRootObject(name, parent)->AddComponent<V>();
}

GameObject* BuildMenu(Transform* parent) {
    auto* view = ViewRoot<MenuView>("Menu", parent);
    Panel("Background", view->transform(), Color::FromBytes(0xF4, 0xF1, 0xEA))->Stretch();
    Title(view->transform(), "Menu", Color::FromBytes(0x2F, 0x80, 0xED));
    // At y 40 and -40 the buttons, 56 high, cover 12 to 68 and -68 to -12, which leaves a gap of
    // 24 between them.
    view->First = MakeButton(view->transform(), "Open the dialog", 40, Color::FromBytes(0x27, 0xAE, 0x60));
    view->Second = MakeButton(view->transform(), "Details", -40, Color::FromBytes(0x9B, 0x51, 0xE0));
    return view->gameObject();
}

GameObject* BuildDialog(Transform* parent) {
    auto* view = ViewRoot<DialogView>("Dialog", parent);
    // Black at 0.45 opacity instead of a solid background, so what lies behind the dialog still
    // shows through.
    Panel("Dim", view->transform(), Color(0, 0, 0, 0.45f))->Stretch();
    RectTransform* card = Panel("Card", view->transform(), Color::white());
    card->SetAnchorMin({0.5f, 0.5f});
    card->SetAnchorMax({0.5f, 0.5f});
    card->SetSizeDelta({300, 220});
    // A fully transparent panel that only gives the text its place: the top 100 of the card's 220.
    // Measured from the card's middle that is 10 to 110, clear of the button below, which covers
    // -78 to -22.
    RectTransform* caption = Panel("Caption", card, Color(1, 1, 1, 0));
    caption->SetAnchorMin({0, 1});
    caption->SetAnchorMax({1, 1});
    caption->SetPivot({0.5f, 1});
    caption->SetSizeDelta({0, 100});
    WindowLabel(caption, "Dialog", 28, Ink);
    view->First = MakeButton(card, "Close", -50, Color::FromBytes(0xEB, 0x57, 0x57), 200);
    return view->gameObject();
}

GameObject* BuildDetails(Transform* parent) {
    auto* view = ViewRoot<DetailsView>("Details", parent);
    Panel("Background", view->transform(), Color::FromBytes(0xFF, 0xF4, 0xD6))->Stretch();
    Title(view->transform(), "Details", Color::FromBytes(0xF2, 0x99, 0x4A));
    view->First = MakeButton(view->transform(), "Back", 0, Color::FromBytes(0x2D, 0x9C, 0xDB));
    return view->gameObject();
}

} // namespace

WindowsPage BuildWindowsPage() {
    // These keys must match the list given to the manager below, and the registration comes before
    // the manager starts.
    TemplateRegistry::Register<MenuView>("gallery.windows.Menu", BuildMenu);
    TemplateRegistry::Register<DialogView>("gallery.windows.Dialog", BuildDialog);
    TemplateRegistry::Register<DetailsView>("gallery.windows.Details", BuildDetails);
    WindowsManager* manager = StartWindowsManager(
        "WindowsPage", {"gallery.windows.Menu", "gallery.windows.Dialog", "gallery.windows.Details"});
    manager->Open<MenuWindow>();
    return {manager->gameObject(), manager};
}

} // namespace Corvane::Gallery
