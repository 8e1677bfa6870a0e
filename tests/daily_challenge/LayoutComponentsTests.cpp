// The module's layout components over the windows manager its root's UI
// adapter gives: applied as they wake or when their owner asks, applied
// again on the manager's orientation event with the variant of the turned
// screen, one handler each, none left once destroyed; without an adapter
// they apply once.
#include "daily_challenge/core/root/DailyChallengeContext.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/ui/DailyChallengeAdapterUi.h"
#include "daily_challenge/ui/layout/DailyChallengeLayoutComponents.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/VerticalLayoutGroup.h"
#include "engine/core/ScreenUtils.h"
#include "fakes/FixedDeviceType.h"
#include "fakes/OrientationWindowsManager.h"

#include <gtest/gtest.h>
#include <memory>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

using UiElements::LayoutElementSettings;
using Utils::TypeOfMobileDevice;

LayoutElementSettings Height(float preferred) {
    // The preferred height is the one value set, so the variants differ in nothing else.
    LayoutElementSettings s;
    s.preferredHeight = preferred;
    return s;
}

class LayoutComponents : public ::testing::Test {
protected:
    LayoutComponents() {
        DailyChallengeContext::Bind<DailyChallengeController>(_root);
        DailyChallengeAdapterUiServices services;
        // The adapter asks for the manager through this function and gets a plain pointer. The
        // fixture owns the manager and must outlive the components that listen to it.
        services.WindowsManager = [this]() -> VaneUI::IWindowsManager* { return &_manager; };
        _root->SetAdapterUi(std::make_shared<DailyChallengeAdapterUi>(std::move(services)));
    }
    // The binding is global to the context, so it is cleared before the next test binds its own
    // root.
    ~LayoutComponents() override { DailyChallengeContext::Clear(); }

    // Window size and device kind are set separately, with a fixed detector for the kind. This
    // alone sends no orientation event, so components already awake do not react.
    void Device(TypeOfMobileDevice type, int width, int height) {
        _harness.ApplyDeviceProfile(Engine::DeviceProfile::ForWindow(width, height, 160));
        Utils::ScreenUtils::SetDeviceTypeDetector(std::make_shared<Fakes::FixedDeviceKind>(type));
    }
    void Turn(TypeOfMobileDevice type, int width, int height) {
        // The new size must be in place before the event, because the handlers pick their variant
        // from the screen as it is then. At 1194 by 834 the width is larger, so landscape is sent.
        Device(type, width, height);
        _manager.Orientation_.Invoke(width > height ? VaneUI::VaneScreenOrientation::Landscape
                                                    : VaneUI::VaneScreenOrientation::Portrait);
    }
    // A row whose layout element takes 100 upright on a tablet, 60 on its
    // side and 40 on a phone.
    template <typename C> C* Row(bool manualApply = false) {
        Engine::GameObject* object = Engine::GameObject::Create("Row");
        // The object stays inactive while it is put together. Its components wake at
        // SetActive(true), by which time the layout element, the settings and the manual flag are
        // set.
        object->SetActive(false);
        object->AddComponent<Engine::LayoutElement>();
        auto* component = object->AddComponent<C>();
        // The order is phone, tablet upright, tablet on its side, which gives the 40, 100 and 60
        // the tests expect.
        component->Value =
            std::make_shared<SerializedLayoutElementSettings>(Height(40), Height(100), Height(60));
        component->ManualApply = manualApply;
        object->SetActive(true);
        return component;
    }
    static float Preferred(const Engine::Component* c) {
        return c->gameObject()->GetComponent<Engine::LayoutElement>()->preferredHeight();
    }

    Engine::HeadlessHarness _harness;
    Fakes::OrientationWindowsManager _manager;
    std::shared_ptr<DailyChallengeController> _root = std::make_shared<DailyChallengeController>();
};

