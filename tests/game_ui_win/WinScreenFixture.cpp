/*
 * Builds a headless stage on which tests open the result window against fake game, shell and event
 * services. The constructor registers the templates and puts the fakes into the project context
 * before it creates the canvas and windows manager, because the window takes its services from
 * that context. StartOpening only asks the manager for the window, while Open also steps frames
 * until the window listens.
 */
#include "WinScreenFixture.h"

#include "ui/windows/DefaultBackButtonListener.h"
#include "ui/windows/wallet/WalletTemplates.h"

namespace Corvane::Tallyrun::GameUi::Testing {

namespace {

class Phone final : public Core::IDeviceTypeProvider {
public:
    bool IsTablet() const override { return false; }
};

Engine::GameObject* BuildOther(Engine::Transform* parent) {
    Engine::GameObject* object = Engine::GameObject::Create("Other", parent);
    object->rectTransform()->Stretch();
    object->AddComponent<OtherView>();
    return object;
}

} // namespace

WinScreenScene::WinScreenScene(int width, int height)
    : harness(Engine::DeviceProfile::ForWindow(width, height, 160)) {
    WinScreenViewTemplate::Register();
    Engine::TemplateRegistry::Register<OtherView>("Other", BuildOther);
    auto settings = std::make_shared<VaneUI::UiSceneSettings>();
    settings->Phone().AddWindow(Engine::TemplateReference::ByName(std::string(WinScreenView::TemplateName)));
    settings->Phone().AddWindow(Engine::TemplateReference::ByName("Other"));
    VaneUI::Wallet::WalletTemplates::AddCollectScreenTo(*settings, {});
    // The lambda keeps one WinScreenServices, so a test that sets a member of it through
    // GetInstance before opening changes what the window receives.
    Core::DI::ProjectContext::SetTemplate(
        [services = std::make_shared<WinScreenServices>(game, shell, events)] {
            return std::make_shared<ServicesContext>(services);
        });
    // Makes and initialises the project context.
    Core::DI::ProjectContext::GetInstance<WinScreenServices>();
    canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<Engine::CanvasScaler>()->SetReferenceResolution({375, 667});
    manager = canvas->AddComponent<VaneUI::WindowsManager>();
    manager->Initialize(std::make_shared<VaneUI::UiSceneSettingsList>(VaneUI::UiSceneSettingsList{settings}),
                        std::make_shared<Phone>(), nullptr, manager->MakeStack());
    harness.Step(1);
}

WinScreenScene::~WinScreenScene() {
    // The scene gives up its own reference first, while the manager on the canvas still exists.
    controller.reset();
    Engine::Object::DestroyImmediate(canvas);
    Engine::Input::SetMultiTouchEnabled(true);
}

std::shared_ptr<WinScreenController> WinScreenScene::StartOpening(const WinScreenSettings& settings) {
    controller = manager->Open<WinScreenController>(settings, false);
    return controller;
}

// The wait is capped at 100 frames of 0.1 s, 10 s of simulated time, so a window that never
// subscribes is returned as it is instead of hanging the test.
std::shared_ptr<WinScreenController> WinScreenScene::Open(const WinScreenSettings& settings) {
    StartOpening(settings);
    // The window takes its listeners once it has appeared; long frames
    // keep the wait short.
    for (int frame = 0; controller && !controller->IsSubscribed() && frame < 100; ++frame)
        harness.Step(1, 0.1f);
    return controller;
}

WinScreenView* WinScreenScene::View() const {
    return controller ? dynamic_cast<WinScreenView*>(manager->GetView(Core::TypeKey::Of<WinScreenView>()))
                      : nullptr;
}

// The score is fixed at 1234, which the tests read back as "1,234". The cards are captured by
// value, so the caller's vector may go.
WinScreenSettings MakeSettings(bool isWin, Gameplay::GameType type,
                               std::vector<WidgetsForWinScreenLegacyDto> cards) {
    return WinScreenSettings(
        isWin, type, {}, [cards] { return cards; }, {}, nullptr, 1234, nullptr, Engine::Color{0, 0, 0, 1});
}

} // namespace Corvane::Tallyrun::GameUi::Testing
