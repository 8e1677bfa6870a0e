// The picture views over the module root on a driven clock: the sprite
// container's default, loading and no-internet looks and its use counts,
// the skeleton, its shimmer and the progress bar.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "avatars/AvatarsPictureSupport.h"
#include "avatars/AvatarsRootSupport.h"
#include "avatars/ui/AvatarsPictureViews.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"

namespace Corvane::Avatars::Testing {
namespace {

using Engine::GameObject;

class AvatarsViews : public AvatarsRoot {
protected:
    AvatarsViews() {
        _pictures = &_content;
        Start();
        _object = GameObject::Create("Avatar");
        _container = _object->AddComponent<AvatarsSpriteContainer>();
        _container->_image = Child("Image")->AddComponent<Engine::Image>();
        _container->_default = Child("Default")->AddComponent<Engine::Image>();
        GameObject* skeleton = Child("Skeleton");
        _skeleton = skeleton->AddComponent<AvatarSkeleton>();
        _skeleton->_noWiFi = Child("NoWiFi", skeleton);
        _skeleton->_loadings = Child("Loading", skeleton);
        _container->_skeleton = _skeleton;
        _container->Init(*_root, nullptr);
        _loaded = _container->AvatarLoaded().Subscribe([this](AvatarRequestResult result) { _results.push_back(result); });
        _harness.Step();
    }
    ~AvatarsViews() override {
        if (_object != nullptr) {
            Engine::Object::DestroyImmediate(_object);
        }
    }

    GameObject* Child(const char* name, GameObject* parent = nullptr) {
        return GameObject::Create(name, (parent ? parent : _object)->transform());
    }
    const AvatarModel* Basic(std::uint32_t id) { return _root->DataController()->GetBasicModel(id); }
    AvatarsResourceController& Cache() { return *_root->GetAvatarsController(AvatarType::Basic)->ResourceController(); }
    bool Active(const Engine::Image* image) const { return image->gameObject()->activeSelf(); }

