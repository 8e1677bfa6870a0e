/*
 * Runs the postcard module's UI in a test without the game around it. The constructor registers
 * templates, builds the scene and canvas, opens the start screen and stores a `configure` callback
 * that hands windows, texts and themes to the module. A test then adjusts the resources with
 * UseBundle, UseThemes or UseTexts, calls Begin to start and bind the module, and drives it
 * through buttons and stepped frames. The adapter and the preview record what is asked of them,
 * for the test to compare. The module points into the fixture's members, so it has to be gone
 * before they are.
 */
#pragma once

// The module with its UI over the framework's windows: a windows manager over
// a start screen whose scene holds the framework's common popups and the
// module's event screen, and the module's registrations, so its texts,
// themes and sounds reach its views.
#include "PostcardModuleFixture.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "events/framework/contract/EventsAdapters.h"
#include "events/framework/controller/EventsController.h"
#include "events/framework/settings/EventCoreSettingsUiScriptable.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/popups/CommonFinishPopupTemplates.h"
#include "events/framework/ui/popups/CommonPromoPopupTemplates.h"
#include "events/framework/ui/popups/CommonSliderPopupTemplates.h"
#include "events/postcard/ui/PostcardGameRegistrations.h"
#include "events/postcard/ui/PostcardPopupContents.h"
#include "events/postcard/ui/PostcardRewardPages.h"
#include "events/postcard/ui/SubControllerUi.h"
#include "events/postcard/ui/screen/ILevelPreviewController.h"
#include "events/postcard/ui/screen/PostcardEventScreenVc.h"
#include "events/postcard/ui/viewer/LevelPreviewData.h"
#include "fakes/FakeSupportDesk.h"
#include "l10n/L10nTestSupport.h"
#include "l10n/LocalizationTextFileProvider.h"
#include "l10n/sound/PlaybackController.h"
#include "l10n/sound/SoundModels.h"
#include "ui/windows/AbstractWindowViewController.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"

#include <filesystem>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::Postcard::Tests {

// The start screen under the module's windows.
class StartScreen final : public VaneUI::AbstractWindowViewController {
public:
    // The screen adds no fields of its own, so describing the base is enough for a copy.
    static void DescribeCopy(Engine::CopyDescription<StartScreen>& d) {
        d.Base<VaneUI::AbstractWindowViewController>();
    }
    // The same text as the template name that PostcardUi registers and puts into the scene; change
    // them together.
    std::string ScreenId() const override { return "postcard_test_start"; }
};

// The game's side: its scene's windows; the start screen and the return to
// the win screen are counted, and `OnStartScreen` runs as the start screen
// is asked for.
class SceneWindows final : public Core::IEventsAdapterUi {
public:
    // Dereferences `Manager`, so it may be called only after the PostcardUi constructor has set
    // the pointer.
    VaneUI::IWindowsManager& GetWindowsManager() override { return *Manager; }
    void OpenStartScreen() override {
        ++StartScreens;
        // The count is raised first, so the callback already sees the new number. An empty
        // callback is skipped, as calling an empty std::function throws.
        if (OnStartScreen) {
            OnStartScreen();
        }
    }
    void ReturnToWinScreen() override { ++WinScreens; }
    VaneUI::IWindowsManager* Manager = nullptr;
    int StartScreens = 0;
    int WinScreens = 0;
    std::function<void()> OnStartScreen;
};

// A level preview that notes each call ("show", "hide", "change",
// "data p0_4 stage 0 new"), and answers as told.
class RecordingPreview final : public ILevelPreviewController {
public:
    // Calls in the order they came; a test can clear the list between steps to look at one step
    // alone.
    std::vector<std::string> Calls;
    bool Shown = false;
    std::uint32_t ShownStage = 0;
    std::string Level;
    // The whole of the latest data, for fields that the text in `Calls` leaves out.
    LevelPreviewData Last;
    Callback Click;

