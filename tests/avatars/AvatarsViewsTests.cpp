// The picture views over the module root on a driven clock: the sprite
// container's default, loading and no-internet looks and its use counts,
// the skeleton, its shimmer and the progress bar; the player's picture, the
// themed selectable and rotating objects and the module's theme setting.
#include "avatars/AvatarsPictureSupport.h"
#include "avatars/AvatarsRootSupport.h"
#include "avatars/ui/AvatarsPictureViews.h"
#include "avatars/ui/AvatarsRotatingObject.h"
#include "avatars/ui/AvatarsTemplates.h"
#include "avatars/ui/AvatarsThemedSelectableObject.h"
#include "avatars/ui/AvatarsUserAvatar.h"
#include "avatars/ui/ThemeSettingsAvatars.h"
#include "core/data/PreferencesDataProvider.h"
#include "core/json/LibraryJsonProvider.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "l10n/themes/ThemeManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <tuple>
#include <vector>

namespace Corvane::Avatars::Testing {
namespace {

using Engine::GameObject;

// Builds one picture container by hand, with its image, default look and skeleton as children, and
// records each result it announces. Content is scripted, so a picture stays on its way until the
// test delivers it or makes it fail.
class AvatarsViews : public AvatarsRoot {
protected:
    AvatarsViews() {
        // The scripted content is set before Start, so that it is in place when the root is
        // started.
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
        // Init comes after the image, default look and skeleton were assigned, so the container
        // has its parts from the start. The subscription follows, and so catches the results of
        // requests made by the tests.
        _container->Init(*_root, nullptr);
        _loaded = _container->AvatarLoaded().Subscribe(
            [this](AvatarRequestResult result) { _results.push_back(result); });
        _harness.Step();
    }
    ~AvatarsViews() override {
        // One test destroys the object itself and sets the pointer to null; without this check it
        // would be destroyed twice. The body runs before the members go, so the content and the
        // harness are still there for it.
        if (_object != nullptr) {
            Engine::Object::DestroyImmediate(_object);
        }
    }

    GameObject* Child(const char* name, GameObject* parent = nullptr) {
        // Without a parent the child goes under the fixture's object and is destroyed together
        // with it.
        return GameObject::Create(name, (parent ? parent : _object)->transform());
    }
    const AvatarModel* Basic(std::uint32_t id) { return _root->DataController()->GetBasicModel(id); }
    AvatarsResourceController& Cache() {
        // This is the cache of basic avatars. A use count read from it says nothing about pictures
        // of the other kinds.
        return *_root->GetAvatarsController(AvatarType::Basic)->ResourceController();
    }
    // Looks at the object's own switch, not at its parents, so a hidden parent does not change the
    // answer.
    bool Active(const Engine::Image* image) const { return image->gameObject()->activeSelf(); }

