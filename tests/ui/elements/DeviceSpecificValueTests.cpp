/*
 * Checks how values with a phone, a tablet portrait and a tablet landscape variant are chosen and
 * applied to layout components. Each test sets the device kind and the screen size first, then
 * reads a value directly or activates an object whose component applies it. A component that finds
 * a windows manager through the project context applies its value again on each orientation event,
 * and one without a manager keeps what it applied on activation. The manager therefore has to be
 * bound before the object is activated.
 */
#include "core/di/ContextBase.h"
#include "core/di/ProjectContext.h"
#include "core/runtime/Runtime.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/LayoutElement.h"
#include "engine/core/ScreenUtils.h"
#include "fakes/FixedDeviceType.h"
#include "fakes/OrientationWindowsManager.h"
#include "ui/elements/BoundServices.h"
#include "ui/elements/DeviceSpecificComponent.h"

#include <gtest/gtest.h>

namespace Corvane::UiElements {
namespace {

class DeviceValues : public ::testing::Test {
protected:
    // The screen of a device of that kind; again with a turned screen, the
    // same device turned.
    void Device(Utils::TypeOfMobileDevice type, int width, int height) {
        // Swaps the profile on the running harness, so objects that already exist stay alive
        // across a turn.
        harness.ApplyDeviceProfile(Engine::DeviceProfile::ForWindow(width, height, 160));
        Utils::ScreenUtils::SetDeviceTypeDetector(std::make_shared<Fakes::FixedDeviceKind>(type));
    }
    Engine::HeadlessHarness harness;
};

TEST_F(DeviceValues, TheVariantFollowsTheDeviceKindAndTheScreensShape) {
    using Utils::TypeOfMobileDevice;
    struct Case {
        const char* name;
        TypeOfMobileDevice type;
        int width, height;
        int expected;
    };
    // A phone takes the first variant whichever way it is held. A tablet takes the third only when
    // it is wider than it is high, so the 900 by 900 screen counts as upright and gives 2.
    const Case cases[] = {
        {"phone upright", TypeOfMobileDevice::Phone, 375, 667, 1},
        {"phone on its side", TypeOfMobileDevice::PhoneX, 667, 375, 1},
        {"tablet upright", TypeOfMobileDevice::Tablet, 834, 1194, 2},
        {"tablet on its side", TypeOfMobileDevice::Tablet, 1194, 834, 3},
        {"square tablet", TypeOfMobileDevice::Tablet, 900, 900, 2},
    };
    // The arguments are the phone, tablet portrait and tablet landscape values, in that order.
    const DeviceSpecificInt value(1, 2, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A device of its own: the kind is decided once per runtime.
        const Core::InstalledRuntime device;
        // Declared after the runtime, so it is destroyed before it at the end of each pass.
        Engine::HeadlessHarness screen(Engine::DeviceProfile::ForWindow(c.width, c.height, 160));
        Utils::ScreenUtils::SetDeviceTypeDetector(std::make_shared<Fakes::FixedDeviceKind>(c.type));
        EXPECT_EQ(value.Value(), c.expected);
    }
}

TEST_F(DeviceValues, AComponentAppliesAgainAfterTheManagersOrientationEvent) {
    Device(Utils::TypeOfMobileDevice::Tablet, 834, 1194);
    auto manager = std::make_shared<Fakes::OrientationWindowsManager>();
    Testing::BindServices<VaneUI::IWindowsManager>(manager);

    LayoutElementSettings portrait;
    portrait.preferredHeight = 100;
    LayoutElementSettings landscape;
    landscape.preferredHeight = 60;
    // The phone variant is left at its defaults, so the heights of 100 and 60 can only come from
    // the two tablet variants.
    auto value =
        std::make_shared<DeviceSpecificLayoutElementSettings>(LayoutElementSettings{}, portrait, landscape);

    Engine::GameObject* object = Engine::GameObject::Create("Row");
    // Inactive until Value is set, because activation is when the component applies its value and
    // subscribes to the manager.
    object->SetActive(false);
    auto* element = object->AddComponent<Engine::LayoutElement>();
    auto* component = object->AddComponent<DeviceSpecificLayoutElementComponent>();
    component->Value = value;
    object->SetActive(true);
    EXPECT_EQ(component->Manager(), manager);
    EXPECT_EQ(element->preferredHeight(), 100);

    // The same kind of device with its sides swapped. Only the screen's shape changes, which fits
    // a kind that is decided once per runtime.
    Device(Utils::TypeOfMobileDevice::Tablet, 1194, 834);
    EXPECT_EQ(element->preferredHeight(), 100) << "nothing until the manager reports the turn";
    manager->Orientation_.Invoke(VaneUI::VaneScreenOrientation::Landscape);
    EXPECT_EQ(element->preferredHeight(), 60);

    Engine::Object::DestroyImmediate(object);
    // The manager outlives the object, so a handler left behind would later be called on a
    // destroyed component.
    EXPECT_EQ(manager->Orientation_.Count(), 0u) << "a destroyed component stops listening";
}

TEST_F(DeviceValues, WithoutAProjectContextAComponentAppliesOnce) {
    Device(Utils::TypeOfMobileDevice::Tablet, 834, 1194);
    // The last two pairs of the portrait settings are the size delta and the anchored position,
    // which the checks below read back.
    DeviceSpecificRectTransform value(
        {}, RectTransformSettings{{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 5}}, RectTransformSettings{});
    Engine::GameObject* object = Engine::GameObject::Create("Panel");
    object->SetActive(false);
    auto* component = object->AddComponent<DeviceSpecificRectTransformComponent>();
    component->Value = std::make_shared<DeviceSpecificRectTransform>(value);
    object->SetActive(true);
    EXPECT_EQ(component->Manager(), nullptr);
    EXPECT_EQ(object->rectTransform()->sizeDelta(), (Engine::Vector2{-20, -20}));
    EXPECT_EQ(object->rectTransform()->anchoredPosition(), (Engine::Vector2{0, 5}));
    Device(Utils::TypeOfMobileDevice::Tablet, 1194, 834);
    // The frame gives the component a chance to react to the new shape by itself; the unchanged
    // size shows that it does not poll.
    harness.Step();
    EXPECT_EQ(object->rectTransform()->sizeDelta(), (Engine::Vector2{-20, -20})) << "kept after the turn";
    Engine::Object::DestroyImmediate(object);
}

TEST_F(DeviceValues, ALayoutElementVariantOfMinusOnesSetsNoPreferences) {
    Device(Utils::TypeOfMobileDevice::Phone, 375, 667);
    Engine::GameObject* object = Engine::GameObject::Create("Element");
    auto* element = object->AddComponent<Engine::LayoutElement>();
    // Starting values that differ from the variant's, so the checks prove that Apply overwrites
    // them: the width goes from 40 to -1 and the priority from 3 to 0. In a layout element, -1
    // means no preference.
    element->SetPreferredWidth(40);
    element->SetLayoutPriority(3);
    DeviceSpecificLayoutElementSettings(LayoutElementSettings{}, {}, {}).Apply(*element);
    EXPECT_EQ(element->preferredWidth(), -1);
    EXPECT_EQ(element->minHeight(), -1);
    EXPECT_EQ(element->layoutPriority(), 0);
    Engine::Object::DestroyImmediate(object);
}

} // namespace
} // namespace Corvane::UiElements
