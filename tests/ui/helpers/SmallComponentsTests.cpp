/*
 * Checks three small UI components on objects built in the stepped host: a mirroring fixer, a
 * label showing a rect's height, and a platform icon. The fixer is driven by direct calls, the
 * label by stepping frames, and the icon by activating its object. What each test reads back is
 * the state of the neighbouring engine component, not of the helper alone.
 */
#include "ScreensTestSupport.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "ui/helpers/AppIcon.h"
#include "ui/helpers/TransformArabicFixerWithAnchor.h"
#include "ui/helpers/UiMeasure.h"

namespace {

using namespace Corvane;

class SmallComponents : public Tallyrun::Testing::ScreensTest {};

TEST_F(SmallComponents, TheAnchorFixerAlsoMirrorsPositionAndPivot) {
    Engine::GameObject* go = Node("Badge");
    go->rectTransform()->SetAnchoredPosition({30, 5});
    go->rectTransform()->SetPivot({0.2f, 0.5f});
    auto* fixer = go->AddComponent<Tallyrun::UI::TransformArabicFixerWithAnchor>();
    fixer->SetInversions(true, true);
    fixer->UpdateTransform();
    // One update mirrors horizontally only: x goes from 30 to -30 and the pivot from 0.2 to 1 -
    // 0.2 = 0.8, while y keeps its 5. The call is a toggle, so the second one below restores the
    // first values; calling it twice by mistake undoes the mirroring.
    EXPECT_TRUE(fixer->IsReverted());
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, -1);
    EXPECT_FLOAT_EQ(go->rectTransform()->anchoredPosition().x, -30);
    EXPECT_FLOAT_EQ(go->rectTransform()->anchoredPosition().y, 5);
    EXPECT_FLOAT_EQ(go->rectTransform()->pivot().x, 0.8f);
    fixer->UpdateTransform();
    EXPECT_FLOAT_EQ(go->rectTransform()->anchoredPosition().x, 30);
    EXPECT_FLOAT_EQ(go->rectTransform()->pivot().x, 0.2f);

    // Without SetInversions the position and the pivot are left alone.
    auto* plain = Node("Plain")->AddComponent<Tallyrun::UI::TransformArabicFixerWithAnchor>();
    plain->rectTransform()->SetAnchoredPosition({30, 5});
    plain->UpdateTransform();
    EXPECT_FLOAT_EQ(plain->rectTransform()->anchoredPosition().x, 30);
    EXPECT_FLOAT_EQ(plain->rectTransform()->pivot().x, 0.5f);
}

TEST_F(SmallComponents, TheMeasureShowsTheRectsHeightEachFrame) {
    auto* measure = Node("Measure")->AddComponent<Tallyrun::UI::UiMeasure>();
    measure->text = Node("Label")->AddComponent<Engine::TextComponent>();
    measure->rect = Node("Measured")->rectTransform();
    measure->rect->SetSizeDelta({10, 42.5f});
    // The label is refreshed while a frame runs, so a new size shows only after the next step.
    // Whole heights are written without decimals, as 120 shows.
    Frames(1);
    EXPECT_EQ(measure->text->text(), "42.5");
    measure->rect->SetSizeDelta({10, 120});
    Frames(1);
    EXPECT_EQ(measure->text->text(), "120");
}

TEST_F(SmallComponents, TheAppIconShowsThisPlatformsIcon) {
    auto texture = Engine::Texture2D::Create(2, 2, Engine::TextureFormat::RGBA32, 1, false);
    auto android = Engine::Sprite::Create(texture, {0, 0, 2, 2});
    auto ios = Engine::Sprite::Create(texture, {0, 0, 1, 1});
    Engine::GameObject* go = Node("Icon");
    // The object stays inactive while it is put together, so the icon component has both sprites
    // before it first becomes active.
    go->SetActive(false);
    auto* image = go->AddComponent<Engine::Image>();
    go->AddComponent<Tallyrun::UI::AppIcon>()->SetIcons(android, ios);
    go->SetActive(true);
    EXPECT_EQ(image->sharedSprite(), android);
}

} // namespace
