#pragma once

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/FontAsset.h"
#include "engine/text/TextComponent.h"

#include <gtest/gtest.h>
#include <string>

namespace Corvane::Engine::Testing {

// A headless host with a 1:1 canvas covering a small screen, and text
// components placed in it by their top-left corner.
class TextTest : public ::testing::Test {
protected:
    explicit TextTest(int width = 320, int height = 240)
        : harness(DeviceProfile::ForWindow(width, height, 160)) {
        canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<Canvas>();
    }
    void TearDown() override {
        for (GameObject* go : harness.host().GetRootGameObjects()) {
            Object::DestroyImmediate(go);
        }
    }

    // A text of `size` whose top-left corner is at (x, y) from the screen's top-left.
    template <typename T = TextComponent>
    T* MakeText(const std::string& text, Vector2 size, Vector2 topLeft = {0, 0}, const char* name = "Text") {
        GameObject* go = GameObject::Create(name, canvasObject->transform());
        RectTransform* rt = go->rectTransform();
        rt->SetAnchorMin({0, 1});
        rt->SetAnchorMax({0, 1});
        rt->SetPivot({0, 1});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition({topLeft.x, -topLeft.y});
        T* t = go->AddComponent<T>();
        t->SetFont(DefaultFonts::Sans());
        t->SetText(text);
        return t;
    }

    HeadlessHarness harness;
    GameObject* canvasObject;
};

} // namespace Corvane::Engine::Testing
