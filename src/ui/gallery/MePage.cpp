/*
 * Shows a sample Me window on a canvas of its own. BuildMePage registers the templates, starts a
 * windows manager and leaves the opening to a callback that runs after layout, so it returns
 * before the window is open. SampleSender builds the elements once, in its constructor, and hands
 * out the same shared objects at each request; their press callbacks and the sender's own calls
 * become text lines for the caller's function. Elements with a page all name one page template,
 * and GalleryMeContent shows the text whose key the element carries as its content settings.
 */
#include "ui/gallery/MePage.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/core/ScreenUtils.h"
#include "engine/image/Image.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "l10n/LocalizedTextTextField.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/elements/TabBarController.h"
#include "ui/elements/TabBarTemplate.h"
#include "ui/elements/me_window/MeWindowController.h"
#include "ui/elements/me_window/MeWindowTemplates.h"
#include "ui/gallery/PageParts.h"
#include "ui/windows/AbstractWindowContent.h"
#include "ui/windows/WindowsManager.h"

#include <vector>

namespace Corvane::Gallery {

namespace {

using namespace Corvane::Engine;
using namespace Corvane::UiElements;

// Both names serve twice: BuildMePage registers the builders under them, and the window settings
// and elements look them up by the same string.
constexpr const char* TabBarTemplate = "gallery.me.TabBar";
constexpr const char* PageTemplate = "gallery.me.Page";

// A sample page: a card with the text of its key.
class GalleryMeContent final : public VaneUI::AbstractWindowContent {
public:
    // The label lives on another object of the template, so its handle is declared as a reference;
    // a new handle field needs its own entry here.
    static void DescribeCopy(CopyDescription<GalleryMeContent>& d) {
        d.Base<Behaviour>().Reference(&GalleryMeContent::Text);
    }
    Handle<Localization::LocalizedTextTextField> Text;

    // The pointer form of any_cast yields null instead of throwing, so empty data or data of
    // another type leaves the label without a key. The match is exact: a plain const char* would
    // not be taken for a std::string.
    void OnInit(const std::any& data) override {
        if (const auto* key = std::any_cast<std::string>(&data); key && Text) {
            Text->StartUp();
            Text->SetKeyProperty(*key);
        }
    }
    void OnSubscribe() override {}
    void OnUnsubscribe() override {}
    void ShowLogic() override { gameObject()->SetActive(true); }
    void HideLogic() override { gameObject()->SetActive(false); }
    void OnUnload() override {}
    void OnOrientationChanged() override {}
};

GameObject* BuildPage(Transform* parent) {
    RectTransform* root = Stretched("MePage", parent);
    auto* page = root->gameObject()->AddComponent<GalleryMeContent>();
    // Offsets count upwards, so from the top edge the card runs from 16 to 176 down: 160 high and
    // as wide as the page. The 16 inset of the text leaves it 128 high.
    RectTransform* card = Box("Card", root, {0, 1}, {1, 1}, {0, -176}, {0, -16});
    Fill(card, Localization::ThemeManager::GetColorStatic("Background2").value_or(Color::white()), true);
    RectTransform* text = Box("Text", card, {0, 0}, {1, 1}, {16, 16}, {-16, -16});
    // The keyed field shapes and mirrors the text itself.
    auto* label = text->gameObject()->AddComponent<TextComponent>();
    label->SetFont(DefaultFonts::Sans());
    label->SetFontSize(16);
    label->SetAlignment(TextAlignmentOptions::TopLeft);
    label->SetEnableWordWrapping(true);
    label->SetColor(Localization::ThemeManager::GetColorStatic("Label").value_or(Color::black()));
    // The text takes no pointer hits of its own, so they go to what lies behind it.
    label->SetRaycastTarget(false);
    page->Text = text->gameObject()->AddComponent<Localization::LocalizedTextTextField>();
    page->Text->NeedUpdateFontStyleSettings = false;
    return root->gameObject();
}

// The three buttons stand for the same tab types, in the same order, as the list in the window
// settings of BuildMePage; change both together.
GameObject* BuildGalleryTabBar(Transform* parent) {
    return BuildTabBar(parent, {{TabBarButtonType::Main, {}, "gallery_tab_main"},
                                {TabBarButtonType::DailyChallenge, {}, "gallery_tab_daily"},
                                {TabBarButtonType::Me, {}, "gallery_tab_me"}})
        ->gameObject();
}

// The host's side: the same element objects at every opening.
class SampleSender final : public IMeWindowAppStateSender {
public:
    // Build copies _out into the callback of each element, so _out has to be initialised before
    // the constructor's body runs.
    explicit SampleSender(std::function<void(const std::string&)> out) : _out(std::move(out)) { Build(); }