    bool IsShown() const override { return Shown; }
    std::uint32_t Stage() const override { return ShownStage; }
    const std::string& CurrentLevelId() const override { return Level; }
    void Initialize(std::uint32_t eventType, std::uint32_t eventId) override {
        Calls.push_back("initialize " + std::to_string(eventType) + " " + std::to_string(eventId));
    }
    void OnScreenShow(Engine::Transform* screen) override {
        Calls.push_back(screen ? "screen show" : "no screen");
    }
    void OnScreenHide() override { Calls.push_back("screen hide"); }
    // Takes effect at once: `Shown` flips within the call and no frames are needed. The callback
    // is dropped without being run, so whatever the caller put there does not happen.
    // HideAnimation does the same.
    void ShowAnimation(bool, Callback, float) override {
        Shown = true;
        Calls.push_back("show");
    }
    void HideAnimation(bool, Callback) override {
        Shown = false;
        Calls.push_back("hide");
    }
    void ChangeView(bool, Callback) override { Calls.push_back("change"); }
    void SetData(const LevelPreviewData& data) override {
        // Kept as a member because CurrentLevelId returns a reference, which has to outlive this
        // call.
        Level = data.LevelId;
        ShownStage = data.Stage;
        Last = data;
        // Gives "data p0_4 stage 0 new" for a new level and "data p0_4 stage 0 played" otherwise.
        // " unplaced" follows when the target or the area is null, so a test that compares the
        // full text also checks that both were given.
        Calls.push_back("data " + data.LevelId + " stage " + std::to_string(data.Stage) +
                        (data.IsNewLevel ? " new" : " played") +
                        (data.Target && data.AreaRt ? "" : " unplaced"));
    }
    // Holds one callback, and a second Subscribe replaces the first. A test runs `Click` itself to
    // act as the player's tap. Unsubscribe empties it whichever callback is passed, so check it
    // before running it.
    void Subscribe(Callback onClick) override { Click = std::move(onClick); }
    void Unsubscribe(const Callback&) override { Click = {}; }
    void DoFinalize() override {}
};

class PostcardUi : public PostcardModule {
protected:
    // GoogleTest builds a fixture through its default constructor; a derived fixture can pass
    // false to the other one.
    PostcardUi() : PostcardUi(true) {}
    // Without `withContents` the registry lacks the popups' contents and
    // pages the module names.
    explicit PostcardUi(bool withContents) {
        // Templates are registered before the scene is put together, since the scene refers to
        // them by name.
        Engine::TemplateRegistry::Register<StartScreen>("postcard_test_start", [](Engine::Transform* parent) {
            Engine::GameObject* object = Engine::GameObject::Create("Start", parent);
            object->rectTransform()->Stretch();
            object->AddComponent<StartScreen>();
            return object;
        });
        RegisterEventScreen();
        if (withContents) {
            // The module does not exist yet, so the contents get a function that reads
            // `controller` when they need it, not a pointer that would be null now.
            RegisterPopupContents([this] { return controller.get(); });
            PostcardRewardPages::Register({});
        }
        auto scene = std::make_shared<VaneUI::UiSceneSettings>();
        for (const char* name : {"postcard_test_start", PostcardEventScreenVc::TemplateName}) {
            scene->Phone().AddViewController(Engine::TemplateReference::ByName(name));
        }
        Core::CommonFinishPopupTemplates::AddTo(*scene, &framework);
        Core::CommonSliderPopupTemplates::AddTo(*scene, &framework);
        Core::CommonPromoPopupTemplates::AddTo(*scene, &framework);
        canvas = Engine::GameObject::Create("WindowsCanvas");
        canvas->rectTransform()->SetSizeDelta({375, 667});
        canvas->AddComponent<Engine::Canvas>();
        manager = canvas->AddComponent<VaneUI::WindowsManager>();
        // The manager needs the finished scene before it can open a screen, so the popups are
        // added above and the start screen is opened below.
        manager->Initialize(scene, nullptr);
        manager->Open<StartScreen>();
        scene_ = scene;
        // Set before the framework's UI receives the adapter, whose GetWindowsManager dereferences
        // this pointer.
        adapter.Manager = manager;
        framework.Ui().Initialize(nullptr, settingsUi, adapter, desk, nullptr);
        // Runs later, when a module is being set up, and stores pointers to this fixture's members
        // in the module's data. That is why the destructor drops the module first.
        configure = [this](PostcardControllerInitializationData& data, Core::EventInitializationData& core) {
            data.Windows = &ui;
            data.Ui = &ui;
            data.MakeRegistrations = [](const Core::EventInitializationData& services,
                                        PostcardController& module) {
                return PostcardGameRegistrations::Make(services, module,
                                                       std::filesystem::path(TALLYRUN_SOURCE_DIR) / "assets");
            };
            data.Settings.ClickSoundId = "click";
            core.Ui = &framework.Ui();
            core.Localization = &framework.Localization();
            core.Themes = &framework.Themes();
            core.ThemesHandle = framework.ThemesHandle();
        };
        // Puts the default resources in place, so a test that needs nothing special can call Begin
        // straight away.
        UseBundle({});
    }
    ~PostcardUi() override {
        // `controller` belongs to the base class and would otherwise be destroyed after `ui`,
        // `framework` and `adapter`, to which it holds pointers. It also goes before the canvas
        // that carries the windows.
        controller.reset();
        Engine::Object::DestroyImmediate(canvas);
    }

