// The win's particle maker: its camera's texture for the reference area,
// kept while the area keeps its size, the effect made for the screen's
// orientation and made again after a rotation, and renders that stop on
// their own.
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/RawImage.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "events/postcard/ui/anim/PostcardParticleMakerNew.h"
#include "events/postcard/ui/anim/PostcardParticleTemplates.h"
#include "ui/elements/effects/ParticleSystemScaleSetter.h"
#include "ui/helpers/TemplateParts.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Events::Postcard::Tests {
namespace {

using UI::TemplateParts::Node;

// A phone-shaped screen with a reference area of 400 × 300 and a raw image
// in it, and the module's maker over them.
class PostcardParticleMaker : public testing::Test {
protected:
    // Builds the scene in the order its parts need: templates, then the screen and its picture,
    // then the maker, which is handed both at the end.
    PostcardParticleMaker() {
        // The maker is instantiated below by template name, so the templates have to be registered
        // first.
        PostcardParticleTemplates::Register();
        screen = Engine::GameObject::Create("Screen");
        screen->rectTransform()->SetSizeDelta({400, 300});
        image = Node("Particles", screen->transform(), {0.5f, 0.5f}, {0.5f, 0.5f})
                    ->AddComponent<Engine::RawImage>();
        // Starts hidden, so that a later Shown() proves the picture was switched on by a render
        // and was not simply left on.
        image->gameObject()->SetActive(false);
        Engine::GameObject* made =
            Engine::Instantiate(PostcardParticleTemplates::MakerTemplateName, nullptr, {});
        maker = made->GetComponent<PostcardParticleMakerNew>();
        maker->SetupRawImageAndReferenceRect(image, screen->rectTransform());
    }
    // The maker was instantiated without a parent, so destroying the screen would not take it
    // along; each is destroyed by hand. The body runs before the members go, so the engine is
    // still there for both.
    ~PostcardParticleMaker() override {
        Engine::Object::DestroyImmediate(maker->gameObject());
        Engine::Object::DestroyImmediate(screen);
    }
    const Engine::RenderTexture* Texture() const { return maker->_camera->targetTexture(); }
    // A render needs both halves: the picture's own object and the camera's root. With either one
    // off, this counts as hidden.
    bool Shown() const { return image->gameObject()->activeSelf() && maker->_cameraRoot->activeSelf(); }
    // The instance's first system: a portrait or a landscape burst.
    float BurstRadius() const { return maker->Instance()->ParticleSystems().front()->shape().radius; }