    Engine::HeadlessHarness _harness;
    ScriptedContent _content;
    GameObject* _object = nullptr;
    AvatarsSpriteContainer* _container = nullptr;
    AvatarSkeleton* _skeleton = nullptr;
    std::vector<AvatarRequestResult> _results;
    Base::Subscription _loaded;
};

TEST_F(AvatarsViews, NoModelShowsTheDefaultAtOnce) {
    _container->RequestAvatar(nullptr);
    EXPECT_EQ(_results, std::vector<AvatarRequestResult>{AvatarRequestResult::Default});
    EXPECT_TRUE(Active(_container->_default.Get()));
    EXPECT_FALSE(Active(_container->_image.Get()));
    EXPECT_EQ(_skeleton->State(), AvatarsStubCellState::Off);
    EXPECT_FALSE(_container->IsLoading());
}

TEST_F(AvatarsViews, APictureLoadsShowsAndIsGivenBackWhenReplaced) {
    _container->RequestAvatar(Basic(1));
    EXPECT_TRUE(_container->IsLoading());
    EXPECT_EQ(_skeleton->State(), AvatarsStubCellState::Loading);
    EXPECT_TRUE(_skeleton->_loadings.Get()->activeSelf());
    EXPECT_FALSE(_skeleton->_noWiFi.Get()->activeSelf());
    ASSERT_FALSE(_content.Pending.empty());
    EXPECT_EQ(_content.Pending.back().ContentRelativePath, "basic/1/thumbnail");
    _content.Deliver(std::make_shared<FakeFile>(std::vector<std::string>{"thumbnail"}));
    EXPECT_EQ(_results, std::vector<AvatarRequestResult>{AvatarRequestResult::Sprite});
    const AvatarSpritePtr shown = _container->Shown();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(Cache().UseCount(shown), 1);
    EXPECT_TRUE(Active(_container->_image.Get()));
    EXPECT_EQ(_skeleton->State(), AvatarsStubCellState::Off);

    _container->RequestAvatar(nullptr);
    EXPECT_EQ(Cache().UseCount(shown), 0);
    EXPECT_EQ(_content.SpriteUnloads, 1);
}

TEST_F(AvatarsViews, AFailedPictureShowsNoInternet) {
    _container->RequestAvatar(Basic(1));
    _content.FailNext();
    EXPECT_EQ(_results, std::vector<AvatarRequestResult>{AvatarRequestResult::NoInternet});
    EXPECT_EQ(_skeleton->State(), AvatarsStubCellState::NoInternet);
    EXPECT_TRUE(_skeleton->gameObject()->activeSelf());
    EXPECT_TRUE(_skeleton->_noWiFi.Get()->activeSelf());
    EXPECT_FALSE(_skeleton->_loadings.Get()->activeSelf());
    EXPECT_FALSE(_container->IsLoading());
}

TEST_F(AvatarsViews, AContainerDestroyedWhileLoadingGivesTheArrivingPictureBack) {
    // Another holder keeps the picture loaded, so its count is observable.
    std::vector<AvatarSpritePtr> held;
    _container->RequestAvatar(Basic(1));
    Cache().RequestAvatarSprite(*_root->GetAvatarsController(AvatarType::Basic)->GetAvatarEntry(1),
                                [&held](AvatarSpritePtr sprite) { held.push_back(std::move(sprite)); });
    Engine::Object::DestroyImmediate(_object);
    _object = nullptr;
    _content.Deliver(std::make_shared<FakeFile>(std::vector<std::string>{"thumbnail"}));
    ASSERT_EQ(held.size(), 1U);
    EXPECT_EQ(Cache().UseCount(held[0]), 1) << "the container's use was given back";
    EXPECT_TRUE(_results.empty());
}

TEST_F(AvatarsViews, TheSkeletonShowsOnePartPerState) {
    struct Case {
        AvatarsStubCellState state;
        bool shown, noWiFi, loading;
    };
    const Case cases[] = {
        {AvatarsStubCellState::Loading, true, false, true},
        {AvatarsStubCellState::NoInternet, true, true, false},
        {AvatarsStubCellState::Off, false, true, false},
        {AvatarsStubCellState::Loading, true, false, true},
        {AvatarsStubCellState::None, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        _skeleton->SetState(c.state);
        EXPECT_EQ(_skeleton->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(_skeleton->_noWiFi.Get()->activeSelf(), c.noWiFi);
        EXPECT_EQ(_skeleton->_loadings.Get()->activeSelf(), c.loading);
    }
}

TEST_F(AvatarsViews, TheShimmerLoopsFromItsStart) {
    GameObject* shine = Child("Shine");
    shine->SetActive(false);
    auto* loading = shine->AddComponent<AvatarSkeletonLoading>();
    loading->_fromX = -50;
    loading->_toX = 50;
    loading->_duration = 1;
    shine->rectTransform()->SetAnchoredPosition({20, 0});
    shine->SetActive(true);
    EXPECT_FLOAT_EQ(shine->rectTransform()->anchoredPosition().x, -50);
    _harness.Step(50, 0.01f);
    EXPECT_NEAR(shine->rectTransform()->anchoredPosition().x, 0, 1);
    _harness.Step(75, 0.01f);
    EXPECT_NEAR(shine->rectTransform()->anchoredPosition().x, -25, 1) << "a second loop from -50";
    shine->SetActive(false);
    _harness.Step(25, 0.01f);
    const float stopped = shine->rectTransform()->anchoredPosition().x;
    _harness.Step(25, 0.01f);
    EXPECT_FLOAT_EQ(shine->rectTransform()->anchoredPosition().x, stopped);
}

TEST_F(AvatarsViews, TheProgressBarStaysBetweenEmptyAndFull) {
    GameObject* track = Child("Track");
    track->rectTransform()->SetSizeDelta({200, 10});
    GameObject* line = GameObject::Create("Line", track->transform());
    auto* bar = track->AddComponent<AvatarsProgressBar>();
    bar->_parent = track->rectTransform();
    bar->_progressLine = line->AddComponent<Engine::Image>();
    struct Case {
        float set, stored, width;
    };
    for (const Case& c : {Case{0.25f, 0.25f, 50}, Case{1.5f, 1, 200}, Case{-0.2f, 0, 0}}) {
        SCOPED_TRACE(c.set);
        bar->SetProgress(c.set);
        EXPECT_FLOAT_EQ(bar->Progress(), c.stored);
        EXPECT_FLOAT_EQ(line->rectTransform()->rect().width, c.width);
    }
}

} // namespace
} // namespace Corvane::Avatars::Testing
