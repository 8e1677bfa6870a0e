/*
 * Builds a gallery page with a working banner strip, filled with numbered developer banners and a
 * button that adds more. BuildBannersPage makes the view, the strip and the controller, and leaves
 * the start to a small behaviour that waits for layout and then calls Begin. From there the
 * controller sets up the kit, adds five banners and shows them. Each new banner goes through Add,
 * the debug adapter and back into MakeHolder, which draws it with the controller's running number.
 */
#include "menus/banners/gallery/BannersPage.h"

#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/image/Image.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizationControllerBase.h"
#include "menus/banners/DefaultBannerShowLogic.h"
#include "menus/banners/MainMenuBannerSettings.h"
#include "menus/banners/TallyrunBannerTypeProvider.h"
#include "menus/banners/adapters/DebugBannersAdapter.h"
#include "menus/banners/history/MemoryBannerHistory.h"
#include "menus/banners/kit/BannerControllerBase.h"
#include "menus/banners/kit/BannerStripTemplate.h"
#include "menus/banners/kit/IBannerAppStateSender.h"
#include "ui/gallery/PageParts.h"

#include <array>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::UI::Banners::Gallery {

namespace {

using namespace Engine;
using Corvane::Gallery::Box;
using Corvane::Gallery::Fill;
using Corvane::Gallery::Label;

// The kit's set-up takes a sender; the page has no app state to track, so this one ignores the
// call.
class NoAppState final : public BannerScrolling::IBannerAppStateSender {
public:
    void TrackUserAction() override {}
};

const std::array<Color, 5> Palette = {Color(0.18f, 0.53f, 0.93f), Color(1.0f, 0.55f, 0.3f),
                                      Color(0.4f, 0.75f, 0.45f), Color(0.65f, 0.45f, 0.85f),
                                      Color(0.95f, 0.35f, 0.45f)};

// The name goes on the rectangle's own object, and the fill and the button are put there too, so
// the whole area is the button's face; the label is a child stretched over it.
Button* TextButton(const char* name, RectTransform* rect, const std::string& text, Color fill, float size) {
    rect->gameObject()->SetName(name);
    Fill(rect, fill, true);
    auto* button = rect->gameObject()->AddComponent<Button>();
    Label(Box("Label", rect, {0, 0}, {1, 1}, {0, 0}, {0, 0}), text, size, Color::white());
    return button;
}

// The page's strip: the kit's controller over the developer banners, with
// a history of this run only.
class GalleryBannerController : public BannerScrolling::BannerControllerBase {
public:
    static void DescribeCopy(CopyDescription<GalleryBannerController>& d) { d.Base<BannerControllerBase>(); }

    Debug::DebugBannersAdapter* Adapter = nullptr;
    MemoryBannerHistory History;
    // The page's language; set right after the controller is made.
    const Localization::ILocalizationController* Texts = nullptr;