TEST_F(LayoutComponents, ALayoutElementFollowsTheAdaptersManagerOnATurnedTabletAndKeepsAPhonesValue) {
    const struct {
        const char* Name;
        TypeOfMobileDevice Type;
        float Upright, OnItsSide;
    } cases[] = {{"tablet", TypeOfMobileDevice::Tablet, 100, 60},
                 {"phone", TypeOfMobileDevice::Phone, 40, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Device(c.Type, 834, 1194);
        auto* row = Row<SerializedLayoutElementComponent>();
        EXPECT_EQ(row->Manager().get(), &_manager);
        EXPECT_EQ(Preferred(row), c.Upright);
        Turn(c.Type, 1194, 834);
        EXPECT_EQ(Preferred(row), c.OnItsSide);
        Turn(c.Type, 834, 1194);
        EXPECT_EQ(Preferred(row), c.Upright) << "and back";
        // The row is destroyed inside the loop, so the handler count must be back at 0 before the
        // next kind builds its own.
        Engine::Object::DestroyImmediate(row->gameObject());
        EXPECT_EQ(_manager.Orientation_.Count(), 0u) << "a destroyed component stops listening";
    }
}

TEST_F(LayoutComponents, AManuallyAppliedElementWaitsForItsOwnerAndKeepsOneHandlerHoweverOftenApplied) {
    Device(TypeOfMobileDevice::Tablet, 834, 1194);
    auto* row = Row<SerializedLayoutElementComponent>(true);
    // The -1 is the layout element's untouched value, so it shows that waking did not apply the
    // settings.
    EXPECT_EQ(Preferred(row), -1) << "nothing before its owner applies it";
    Turn(TypeOfMobileDevice::Tablet, 1194, 834);
    EXPECT_EQ(Preferred(row), -1) << "nor at a turn before that";
    row->Apply();
    // The second call is deliberate: if each Apply subscribed anew, the count below would be 2.
    row->Apply();
    // The value is 60 and not 100 because the screen was turned before the owner applied it, and
    // Apply reads the screen at that moment.
    EXPECT_EQ(Preferred(row), 60);
    EXPECT_EQ(row->LayoutElement(), row->gameObject()->GetComponent<Engine::LayoutElement>());
    EXPECT_EQ(_manager.Orientation_.Count(), 1u);
    Turn(TypeOfMobileDevice::Tablet, 834, 1194);
    EXPECT_EQ(Preferred(row), 100);
    Engine::Object::DestroyImmediate(row->gameObject());
    EXPECT_EQ(_manager.Orientation_.Count(), 0u);
}

TEST_F(LayoutComponents, AGroupAndARectangleApplyOnTheTurnAndAManualRectangleOnlyOnceInitialised) {
    Device(TypeOfMobileDevice::Tablet, 834, 1194);
    Engine::GameObject* object = Engine::GameObject::Create("Panel");
    object->SetActive(false);
    auto* group = object->AddComponent<Engine::VerticalLayoutGroup>();
    auto* groupLayout = object->AddComponent<SerializedLayoutGroupComponent>();
    UiElements::LayoutGroupSettings upright, onItsSide;
    upright.spacing = 12;
    onItsSide.spacing = 4;
    // The upright settings serve as both the phone and the upright tablet variant, so a turned
    // tablet goes from spacing 12 to 4.
    groupLayout->Value = std::make_shared<SerializedLayoutGroupSettings>(upright, upright, onItsSide);
    auto* rect = object->AddComponent<SerializedRectTransformComponent>();
    // The fields are minimum anchor, maximum anchor, pivot, size and position, so the size is -20
    // by -20 and the position 0, 5.
    UiElements::RectTransformSettings filled{{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 5}};
    rect->Value =
        std::make_shared<SerializedRectTransform>(filled, filled, UiElements::RectTransformSettings{});
    rect->ManualApply = true;
    object->SetActive(true);
    EXPECT_EQ(group->spacing(), 12);
    Engine::RectTransform* r = object->rectTransform();
    // This size appears in no variant, so it would be overwritten if the manual rectangle applied
    // itself at the turn.
    r->SetSizeDelta({7, 7});
    Turn(TypeOfMobileDevice::Tablet, 1194, 834);
    EXPECT_EQ(group->spacing(), 4);
    EXPECT_EQ(r->sizeDelta(), (Engine::Vector2{7, 7})) << "a manual rectangle waits for its owner";
    // The owner initialises the rectangle and then applies it. The screen is already on its side,
    // so the third variant, a default record, is used.
    rect->Initialize();
    rect->Apply();
    // A fresh settings record centres anchors and pivot and zeroes size and position.
    EXPECT_EQ(r->anchorMin(), (Engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(r->anchorMax(), (Engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(r->sizeDelta(), (Engine::Vector2{0, 0}));
    EXPECT_EQ(r->anchoredPosition(), (Engine::Vector2{0, 0}));
    // Once applied by its owner, the rectangle follows later turns by itself and returns to the
    // filled variant.
    Turn(TypeOfMobileDevice::Tablet, 834, 1194);
    EXPECT_EQ(r->sizeDelta(), (Engine::Vector2{-20, -20}));
    EXPECT_EQ(r->anchoredPosition(), (Engine::Vector2{0, 5}));
    Engine::Object::DestroyImmediate(object);
    // Group and rectangle both listened to the manager, and destroying their object removed both
    // handlers.
    EXPECT_EQ(_manager.Orientation_.Count(), 0u);
}

TEST_F(LayoutComponents, WithoutTheAdaptersManagerAComponentAppliesOnceAndFollowsNothing) {
    // The adapter is removed before the row wakes, since that is when a component first looks for
    // a manager.
    _root->SetAdapterUi(nullptr);
    Device(TypeOfMobileDevice::Tablet, 834, 1194);
    auto* row = Row<SerializedLayoutElementComponent>();
    EXPECT_EQ(row->Manager(), nullptr);
    EXPECT_EQ(Preferred(row), 100);
    Turn(TypeOfMobileDevice::Tablet, 1194, 834);
    // The screen has turned and the event was sent, but the component has no manager to listen to,
    // so it keeps the 100 it applied on waking.
    EXPECT_EQ(Preferred(row), 100);
    Engine::Object::DestroyImmediate(row->gameObject());
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