    Engine::HeadlessHarness _harness;
    ScriptedContent _content;
    GameObject* _object = nullptr;
    AvatarsSpriteContainer* _container = nullptr;
    AvatarSkeleton* _skeleton = nullptr;
    std::vector<AvatarRequestResult> _results;
    // The subscription's callback writes to _results. Being declared later, the subscription is
    // destroyed first.
    Base::Subscription _loaded;
};

TEST_F(AvatarsViews, NoModelShowsTheDefaultAtOnce) {
    _container->RequestAvatar(nullptr);
    // There is no harness step between the request and this check, so the result has to arrive
    // within the call itself.
    EXPECT_EQ(_results, std::vector<AvatarRequestResult>{AvatarRequestResult::Default});
    EXPECT_TRUE(Active(_container->_default.Get()));
    EXPECT_FALSE(Active(_container->_image.Get()));
    EXPECT_EQ(_skeleton->State(), AvatarsStubCellState::Off);
    EXPECT_FALSE(_container->IsLoading());
}

TEST_F(AvatarsViews, APictureLoadsShowsAndIsGivenBackWhenReplaced) {
    _container->RequestAvatar(Basic(1));
    // While the content is pending, the container reports loading and the skeleton shows its
    // loading part with the no-internet part hidden. No result has been announced yet.
    EXPECT_TRUE(_container->IsLoading());
    EXPECT_EQ(_skeleton->State(), AvatarsStubCellState::Loading);
    EXPECT_TRUE(_skeleton->_loadings.Get()->activeSelf());
    EXPECT_FALSE(_skeleton->_noWiFi.Get()->activeSelf());
    ASSERT_FALSE(_content.Pending.empty());
    // The path is made of the kind, the avatar's id and the picture's name, so avatar 1 asks for
    // basic/1/thumbnail.
    EXPECT_EQ(_content.Pending.back().ContentRelativePath, "basic/1/thumbnail");
    _content.Deliver(std::make_shared<FakeFile>(std::vector<std::string>{"thumbnail"}));
    EXPECT_EQ(_results, std::vector<AvatarRequestResult>{AvatarRequestResult::Sprite});
    const AvatarSpritePtr shown = _container->Shown();
    ASSERT_NE(shown, nullptr);
    // The shared pointer held by this test is not a use. Uses are counted by the cache, and the
    // container's is the one counted here.
    EXPECT_EQ(Cache().UseCount(shown), 1);
    EXPECT_TRUE(Active(_container->_image.Get()));
    EXPECT_EQ(_skeleton->State(), AvatarsStubCellState::Off);

    // Asking for no avatar replaces the picture. The container's use was the last, so the count
    // falls to 0 and the sprite is unloaded once, although the test still holds its pointer.
    _container->RequestAvatar(nullptr);
    EXPECT_EQ(Cache().UseCount(shown), 0);
    EXPECT_EQ(_content.SpriteUnloads, 1);
}

TEST_F(AvatarsViews, AFailedPictureShowsNoInternet) {
    _container->RequestAvatar(Basic(1));
    _content.FailNext();
    EXPECT_EQ(_results, std::vector<AvatarRequestResult>{AvatarRequestResult::NoInternet});
    EXPECT_EQ(_skeleton->State(), AvatarsStubCellState::NoInternet);
    // After a failure the skeleton itself stays visible, because the no-internet sign is one of
    // its parts. With a loaded or default picture it is off.
    EXPECT_TRUE(_skeleton->gameObject()->activeSelf());
    EXPECT_TRUE(_skeleton->_noWiFi.Get()->activeSelf());
    EXPECT_FALSE(_skeleton->_loadings.Get()->activeSelf());
    EXPECT_FALSE(_container->IsLoading());
}

TEST_F(AvatarsViews, AContainerDestroyedWhileLoadingGivesTheArrivingPictureBack) {
    // Another holder keeps the picture loaded, so its count is observable.
    std::vector<AvatarSpritePtr> held;
    _container->RequestAvatar(Basic(1));
    // Both requests are for the same picture, and one delivery below answers them both.
    Cache().RequestAvatarSprite(*_root->GetAvatarsController(AvatarType::Basic)->GetAvatarEntry(1),
                                [&held](AvatarSpritePtr sprite) { held.push_back(std::move(sprite)); });
    Engine::Object::DestroyImmediate(_object);
    // Tells the fixture's destructor that the object is already gone.
    _object = nullptr;
    _content.Deliver(std::make_shared<FakeFile>(std::vector<std::string>{"thumbnail"}));
    ASSERT_EQ(held.size(), 1U);
    // The count of 1 is the other holder's. A count of 2 would mean that the picture arrived for
    // the destroyed container and was kept there, with nobody left to give it back.
    EXPECT_EQ(Cache().UseCount(held[0]), 1) << "the container's use was given back";
    // A destroyed container announces nothing, not even a failure.
    EXPECT_TRUE(_results.empty());
}

TEST_F(AvatarsViews, TheSkeletonShowsOnePartPerState) {
    struct Case {
        AvatarsStubCellState state;
        bool shown, noWiFi, loading;
    };
    // The order of the rows matters. Off and None hide the skeleton, and the two parts are
    // expected just as the row before left them: the no-internet part on after NoInternet, the
    // loading part on after Loading. Swapping rows would change those values.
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
    // The object is inactive while the component gets its range and duration, so the movement
    // begins with these values when it is switched on.
    shine->SetActive(false);
    auto* loading = shine->AddComponent<AvatarSkeletonLoading>();
    loading->_fromX = -50;
    loading->_toX = 50;
    loading->_duration = 1;
    // A position of 20, away from the start, proves that switching on moves the object to -50 at
    // once, before any step.
    shine->rectTransform()->SetAnchoredPosition({20, 0});
    shine->SetActive(true);
    EXPECT_FLOAT_EQ(shine->rectTransform()->anchoredPosition().x, -50);
    // Fifty steps of 0.01 s are half of the 1 s duration, so the way from -50 to 50 is half done
    // and x is near 0.
    _harness.Step(50, 0.01f);
    EXPECT_NEAR(shine->rectTransform()->anchoredPosition().x, 0, 1);
    // The total is now 1.25 s. The second loop is a quarter done, at -50 + 25 = -25; a movement
    // back and forth would be at 25 instead.
    _harness.Step(75, 0.01f);
    EXPECT_NEAR(shine->rectTransform()->anchoredPosition().x, -25, 1) << "a second loop from -50";
    shine->SetActive(false);
    _harness.Step(25, 0.01f);
    // The position is read after some steps in the inactive state and again after more of them, so
    // any movement that went on would show as a difference.
    const float stopped = shine->rectTransform()->anchoredPosition().x;
    _harness.Step(25, 0.01f);
    EXPECT_FLOAT_EQ(shine->rectTransform()->anchoredPosition().x, stopped);
}

TEST_F(AvatarsViews, TheProgressBarStaysBetweenEmptyAndFull) {
    GameObject* track = Child("Track");
    // The track is 200 wide, and the line's width is that share of it: 0.25 gives 50.
    track->rectTransform()->SetSizeDelta({200, 10});
    GameObject* line = GameObject::Create("Line", track->transform());
    auto* bar = track->AddComponent<AvatarsProgressBar>();
    bar->_parent = track->rectTransform();
    bar->_progressLine = line->AddComponent<Engine::Image>();
    struct Case {
        float set, stored, width;
    };
    // Values out of range are limited before they are stored: 1.5 becomes 1 and fills all 200, and
    // -0.2 becomes 0 with a width of 0. Progress() therefore returns the limited value and not the
    // one that was set.
    for (const Case& c : {Case{0.25f, 0.25f, 50}, Case{1.5f, 1, 200}, Case{-0.2f, 0, 0}}) {
        SCOPED_TRACE(c.set);
        bar->SetProgress(c.set);
        EXPECT_FLOAT_EQ(bar->Progress(), c.stored);
        EXPECT_FLOAT_EQ(line->rectTransform()->rect().width, c.width);
    }
}

TEST_F(AvatarsViews, ThePlayersPictureFollowsEachSelectionChange) {
    _root->AddBasicAvatarProgress({{0, 500}});
    auto* user = _object->AddComponent<AvatarsUserAvatar>();
    user->_spriteContainer = _container;
    // SetRoot makes the first request by itself. Nothing is selected yet, so the default look
    // comes at once.
    user->SetRoot(_root.get(), nullptr);
    EXPECT_EQ(_results, std::vector<AvatarRequestResult>{AvatarRequestResult::Default}) << "no selection yet";

    ASSERT_TRUE(_root->SetUserAvatar(1, AvatarType::Basic));
    ASSERT_FALSE(_content.Pending.empty());
    EXPECT_EQ(_content.Pending.back().ContentRelativePath, "basic/1/thumbnail");
    _content.Deliver(std::make_shared<FakeFile>(std::vector<std::string>{"thumbnail"}));
    EXPECT_EQ(_results.back(), AvatarRequestResult::Sprite);
    const AvatarSpritePtr shown = _container->Shown();
    ASSERT_NE(shown, nullptr);
    // Selecting id 0 takes the selection away, and the view goes back to the default look.
    ASSERT_TRUE(_root->SetUserAvatar(0, AvatarType::Basic));
    EXPECT_EQ(_results.back(), AvatarRequestResult::Default);
    EXPECT_EQ(Cache().UseCount(shown), 0) << "the picture given back";

    // Disabled it stops following; enabled it catches up.
    _object->SetActive(false);
    // The number of requests is remembered while the object is off. The selection changes after
    // that, and no new request may follow until it is switched on.
    const std::size_t pending = _content.Pending.size();
    ASSERT_TRUE(_root->SetUserAvatar(1, AvatarType::Basic));
    EXPECT_EQ(_content.Pending.size(), pending);
    _object->SetActive(true);
    // Switching on asks for the avatar selected in the meantime. Its picture was given back
    // before, so it has to load again.
    EXPECT_TRUE(_container->IsLoading());
}

// A theme of these colours, current for the rest of the test.
std::shared_ptr<Localization::ThemeManager> StartTheme(const std::filesystem::path& folder,
                                                       std::vector<Localization::ThemeDataColor> colors) {
    // Makes a catalog with a single theme, which therefore is the chosen one. The preferences are
    // kept in the test's own folder, so a theme chosen in another test has no effect.
    auto theme = std::make_shared<Localization::ThemeSettings>();
    theme->ThemeName = "Light";
    theme->CommonColors = std::move(colors);
    auto catalog = std::make_shared<Localization::ThemesCatalog>();
    catalog->Themes = {theme};
    auto manager = std::make_shared<Localization::ThemeManager>();
    manager->Init(std::make_shared<DataManagement::PreferencesDataProvider>(
                      std::make_shared<Json::LibraryJsonProvider>(),
                      std::make_shared<DataManagement::PreferencesStore>(folder / "prefs.json")),
                  catalog);
    return manager;
}

TEST_F(AvatarsViews, TheSelectableObjectStopsAtTheFirstKeyTheThemeLacks) {
    // Each colour has an alpha of its own (0.5, 0.25 and 0.8), so the checks can tell whether the
    // alpha came from the theme or from the graphic.
    const Engine::Color red{1, 0, 0, 0.5f}, blue{0, 0, 1, 0.25f}, start{1, 1, 1, 0.8f};
    // Key "b" is left out on purpose; the lists below refer to it.
    const auto themes = StartTheme(_folder.Path(), {{"a", red}, {"c", blue}});
    auto* selectable = _object->AddComponent<AvatarsThemedSelectableObject>();
    std::vector<Engine::Image*> graphics;
    for (const char* name : {"G1", "G2", "G3"}) {
        graphics.push_back(Child(name)->AddComponent<Engine::Image>());
        graphics.back()->SetColor(start);
    }
    // The flag in the middle says whether the theme's alpha is taken. In the normal list the
    // second entry's key is missing, and in the selected list the second entry has no graphic.
    // Either ends the run, so the third entry is not coloured although its key exists.
    selectable->_normalStateThemedColorList = {
        {graphics[0], false, "a"}, {graphics[1], false, "b"}, {graphics[2], false, "c"}};
    selectable->_selectedStateThemedColorList = {
        {graphics[0], true, "c"}, {{}, false, "a"}, {graphics[2], true, "a"}};

    // Before Initialize there is no theme to ask, and the call leaves the colours as they are.
    selectable->SetState(false);
    EXPECT_EQ(graphics[0]->color(), start) << "no theme manager yet";
    selectable->Initialize(themes.get());
    selectable->SetState(false);
    // The flag is false here, so red arrives with the graphic's alpha of 0.8 instead of its own
    // 0.5.
    EXPECT_EQ(graphics[0]->color(), Engine::Color(1, 0, 0, 0.8f)) << "keeps its alpha";
    EXPECT_EQ(graphics[2]->color(), start) << "after the missing key";
    selectable->SetState(true);
    // The selected state's first entry has the flag set, so blue comes with its own alpha of 0.25.
    EXPECT_EQ(graphics[0]->color(), blue) << "the theme's alpha";
    EXPECT_EQ(graphics[2]->color(), start) << "after the missing graphic";
}

// The picture's background keeps the look it was given (enabled or not)
// and takes the colours of a theme chosen while it is shown.
TEST_F(AvatarsViews, ABackgroundShownOverAThemeChangeTakesTheNewColours) {
    // All four colours differ, so each check identifies both the theme and the look, enabled or
    // disabled.
    const Engine::Color lightOn{0.9f, 0.9f, 0.9f, 1}, lightOff{0.6f, 0.6f, 0.6f, 1};
    const Engine::Color darkOn{0.2f, 0.2f, 0.3f, 1}, darkOff{0.1f, 0.1f, 0.1f, 1};
    auto catalog = std::make_shared<Localization::ThemesCatalog>();
    for (const auto& [name, on, off] :
         {std::tuple{"Light", lightOn, lightOff}, std::tuple{"Dark", darkOn, darkOff}}) {
        auto theme = std::make_shared<Localization::ThemeSettings>();
        theme->ThemeName = name;
        theme->CommonColors = {{"um_avatars_icon_bg", on}, {"um_avatars_icon_bg_disabled", off}};
        catalog->Themes.push_back(theme);
    }
    auto themes = std::make_shared<Localization::ThemeManager>();
    themes->Init(std::make_shared<DataManagement::PreferencesDataProvider>(
                     std::make_shared<Json::LibraryJsonProvider>(),
                     std::make_shared<DataManagement::PreferencesStore>(_folder.Path() / "prefs.json")),
                 catalog);
    // The picture is not handed the theme manager; it has to find the current one by itself.
    AvatarsSpriteContainer* picture = AvatarsTemplates::BuildPicture(_object->transform(), 64);
    const Engine::Image* background = picture->_background.Get();
    _harness.Step();
    EXPECT_EQ(background->color(), lightOn);
    // A change of look is applied within the call, without a step. The theme changes below are
    // checked after a step.
    picture->SetBackground(false);
    EXPECT_EQ(background->color(), lightOff) << "at once";
    // The number is the theme's place in the catalog: 0 is Light and 1 is Dark.
    themes->SetTheme(1);
    _harness.Step();
    // The disabled look was chosen under the light theme and must outlast the change. A view that
    // went back to its enabled look would show darkOn here.
    EXPECT_EQ(background->color(), darkOff) << "the look it was given, in the new theme";
    picture->SetBackground(true);
    EXPECT_EQ(background->color(), darkOn);
    themes->SetTheme(0);
    _harness.Step();
    EXPECT_EQ(background->color(), lightOn);
}

// The built picture's skeleton is drawn from the shipped sprites: a figure
// while its picture loads, the no-internet sign after a failed load, and no
// typed mark in either.
TEST_F(AvatarsViews, TheBuiltSkeletonsLooksAreTheShippedDrawings) {
    const auto sprites = AvatarsTemplates::LoadPictureSprites(TALLYRUN_BUILD_ASSETS);
    for (const auto& sprite : {sprites.Loading, sprites.NoInternet}) {
        ASSERT_NE(sprite, nullptr);
        // A check against null is not enough, since a placeholder sprite would pass it.
        EXPECT_NE(sprite, Engine::Sprite::Placeholder()) << "the drawing is shipped";
    }
    AvatarsSpriteContainer* picture = AvatarsTemplates::BuildPicture(_object->transform(), 64, sprites);
    AvatarSkeleton* skeleton = picture->_skeleton.Get();
    // Pairs each state with the part that must be visible and the sprite it must draw. The sprites
    // are pointed to, so the set loaded above has to stay alive during the loop.
    const struct {
        AvatarsStubCellState State;
        GameObject* Look;
        const std::shared_ptr<Engine::Sprite>* Sprite;
    } cases[] = {
        {AvatarsStubCellState::Loading, skeleton->_loadings.Get(), &sprites.Loading},
        {AvatarsStubCellState::NoInternet, skeleton->_noWiFi.Get(), &sprites.NoInternet},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.State));
        skeleton->SetState(c.State);
        _harness.Step();
        // Unlike a look at the part's own switch, this also demands that its parents are active,
        // so the part can really be seen.
        ASSERT_TRUE(c.Look->activeInHierarchy());
        bool drawn = false;
        // The sprite may sit on any image inside the part, so the layout can gain further images
        // without breaking the test.
        for (const Engine::Image* image : c.Look->GetComponentsInChildren<Engine::Image>()) {
            drawn = drawn || image->sprite() == c.Sprite->get();
        }
        EXPECT_TRUE(drawn);
        // No text component may be there at all, not even an empty one.
        EXPECT_TRUE(c.Look->GetComponentsInChildren<Engine::TextComponent>().empty());
    }
}

