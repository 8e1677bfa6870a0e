/*
 * Builds a self-contained page for trying out the continue-or-restart sheet. BuildActionSheetPage
 * registers the templates, lists them in the scene settings, sets up a windows manager with its
 * own canvas and opens the page window. From then on a press on Play opens the sheet through that
 * same manager, and the choice travels back through the sheet's callbacks to the `report` function
 * kept in the page's view.
 */
#include "app/screens/ActionSheetPage.h"

#include "app/screens/ActionSheetTemplates.h"
#include "app/screens/ActionSheetWindowController.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/core/ScreenUtils.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/DefaultBackButtonListener.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowControllerBase.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/CanvasScalerUtil.h"

#include <memory>
#include <utility>

namespace Corvane::Tallyrun {

namespace {

using Engine::Color;
using UI::TemplateParts::Fill;
using UI::TemplateParts::KeyedButton;
using UI::TemplateParts::Node;

// The one link between the registered template and the phone and tablet settings; all three must
// use the same name.
constexpr const char* PageTemplate = "gallery.action_sheet.Page";

// Holds what the page's controller needs from its template: the button and the report function.
// The controller subscribes to the button, the view unsubscribes it.
class ActionSheetPageView final : public VaneUI::AbstractWindowView {
public:
    // Tells the copying of a view what to take over: Play as a reference to another component,
    // Report as a plain value. A new member that copies should carry needs an entry too.
    static void DescribeCopy(Engine::CopyDescription<ActionSheetPageView>& d) {
        d.Base<VaneUI::AbstractWindowView>()
            .Reference(&ActionSheetPageView::Play)
            .Field(&ActionSheetPageView::Report);
    }
    Engine::Handle<UI::VaneButton> Play;
    std::function<void(const std::string&)> Report;

protected:
    // The click handler holds raw pointers to the controller and the view, so it must not stay
    // subscribed once the window lets go. The handle is tested because the button may be gone
    // already.
    void OnUnsubscribe() override {
        if (UI::VaneButton* play = Play.Get()) {
            play->UnsubscribeAll();
        }
    }
};

class ActionSheetPageWindow final : public VaneUI::AbstractWindowController<ActionSheetPageView> {
public:
    std::string ScreenId() const override { return "gallery_action_sheet"; }

protected:
    void OnSubscribe() override {
        ActionSheetPageView* view = View();
        if (!view || !view->Play.Get()) {
            return;
        }
        view->Play->Subscribe([this, view] {
            // Makes one callback per choice: say("restart") later reports "chose restart". Each
            // callback holds its own copy of `report`, so it does not depend on the page's view.
            // `choice` is kept as a pointer and must be a string literal.
            const auto say = [report = view->Report](const char* choice) {
                return [report, choice] {
                    if (report) {
                        report(std::string("chose ") + choice);
                    }
                };
            };
            ActionSheetSettings settings;
            settings.TargetRect =
                Utils::ScreenUtils::IsTablet() ? view->Play->gameObject()->rectTransform() : nullptr;
            settings.ContinueCallback = say("continue");
            settings.RestartCallback = say("restart");
            settings.CancelCallback = say("cancel");
            // Replaces the label of the sheet's continue button, which would otherwise show its
            // default key.
            settings.NewGameLocalizationKey = "main_menu_new_game";
            Manager()->Open<ActionSheetWindowController>(settings, true);
        });
    }
};

Engine::GameObject* BuildPage(Engine::Transform* parent,
                              const std::function<void(const std::string&)>& report) {
    Engine::GameObject* root = Engine::GameObject::Create("Page", parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* view = root->AddComponent<ActionSheetPageView>();
    view->Report = report;
    Fill(Node("Background", root->transform(), {0, 0}, {1, 1}), Color::FromBytes(0xE8, 0xEC, 0xF3));
    // 200 by 56, with its centre 120 above the middle of the page.
    Engine::GameObject* play =
        Node("Play", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 56}, {0, 120});
    view->Play = KeyedButton(play, Color::FromBytes(0x2F, 0x6B, 0xF0), Color::white(), "main_menu_start", 20);
    return root;
}

} // namespace

ActionSheetPage BuildActionSheetPage(std::function<void(const std::string&)> report) {
    // The builder lambda keeps `report` and passes it to every page it builds, so the function
    // must stay callable as long as the template is registered.
    Engine::TemplateRegistry::Register<ActionSheetPageView>(
        PageTemplate,
        [report = std::move(report)](Engine::Transform* parent) { return BuildPage(parent, report); });
    ActionSheetTemplates::Register();
    auto settings = std::make_shared<VaneUI::UiSceneSettings>();
    settings->Phone().AddWindow(Engine::TemplateReference::ByName(PageTemplate));
    settings->Tablet().AddWindow(Engine::TemplateReference::ByName(PageTemplate));
    ActionSheetTemplates::AddTo(*settings);
    Engine::GameObject* root = Engine::GameObject::Create("ActionSheetPage");
    root->AddComponent<Engine::Canvas>();
    auto* scaler = root->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);
    auto* manager = root->AddComponent<VaneUI::WindowsManager>();
    root->AddComponent<VaneUI::DefaultBackButtonListener>();
    root->AddComponent<VaneUI::CanvasScalerUtil>();
    // The manager gets its settings before it is initialised and before the first Open, since they
    // name the templates its windows are made from.
    manager->SetSettings({settings});
    manager->Initialize(nullptr);
    manager->Open<ActionSheetPageWindow>();
    ActionSheetPage page;
    page.Manager = manager;
    // Searches below the manager for the opened page, so this has to follow Open. It relies on
    // both the view and its button being there.
    page.PlayButton = manager->gameObject()
                          ->GetComponentInChildren<ActionSheetPageView>()
                          ->Play->gameObject()
                          ->rectTransform();
    return page;
}

} // namespace Corvane::Tallyrun