    void Begin(RectTransform* content) {
        _content = content;
        // The content must be stored before this, as CreateBanners gives it to the adapter as the
        // parent of new banners. The adapter must exist afterwards, because Add uses it without a
        // check.
        InitializeInternal(_types, _sender);
        // Adds banners 1 to 5, with order and focus priorities equal to their numbers.
        for (int i = 0; i < 5; ++i) {
            Add();
        }
        // The first five count as seen: the strip opens at its start.
        for (const Debug::DebugBannerHolder* holder : Adapter->CreatedBanners()) {
            History.SetShown(holder->Hash());
        }
        // Comes after the history is filled, so the first show already finds these five hashes in
        // it.
        ShowAll();
    }
    // The number is raised and written to the adapter's data before AddBanner, which copies the
    // data into the holder and calls MakeHolder, which reads the same number. The sixth banner
    // thus gets priority 6 for both order and focus, and the label "6". Numbers are not reused
    // after a banner is closed.
    void Add() {
        Adapter->Data().OrderPriority = ++_added;
        Adapter->Data().FocusPriority = _added;
        Adapter->AddBanner();
    }
    void ShowAll() override {
        DoShowBanners([this] { ShowBanner<Debug::DebugBannersAdapter>(); });
    }
    void HideAll() override {
        DoHideBanners([this] { HideBanner<Debug::DebugBannersAdapter>(); });
    }

protected:
    void CreateBanners() override {
        Adapter = gameObject()->AddComponent<Debug::DebugBannersAdapter>();
        Debug::DebugBannerData data;
        data.Parent = _content;
        // The template keeps a pointer to this controller, which owns the running number, so the
        // adapter must not add banners after the controller is gone.
        Adapter->Initialize(data, [this](Transform* parent) { return MakeHolder(parent); });
        Register(*Adapter);
    }
    // Reads Texts without a check, so the language must be set before a show asks for this logic.
    std::unique_ptr<BannerScrolling::IBannerShowLogic> GetFirstShowLogic() override {
        return std::make_unique<DefaultBannerShowLogic>(*Scroller(), History, *Texts);
    }

private:
    Debug::DebugBannerHolder* MakeHolder(Transform* parent) {
        const std::uint32_t number = _added;
        GameObject* object = GameObject::Create("Banner" + std::to_string(number), parent);
        // Added up front, so the holder's LayoutElement() finds this one and does not have to add
        // its own.
        object->AddComponent<LayoutElement>();
        RectTransform* face = Box("Face", object->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        // The number starts at 1, so taking one off cannot wrap below zero. Colours repeat after
        // five: number 5 takes index 4, number 6 index 0 again.
        Fill(face, Palette[(number - 1) % Palette.size()], true);
        Label(Box("Number", face, {0, 0}, {1, 1}, {0, 0}, {0, 0}), std::to_string(number), 40,
              Color::white());
        auto* holder = object->AddComponent<Debug::DebugBannerHolder>();
        // Anchored to the face's top right corner: a square of 26 units, 4 in from both edges.
        Button* close = TextButton("Close", Box("Close", face, {1, 1}, {1, 1}, {-30, -30}, {-4, -4}), "x",
                                   Color(0, 0, 0, 0.25f), 16);
        // The subscription is detached, so nobody has to keep it. The button is a descendant of
        // the holder's object and goes with it, which keeps the captured pointer valid for as long
        // as the button can be clicked.
        close->onClick().Subscribe([holder] { holder->Close(); }).Detach();
        return holder;
    }

    RectTransform* _content = nullptr;
    std::uint32_t _added = 0;
    TallyrunBannerTypeProvider _types;
    NoAppState _sender;
};

// Starts the strip once the page has been laid out, so that its sizes come
// from the real screen.
class BannersPageStarter : public Behaviour {
public:
    static void DescribeCopy(CopyDescription<BannersPageStarter>& d) { d.Base<Behaviour>(); }
    GalleryBannerController* Controller = nullptr;
    RectTransform* Content = nullptr;

protected:
    void Start() override { StartCoroutine(AfterLayout()); }

private:
    Routine AfterLayout() {
        // Gives up one frame, in which the new canvas can be laid out; beginning right in Start
        // could read sizes from before that.
        co_yield nullptr;
        Controller->Begin(Content);
    }
};

} // namespace

// Returns the page's canvas, switched on. The controller keeps a pointer to the localization, so
// that must outlive the page.
GameObject* BuildBannersPage(const Localization::LocalizationControllerBase& localization) {
    const bool arabic = localization.IsArabic();
    GameObject* canvas = Corvane::Gallery::PageCanvas("BannersPage");
    canvas->AddComponent<GraphicRaycaster>();
    RectTransform* background = Box("Background", canvas->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Fill(background, Color(0.95f, 0.96f, 0.98f));
    GameObject* view = Corvane::Gallery::MirroredViewRootObject("View", canvas->transform());
    // The page's buttons lie under this view, so its raycaster has to be on for them to receive
    // clicks.
    view->GetComponent<GraphicRaycaster>()->SetEnabled(true);

    RectTransform* header = Box("Header", view->transform(), {0, 1}, {1, 1}, {16, -72}, {-16, -16});
    TextComponent* title =
        Label(header, arabic ? "اللافتات" : "Banners", 28, Color(0.2f, 0.28f, 0.38f),
              arabic ? TextAlignmentOptions::MidlineRight : TextAlignmentOptions::MidlineLeft);
    // The title needs the Arabic font for its Arabic text; other languages keep the label's own
    // font.
    if (arabic) {
        title->SetFont(DefaultFonts::Arabic());
    }

    const auto settings = MainMenuBannerSettings();
    const float height = settings.Value().BannerHeight + BannerRowMargin;
    RectTransform* row =
        Box("Strip", view->transform(), {0, 0.5f}, {1, 0.5f}, {0, -height / 2}, {0, height / 2});
    const BannerScrolling::BannerStripParts strip = BannerScrolling::MakeBannerStrip(row, settings, settings);
    auto* controller = row->gameObject()->AddComponent<GalleryBannerController>();
    controller->Texts = &localization;
    // The show logic uses the scroller, so the parts are set here, ahead of Begin.
    controller->SetParts(strip.Scroller, strip.SizeController);

    Button* add = TextButton("AddButton",
                             Box("Add", view->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                 {-28, -height / 2 - 72}, {28, -height / 2 - 16}),
                             "+", Color(0.18f, 0.53f, 0.93f), 32);
    add->onClick().Subscribe([controller] { controller->Add(); }).Detach();

    auto* starter = canvas->AddComponent<BannersPageStarter>();
    starter->Controller = controller;
    starter->Content = strip.Content->rectTransform();
    // Switched on last, when the starter already has the controller and content that its routine
    // uses without a check.
    canvas->SetActive(true);
    return canvas;
}

} // namespace Corvane::Tallyrun::UI::Banners::Gallery