TEST_F(AvatarsViews, TheRotatingObjectPausesAndResumesItsTurn) {
    GameObject* spinner = Child("Spinner");
    // Inactive until the speed is set, so the turn begins with 100 degrees per second.
    spinner->SetActive(false);
    spinner->AddComponent<AvatarsRotatingObject>()->_degreePerSecond = 100;
    const auto angle = [spinner] { return spinner->transform()->localEulerAngles().z; };
    spinner->SetActive(true);
    // Fifty steps of 0.01 s at 100 degrees per second make 50 degrees. One step is 1 degree, so
    // the tolerance of 1.5 allows for a step more or less.
    _harness.Step(50, 0.01f);
    EXPECT_NEAR(angle(), 50, 1.5f);
    spinner->SetActive(false);
    // The half second spent inactive must not be added to the angle.
    _harness.Step(50, 0.01f);
    EXPECT_NEAR(angle(), 50, 1.5f) << "paused";
    spinner->SetActive(true);
    // One more second adds 100 degrees to the 50 kept, which gives 150. A turn that started again
    // from zero would be at 100, and one that counted the pause at 200.
    _harness.Step(100, 0.01f);
    EXPECT_NEAR(angle(), 150, 1.5f) << "resumed, across the loop";
}

TEST(AvatarsTheme, TheShippedThemesHoldEveryKeyAndAStrangeKeyFails) {
    // The makers are passed in so that the catalog can build the module's own setting while it
    // loads the themes.
    auto catalog = Localization::ThemeAssets::LoadCatalog(
        TALLYRUN_BUILD_ASSETS, std::string(TALLYRUN_BUILD_ASSETS) + "/settings/themes/catalog.json",
        ThemeSettingsAvatars::Makers());
    ASSERT_TRUE(catalog) << catalog.Error().message;
    for (const auto& theme : catalog->Themes) {
        ASSERT_NE(theme, nullptr);
        const auto found = std::ranges::find_if(theme->Settings, [](const auto& setting) {
            return setting->SettingName() == ThemeSettingsAvatars::Name;
        });
        // The iterator is checked before it is used in the next line; a theme without the module's
        // setting ends the test with that theme's name.
        ASSERT_NE(found, theme->Settings.end()) << theme->ThemeName;
        // The name alone does not prove the type: the setting has to be the module's own class.
        ASSERT_NE(dynamic_cast<const ThemeSettingsAvatars*>(found->get()), nullptr);
        // The names come from the enum itself, so a key added there needs a colour in each shipped
        // theme before this passes again.
        for (const auto& [key, name] : EnumNames(AvatarsThemeColorsKey{})) {
            EXPECT_TRUE((*found)->GetColor(name)) << theme->ThemeName << " " << name;
        }
    }
    Localization::ThemeAssets::SettingSource source;
    source.Name = ThemeSettingsAvatars::Name;
    // One known key stands beside an unknown one. The unknown key makes the whole setting fail,
    // instead of being skipped, and the message names it so that the theme can be corrected.
    source.Colors = {{"um_avatars_bg", {}}, {"um_avatars_unknown", {}}};
    const auto made = ThemeSettingsAvatars::Make(source);
    ASSERT_FALSE(made);
    EXPECT_NE(made.Error().message.find("um_avatars_unknown"), std::string::npos);
}

} // namespace
} // namespace Corvane::Avatars::Testing
