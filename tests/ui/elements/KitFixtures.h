#pragma once

#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/core/ScreenUtils.h"
#include "fakes/FixedDeviceType.h"

#include <memory>
#include <vector>

namespace Corvane::UiElements::Testing {

// The local z angle in (-180, 180].
inline float ZAngle(const Engine::Transform* t) {
    float z = t->localEulerAngles().z;
    while (z > 180)
        z -= 360;
    while (z <= -180)
        z += 360;
    return z;
}

// A headless host whose device kind a test picks; the objects it makes are
// destroyed with it.
class KitScene {
public:
    KitScene() = default;
    ~KitScene() {
        for (Engine::GameObject* object : _objects) {
            Engine::Object::DestroyImmediate(object);
        }
        Engine::Time::SetTimeScale(1);
    }
    KitScene(const KitScene&) = delete;
    KitScene& operator=(const KitScene&) = delete;

    void Device(Utils::TypeOfMobileDevice type, int width = 1080, int height = 2400) {
        harness.ApplyDeviceProfile(Engine::DeviceProfile::ForWindow(width, height, 160));
        Utils::ScreenUtils::SetDeviceTypeDetector(std::make_shared<Fakes::FixedDeviceKind>(type));
    }
    // A root object of the given size, destroyed with the scene.
    Engine::GameObject* Root(const char* name, Engine::Vector2 size) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->rectTransform()->SetSizeDelta(size);
        _objects.push_back(object);
        return object;
    }
    static Engine::GameObject* Child(const char* name, Engine::GameObject* parent,
                                     Engine::Vector2 size = {0, 0}) {
        Engine::GameObject* object = Engine::GameObject::Create(name, parent->transform());
        object->rectTransform()->SetSizeDelta(size);
        return object;
    }
    // Frames of 1/60 s for about `seconds`.
    void Seconds(float seconds) { harness.Step(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }

    Engine::HeadlessHarness harness;

private:
    std::vector<Engine::GameObject*> _objects;
};

} // namespace Corvane::UiElements::Testing