    // Declared first, so the engine is running before the constructor body creates objects and
    // outlives the destructor body. The window is taller than wide, which makes the first effect
    // the portrait one.
    Engine::Gamehost engine{Engine::DeviceProfile::ForWindow(360, 640, 160)};
    Engine::GameObject* screen = nullptr;
    Engine::RawImage* image = nullptr;
    PostcardParticleMakerNew* maker = nullptr;
};

TEST_F(PostcardParticleMaker, TheTextureCoversTheAreaAtItsFactorOrTheRenderIsRefused) {
    struct Case {
        const char* Name;
        // Layout units for one texture pixel; the area's size is divided by it. For 0.5, 400 / 0.5
        // = 800 and 300 / 0.5 = 600, while 200 leaves about 2 × 1, which is refused.
        float Factor;
        int Width, Height; // 0: refused
    };
    const Case cases[] = {
        {"twice the layout's resolution", 0.5f, 800, 600},
        {"the layout's own", 1, 400, 300},
        {"2 × 1 pixels", 200, 0, 0},
        {"a factor of 0", 0, 0, 0},
        {"a negative factor", -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts without a texture. Otherwise the one from the case before would still
        // be there when a render is refused, and the null check would fail.
        maker->_camera->SetTargetTexture(nullptr);
        maker->StopRender();
        maker->_textureFactor = c.Factor;
        maker->StartRender();
        // A width of 0 marks a refused case. It ends here, because the checks below read through
        // the texture.
        if (c.Width == 0) {
            EXPECT_EQ(Texture(), nullptr);
            EXPECT_FALSE(Shown()) << "nothing renders";
            continue;
        }
        ASSERT_NE(Texture(), nullptr);
        EXPECT_EQ(Texture()->width(), c.Width);
        EXPECT_EQ(Texture()->height(), c.Height);
        EXPECT_EQ(image->sharedTexture(), Texture()->texture()) << "the picture shows the camera's texture";
        EXPECT_EQ(image->rectTransform()->sizeDelta(), (Engine::Vector2{400, 300}));
        EXPECT_EQ(maker->_camera->backgroundColor().a, 0) << "a clear background";
        EXPECT_TRUE(Shown());
    }
}

TEST_F(PostcardParticleMaker, ATextureOfTheSameSizeIsKeptAndAnotherSizeMakesANewOne) {
    maker->StartRender();
    // Kept for its address alone: the comparisons below ask whether it is the same object, not
    // whether it looks alike.
    const Engine::RenderTexture* first = Texture();
    ASSERT_NE(first, nullptr);
    maker->StopRender();
    maker->StartRender();
    EXPECT_EQ(Texture(), first) << "the same size";
    // The factor is left at its default here, and 200 × 100 is expected to give 400 × 200, so that
    // default works as 0.5.
    screen->rectTransform()->SetSizeDelta({200, 100});
    maker->RenderOneFrame();
    ASSERT_NE(Texture(), first);
    EXPECT_EQ(Texture()->width(), 400);
    EXPECT_EQ(Texture()->height(), 200);
    EXPECT_FALSE(Shown()) << "one frame, then hidden";
}

TEST_F(PostcardParticleMaker, ARotationDropsTheEffectAndTheNextRenderMakesTheOneForTheNewOrientation) {
    ASSERT_NE(maker->Instance(), nullptr);
    // Copied as a number, because the rotation drops the instance it was read from.
    const float portrait = BurstRadius();
    maker->OnOrientationChanged();
    EXPECT_EQ(maker->Instance(), nullptr);
    // Width and height change places only after the old effect is gone. The next render makes the
    // new one, so it sees the landscape profile.
    engine.ApplyDeviceProfile(Engine::DeviceProfile::ForWindow(640, 360, 160));
    maker->RenderForSecondsFromParticles(true);
    ASSERT_NE(maker->Instance(), nullptr) << "set up again before the render";
    EXPECT_GT(BurstRadius(), portrait) << "the landscape burst";
    EXPECT_TRUE(Shown());
    engine.StepFrames(2, 0.05f);
    EXPECT_GT(maker->Instance()->ParticleSystems().front()->particleCount(), 0) << "the burst flies";
}

// The render lasts the first system's duration and longest start lifetime
// (1.2 + 1.4 s), in unscaled time, and a new timed render replaces the wait.
TEST_F(PostcardParticleMaker, ARenderFromTheParticlesStopsAfterTheirDurationInRealTime) {
    // With game time stopped, a wait counted in scaled time would never end, so the hiding below
    // proves that unscaled time is used.
    engine.SetTimeScale(0);
    maker->RenderForSecondsFromParticles(true);
    // 25 steps of 0.1 s make 2.5 s, just short of the 2.6 s the render lasts; the two steps after
    // that pass it.
    engine.StepFrames(25, 0.1f);
    EXPECT_TRUE(Shown()) << "2.5 s in";
    engine.StepFrames(2, 0.1f);
    EXPECT_FALSE(Shown()) << "2.7 s in";
    maker->RenderForSeconds(1, true);
    engine.StepFrames(5, 0.1f);
    maker->RenderForSeconds(1, true);
    // Now 1.3 s after the first one-second wait but only 0.8 s after the second. Had the first
    // survived, the picture would be hidden already. Three more steps make 1.1 s and end the
    // second.
    engine.StepFrames(8, 0.1f);
    EXPECT_TRUE(Shown()) << "the second wait replaced the first";
    engine.StepFrames(3, 0.1f);
    EXPECT_FALSE(Shown());
    engine.SetTimeScale(1);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Postcard::Tests