    // The resources' bundle with `changes` over the fixture's.
    void UseBundle(const nlohmann::json& changes) {
        nlohmann::json bundle = {{"UseCustomActionSheet", false}, {"PromoPopupType", 1}};
        for (const char* path :
             {"UiSceneSettingsPath", "EventScreenSettingsPath", "ThemesPath", "SoundsPath", "TutorialsPath",
              "RewardsPath", "PostcardsPath", "FinishContentLosePath", "FinishContentWinPath",
              "WinScreenPromoWidgetScriptablePath", "PromoContentPath", "PromoWithGradientContentPath"}) {
            // Each path key has its own name as value, and an asset is put under that name. Other
            // helpers can therefore replace a resource by its key.
            bundle[path] = path;
            assets.Put(PackageOf(2, 12, 1), path);
        }
        // A bare `{}` arrives as a null json, on which update would throw. The update replaces
        // whole top-level keys and does not merge nested objects.
        if (changes.is_object()) {
            bundle.update(changes);
        }
        assets.Put(PackageOf(2, 12, 1), "PostcardEventBundleData.asset", Text(bundle.dump()));
    }
    // The resources' themes: `colours` by key.
    void UseThemes(const nlohmann::json& colours) {
        const nlohmann::json themes = {{"Themes",
                                        {{{"Key", "Light"},
                                          {"IsDefault", true},
                                          {"Setting", {{"Setting", "postcard"}, {"Colors", colours}}}}}}};
        // Reaches the module because UseBundle points the key "ThemesPath" at an asset of the same
        // name; a bundle that changes that path no longer leads here.
        assets.Put(PackageOf(2, 12, 1), "ThemesPath", Text(themes.dump()));
    }
    PostcardController& Begin(std::vector<std::shared_ptr<const Core::Records::MasterConfigEvent>> events = {
                                  TwoCardsConfig()}) {
        PostcardController& module = Start(std::move(events));
        // Done before the UI is bound and frames are stepped, so the first screen already finds
        // the flag. A test that wants the tutorial sets `pastTutorial` to false before calling
        // Begin.
        if (pastTutorial) {
            module.CommonData().SetFlag(PostcardCommonFlags::TutorialShown, false);
        }
        ui.Bind(module);
        Settle();
        // Drops what starting up reported, so the test sees only events from its own steps.
        analytics->Clear();
        return module;
    }
    // The event's texts, by key, over the game's own English ones.
    void UseTexts(const nlohmann::json& texts) {
        auto provider = std::make_shared<Localization::LocalizationTextFileProvider>(
            Localization::Testing::FilesOf({Localization::Testing::JsonFile(
                "en", {{"general", "app"}}, true, false, {Localization::Testing::Lang("en")})}),
            nullptr, nullptr, nullptr);
        // Built from the inside out: the provider is initialized before the controller that reads
        // it, and that controller before the framework's localization takes it.
        provider->Initialize();
        auto app = std::make_shared<Localization::LocalizationControllerBase>(provider);
        app->Initialize();
        framework.Localization().Initialize(app);
        assets.Put(PackageOf(3, 13, 1), "PostcardLocalizationFiles_Full.asset", Text(texts.dump()));
    }
    // Each of `ids` plays five seconds of silence, so a test can ask which of
    // them is playing at a moment it picks.
    static void Hear(std::initializer_list<const char*> ids) {
        std::vector<Sound::SoundModel> sounds;
        for (const char* id : ids) {
            // 5000 samples on one channel at 1000 a second make the five seconds. One Settle steps
            // two, so a sound started just before it is still playing afterwards.
            sounds.push_back({id, 0, {{Engine::AudioClip::Create(id, 5000, 1, 1000)}}});
        }
        Sound::PlaybackController::AddSettings(std::make_shared<Sound::SoundEngineSettingsDynamic>(
            std::move(sounds), std::vector<Sound::MusicPlaylist>{}, 127));
    }
    static int Playing(const std::string& id) { return Sound::PlaybackController::GetPlayingSounds(id); }
    // 40 frames of 0.05 seconds step two seconds of engine time, for opening and closing
    // animations to finish.
    void Settle() { engine.StepFrames(40, 0.05f); }
    // Null when the topmost window is of another type, so check the result before using it.
    template <class T> T* Top() const { return dynamic_cast<T*>(manager->GetTop().get()); }
    template <class T> bool IsOpen() const { return manager->IsOpened(Corvane::Core::TypeKey::Of<T>()); }
    static void Press(Engine::Button* button) { button->onClick().Invoke(); }

    // The module's tutorial was seen: the screen's first visit opens none.
    bool pastTutorial = true;
    Core::EventsController framework;
    std::shared_ptr<Core::Settings::EventCoreSettingsUiScriptable> settingsUi =
        std::make_shared<Core::Settings::EventCoreSettingsUiScriptable>();
    SceneWindows adapter;
    Fakes::FakeSupportDesk desk;
    std::shared_ptr<VaneUI::UiSceneSettings> scene_;
    Engine::GameObject* canvas = nullptr;
    VaneUI::WindowsManager* manager = nullptr;
    SubControllerUi ui;
    int closed = 0;
};

} // namespace Corvane::Tallyrun::Events::Postcard::Tests