    Base::Event<>& RequestUpdate() override { return _requestUpdate; }
    // The first value is the element whose page opens by itself: Profile on a tablet, null on a
    // phone, where the list is shown alone. The device kind is asked at each call, not stored.
    MeWindowElementsSettings GetElementsSettings(MeWindowController&) override {
        return {Utils::ScreenUtils::IsTablet() ? _profile : nullptr, _elements};
    }
    void OnTabBarClick(TabBarButtonType type) override {
        // Types other than Main and DailyChallenge all print as Me, so a new tab type needs its
        // own case here.
        _out(std::string("tab ") + (type == TabBarButtonType::Main             ? "Main"
                                    : type == TabBarButtonType::DailyChallenge ? "DailyChallenge"
                                                                               : "Me"));
    }
    void OnClickSound() override { _out("sound"); }
    void OnBack() override { _out("back"); }

private:
    // Appends the new element to _elements, so the order of the calls in Build is the order of the
    // list. The returned pointer shares the stored object, which lets Build change the height or
    // subtitle afterwards.
    MeWindowElementSettingsPtr Element(const char* control, const char* title, int group, int order,
                                       Color plate, bool hasPage) {
        auto element = std::make_shared<MeWindowElementSettingsBase>();
        element->ControlTemplate = TemplateReference::ByName(control);
        element->Height = 44;
        element->LocalizationKeyTitle = title;
        element->GroupId = group;
        element->GroupOrder = order;
        element->SpriteBackColor = plate;
        element->Sprite = Localization::ThemeManager::GetSpriteStatic("Background").value_or(nullptr);
        // The callback holds copies of the output function and the key rather than this, so it
        // does not depend on the sender's lifetime.
        element->PressActionDefault = [out = _out, key = std::string(title)](MeWindowElementModel&) {
            out("pressed " + key);
        };
        // Without a page the content fields stay at their defaults, and a press does no more here
        // than print its line.
        if (hasPage) {
            element->GetContentTemplateFunc = [](MeWindowElementModel&) {
                return TemplateReference::ByName(PageTemplate);
            };
            element->LocalizationKeyContentTitle = title;
            // The page's text key is derived from the title: gallery_me_sound gives
            // gallery_me_sound_text. It is a std::string because GalleryMeContent::OnInit casts to
            // that type.
            element->ContentSettings = std::string(title) + "_text";
            element->PressActionContentBack = [out = _out, key = std::string(title)](MeWindowElementModel&) {
                out("page back " + key);
            };
        }
        _elements.push_back(element);
        return element;
    }

    void Build() {
        // Profile is both the first list entry and the element kept in _profile, so the later
        // changes to subtitle and height show in both.
        _profile = Element(MeWindowTemplates::BigButton, "gallery_me_profile", 0, 0, Color::white(), true);
        _profile->LocalizationKeySubtitile = "gallery_me_profile_sub";
        _profile->Height = 82;
        Element(MeWindowTemplates::EmptySpace, "", 0, 0, Color::white(), false)->Height = 16;
        const Color orange{0.96f, 0.55f, 0.2f, 1}, green{0.3f, 0.75f, 0.4f, 1}, blue{0.2f, 0.5f, 0.93f, 1},
            purple{0.6f, 0.4f, 0.85f, 1}, grey{0.55f, 0.57f, 0.62f, 1};
        // In groups 1 and 2 the buttons have the odd orders 1, 3 and 5, and the spaces of height 1
        // between them have 2 and 4. Elements outside those groups use group 0 and order 0. All
        // the heights add up to 458: 82 + 16 + 134 + 24 + 134 + 24 + 44.
        Element(MeWindowTemplates::DefaultButton, "gallery_me_sound", 1, 1, orange, true);
        Element(MeWindowTemplates::EmptySpace, "", 1, 2, Color::white(), false)->Height = 1;
        Element(MeWindowTemplates::DefaultButton, "gallery_me_music", 1, 3, green, true);
        Element(MeWindowTemplates::EmptySpace, "", 1, 4, Color::white(), false)->Height = 1;
        Element(MeWindowTemplates::DefaultButton, "gallery_me_notifications", 1, 5, blue, true);
        Element(MeWindowTemplates::EmptySpace, "", 0, 0, Color::white(), false)->Height = 24;
        Element(MeWindowTemplates::DefaultButton, "gallery_me_language", 2, 1, purple, true);
        Element(MeWindowTemplates::EmptySpace, "", 2, 2, Color::white(), false)->Height = 1;
        Element(MeWindowTemplates::DefaultButton, "gallery_me_help", 2, 3, grey, true);
        Element(MeWindowTemplates::EmptySpace, "", 2, 4, Color::white(), false)->Height = 1;
        Element(MeWindowTemplates::DefaultButton, "gallery_me_about", 2, 5, grey, true);
        Element(MeWindowTemplates::EmptySpace, "", 0, 0, Color::white(), false)->Height = 24;
        Element(MeWindowTemplates::DefaultButton, "gallery_me_rate", 0, 0, orange, false);
    }

    std::function<void(const std::string&)> _out;
    Base::Event<> _requestUpdate;
    MeWindowElementSettingsPtr _profile;
    std::vector<MeWindowElementSettingsPtr> _elements;
};

} // namespace

MePage BuildMePage(std::function<void(const std::string&)> out) {
    MeWindowTemplates::Register();
    TemplateRegistry::Register(TabBarTemplate, BuildGalleryTabBar);
    TemplateRegistry::Register<GalleryMeContent>(PageTemplate, BuildPage);
    VaneUI::WindowsManager* manager = StartWindowsManager("MePage", {MeWindowTemplates::Window});
    // The output function is moved into the sender and must not be used below this line.
    auto sender = std::make_shared<SampleSender>(std::move(out));
    MeWindowSettings settings(
        sender, TemplateReference::ByName(TabBarTemplate), {},
        {TabBarButtonType::Main, TabBarButtonType::DailyChallenge, TabBarButtonType::Me}, false,
        MeWindowLayoutSettings{});
    MePage page;
    page.Manager = manager;
    // The controller is fetched before the window opens, so the caller can hold it from the start.
    // The cast gives null if the controller is of another type.
    page.Window = std::dynamic_pointer_cast<MeWindowController>(manager->GetController<MeWindowController>());
    // The settings are captured by value because the local ones are gone when the callback runs,
    // in the second frame. The raw manager pointer is good there, since the callback sits on the
    // manager's own object.
    manager->gameObject()->AddComponent<AfterLayout>()->Run = [manager, settings] {
        manager->Open<MeWindowController, MeWindowSettings>(settings);
    };
    return page;
}

} // namespace Corvane::Gallery
