/*
 * Runs the event's services against in-memory fakes and reads the results back through their
 * public calls. One fixture stacks the event's texts on a framework controller and an app with two
 * languages; a second one derives from it and adds themes, sounds and an asset store, so that what
 * the registrar loads by path can be looked up in those same services. The other tests stand alone
 * and mostly write calls down as lines that are compared as a whole, so an extra, missing or
 * reordered call fails. In the fixtures, members that refer to others are declared after them, and
 * that order has to be kept.
 */
#include "PostcardPartsFixtures.h"
#include "core/log/Logging.h"
#include "events/framework/ui/banners/BannerRequestMeta.h"
#include "events/framework/ui/themes/CommonEventThemesController.h"
#include "events/postcard/module/PostcardConstants.h"
#include "events/postcard/services/PostcardCommonSubControllerSounds.h"
#include "events/postcard/services/PostcardEventExt.h"
#include "events/postcard/services/SubControllerExternalAnimations.h"
#include "events/postcard/services/SubControllerLocalization.h"
#include "events/postcard/ui/PostcardEventRegistrations.h"
#include "events/postcard/ui/SubControllerBanner.h"
#include "events/postcard/validation/PostcardBundleValidators.h"
#include "fakes/events/FakePackagesDoor.h"
#include "l10n/ArabicSupport.h"
#include "l10n/L10nTestSupport.h"
#include "l10n/LocalizationTextFileProvider.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Events::Postcard::Tests {
namespace {

using Localization::Testing::JsonFile;
using Localization::Testing::Lang;

// The texts an event's localization package ships.
const Localization::Testing::Items SampleTexts = {
    {"um_postcard_title", "Postcards"},
    {"um_postcard_title_winter", "Winter postcards"},
    {"um_postcard_promo_widget_text", "Collect them all"},
    {"um_postcard_to_event", "Go"},
    {"um_postcard_counter_mask", "{0}{1}{2}"},
    {"um_postcard_counter_k", "K"},
    {"um_postcard_counter_m", "M"},
};

class PostcardTexts : public testing::Test {
protected:
    // The app's controller must be ready before the framework gets it. Its files hold the single
    // key "general", so an event's title can come from nowhere but the event's own texts.
    PostcardTexts() {
        auto provider = std::make_shared<Localization::LocalizationTextFileProvider>(
            Localization::Testing::FilesOf({JsonFile("en", {{"general", "app"}}, true, false, {Lang("en")}),
                                            JsonFile("ar", {{"general", "app"}}, false, true, {Lang("ar")})}),
            nullptr, nullptr, nullptr);
        provider->Initialize();
        app = std::make_shared<Localization::LocalizationControllerBase>(provider);
        app->Initialize();
        framework.Initialize(app);
    }
    // A fresh set with English alone, so events that are added with it share no object.
    static std::shared_ptr<Localization::LocalizationFiles> Files() {
        return Localization::Testing::FilesOf({JsonFile("en", SampleTexts, true, false, {Lang("en")})});
    }
    // The first key is the one a caller asks for, the second the one that is read in its place.
    static std::shared_ptr<PostcardLocalizationKeysSwapDictionary> SwapOf(std::string key,
                                                                          std::string value) {
        return std::make_shared<PostcardLocalizationKeysSwapDictionary>(
            PostcardLocalizationKeysSwapDictionary::Pairs{{std::move(key), std::move(value)}});
    }
    // Kept at hand so that a test can switch the language under the services that were built on
    // it.
    std::shared_ptr<Localization::LocalizationControllerBase> app;
    Core::SubControllerLocalization framework;
    SubControllerLocalization texts{framework};
};

TEST_F(PostcardTexts, ASwapRedirectsEveryTextOfItsEventOnly) {
    // Both events get the same texts and differ in the swap alone, so a swap that leaked to other
    // events would change event 2's title too.
    texts.AddEventLocalizationFull(1, Files(), SwapOf("um_postcard_title", "um_postcard_title_winter"));
    texts.AddEventLocalizationFull(2, Files(), nullptr);
    EXPECT_EQ(texts.GetTitle(1), "Winter postcards");
    EXPECT_EQ(texts.GetPromoTranslations(1).Title, "Winter postcards");
    EXPECT_EQ(texts.GetPromoWidgetTranslations(1).Title, "Winter postcards");
    EXPECT_EQ(texts.GetPromoWidgetTranslations(1).Text, "Collect them all") << "unmapped keys read unchanged";
    EXPECT_EQ(texts.GetTitle(2), "Postcards");
    EXPECT_EQ(texts.GetPromoWidgetTranslations(2).Title, "Postcards");
    // The key "general" exists in the app's files and not in the event's. By default the answer is
    // therefore empty, and the two flags together let the app's text through.
    EXPECT_EQ(texts.GetTranslation(1, "general"), std::nullopt) << "no fallback to the app's texts";
    EXPECT_EQ(texts.GetTranslation(1, "general", true, true), "app");
}

TEST_F(PostcardTexts, TheBannerPartAndTheFullTextsGoAndComeWithTheirEvent) {
    texts.AddEventLocalizationBanner(3, Files());
    EXPECT_EQ(texts.GetTitle(3), "Postcards");
    // The title is gone afterwards and reads as no value, not as an empty text or the key.
    texts.RemoveEventLocalization(3);
    EXPECT_EQ(texts.GetTitle(3), std::nullopt);
}

TEST_F(PostcardTexts, AmountsUseTheEventsCounterTexts) {
    texts.AddEventLocalizationFull(1, Files(), nullptr);
    // 1250 is 1.25 thousand and is shown with one decimal as 1.2, not 1.3. The flag adds the plus
    // sign, and the K and the mask that joins the parts come from the event's own texts.
    EXPECT_EQ(texts.GetAmountLocalized(1, 1250, true), "+1.2K");
    EXPECT_EQ(texts.GetAmountLocalized(1, 2'500'000, false), "2.5M");
    // Below a thousand the number stands without a unit.
    EXPECT_EQ(texts.GetAmountLocalized(1, 999, false), "999");
}

TEST_F(PostcardTexts, TheRightToLeftFixRunsOnlyForArabic) {
    const std::string text = "\u0645\u0631\u062d\u0628\u0627"; // "marhaba"
    EXPECT_FALSE(texts.IsArabic());
    EXPECT_EQ(texts.FixArabicIfNeeded(text), text);
    app->SetLanguage("ar");
    ASSERT_TRUE(texts.IsArabic());
    // Checked before the comparison with Fix: if Fix returned its input, the next line alone would
    // also hold for a service that does nothing.
    EXPECT_NE(texts.FixArabicIfNeeded(text), text);
    EXPECT_EQ(texts.FixArabicIfNeeded(text), Localization::ArabicSupport::Fix(text, false, app->UseHindu()));
}

// The framework's banner door as the menu's banner area reads it.
TEST(PostcardBanners, VisibleBannersSkipThoseWhoseDisappearBannerWasShown) {
    // One plain event, and three that each differ from it in one respect: a flag, a refusal to
    // show a banner, and another date with another view.
    FakePostcardEvent shown(1), gone(2), hidden(3), later(4);
    gone.meta.SetFlag(PostcardEventFlags::BannerDisappearShown);
    hidden.canShowBanner = false;
    // A later start than the 1700000000 of the first event. The banner is still listed: the date
    // is passed on and not used to filter.
    later.meta.StartDate = 1'800'000'000;
    later.bannerView = "postcard_banner_big";
    SubControllerBanner banners([&] {
        return std::vector<const IPostcardEventParts*>{&shown, &gone, &hidden, &later};
    });
    // Called through the framework's interface, which is how the banners are reached from outside
    // the event.
    Core::IEventTypeProviderBanner& door = banners;
    Lines visible;
    for (const auto& banner : door.GetVisibleBanners()) {
        visible.push_back(std::to_string(banner->EventType) + ":" + std::to_string(banner->EventId) + " " +
                          banner->View + " @" + std::to_string(banner->StartDate));
    }
    // The banners keep the order of the events, and each takes its view and start date from its
    // own event.
    EXPECT_EQ(visible, (Lines{"107:1 postcard_banner @1700000000", "107:4 postcard_banner_big @1800000000"}));
}

TEST(PostcardBanners, RequestsGoToTheirListenersWithThePrototypeOfTheirView) {
    SubControllerBanner banners({});
    // Nobody has subscribed yet and the request is lost: the lines heard later hold nothing of id
    // 1.
    banners.RequestShowBanner(1, 5, "nobody listens");
    Lines heard;
    const auto show = banners.BannerRequestShow().Subscribe(
        [&](std::uint32_t type, std::uint32_t id, std::uint32_t date, Core::EventBannerBase* prototype) {
            heard.push_back("show " + std::to_string(type) + " " + std::to_string(id) + " " +
                            std::to_string(date) + (prototype ? " prototype" : " none"));
        });
    const auto hide = banners.BannerRequestHide().Subscribe([&](std::uint32_t type, std::uint32_t id) {
        heard.push_back("hide " + std::to_string(type) + " " + std::to_string(id));
    });
    banners.RequestShowBanner(8, 9, "postcard_banner");
    // From here on a request looks up its view first and then tells its listeners. The lookup
    // returns null, so the listener still reports none; the extra line proves that it was asked,
    // and with which view.
    banners.UsePrototypes([&](const std::string& view) -> Core::EventBannerBase* {
        heard.push_back("prototype of " + view);
        return nullptr;
    });
    banners.RequestShowBanner(8, 9, "postcard_banner");
    banners.RequestHideBanner(8);
    // The requests name just an id and a date; the 107 in front is added by the controller.
    EXPECT_EQ(heard, (Lines{"show 107 8 9 none", "prototype of postcard_banner", "show 107 8 9 none",
                            "hide 107 8"}));
    EXPECT_TRUE(banners.GetVisibleBanners().empty());
}

// Writes down what reaches the framework's sound door. Registered and Voiced are kept apart so
// that a sound registered without a clip can be told from one that can be heard.
class RecordingSounds final : public Core::IEventSounds {
public:
    void AddSettings(std::shared_ptr<const Sound::ISoundEngineSettings> settings) override {
        for (const auto& model : settings->SoundsModels()) {
            Registered.push_back(model.Id);
            if (!model.AudioClipModels.empty()) {
                Voiced.push_back(model.Id);
            }
        }
    }
    // Clears everything whichever settings are passed, which is enough as long as a test registers
    // sounds for one event at a time.
    void RemoveSettings(const std::shared_ptr<const Sound::ISoundEngineSettings>&) override {
        Registered.clear();
        Voiced.clear();
    }
    void PlaySound(const std::string& id) override { Played.push_back(id); }
    Lines Played;
    Lines Registered; // the ids of the sets in use
    Lines Voiced;     // those of them with a clip to play
};

TEST(PostcardSounds, TheWinSoundCarriesTheEventsMarker) {
    auto sounds = std::make_shared<RecordingSounds>();
    PostcardCommonSubControllerSounds controller(sounds);
    // A sound can be given as a placement or as a plain id. Both end up as the id with the event's
    // number behind it, so 1234 turns event_postcard_win into event_postcard_win_1234.
    controller.PlaySound(1234, PostcardCommonSoundPlacement::event_postcard_win);
    controller.PlaySound(7, "event_postcard_step");
    EXPECT_EQ(sounds->Played, (Lines{"event_postcard_win_1234", "event_postcard_step_7"}));
}

TEST(PostcardExternalAnimations, TheControllersHearOfTheResourcesPackage) {
    auto recorder = std::make_shared<RecordingAnimations>();
    SubControllerExternalAnimations animations({recorder});
    Events::Testing::FakePackagesDoor door;
    FakePostcardEvent ev(5);
    // The resources package that an update replaces. Its 40 and 111 differ from the 41 and 222
    // used below, so the log shows which of the two was reported.
    const auto old = PackageOf(2, 40, 111);
    animations.Initialize(door);
    // Leaves no line in the log: "initialize" is followed directly by the validation made once a
    // package is there.
    animations.SetResourcePackageValidated(ev.meta); // no resources package in use
    // Two packages are in use, and it is the one of type 2 that gets reported; the 30 of type 1
    // never shows up in the log.
    ev.meta.PackagesData->Current = {PackageOf(1, 30), PackageOf(2, 41, 222)};
    animations.SetResourcePackageValidated(ev.meta);
    animations.CheckPackageRemovedByUpdate(ev.meta, &old);
    animations.CheckPackageRemovedByUpdate(ev.meta, nullptr);
    animations.CheckPackageRemovedByValidate(ev.meta);
    animations.CheckTermination(ev.meta);
    EXPECT_EQ(recorder->Log, (Lines{"initialize", "validated 5 41 222", "utilized 5 40 111",
                                    "utilized 5 41 222", "utilized 5 41 222"}));

    // Built without any controllers. The calls below must still be allowed, so callers need not
    // ask IsEmpty first.
    SubControllerExternalAnimations none;
    EXPECT_TRUE(none.IsEmpty());
    none.Initialize(door);
    none.CheckTermination(ev.meta); // the game gives none: nothing happens
}

TEST(PostcardPictures, GarbageIsNoTextureAndIsLogged) {
    Lines logged;
    // Keeps exceptions alone, so messages of other kinds don't disturb the count.
    Log::SetSink([&](Log::LogType type, const std::string& text) {
        if (type == Log::LogType::Exception) {
            logged.push_back(text);
        }
    });
    const std::vector<std::uint8_t> garbage = {1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(PostcardEventExt::ToTexturePvr(garbage, Engine::FilterMode::Point), nullptr);
    EXPECT_EQ(PostcardEventExt::ToSprite(garbage, true, 100), nullptr);
    EXPECT_EQ(PostcardEventExt::ToTexture(garbage), nullptr);
    // The sink refers to the local list, so it is taken off before the ASSERT below can leave the
    // test and end that list's life.
    Log::SetSink({});
    // All three conversions return null, but two exceptions are logged, the first of them by
    // ToTexturePvr.
    ASSERT_EQ(logged.size(), 2U);
    EXPECT_TRUE(logged[0].starts_with("[LiveOpsUtils] ToTexturePvr")) << logged[0];
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Postcard::Tests

namespace Corvane::Tallyrun::Events::Postcard::Tests {
namespace {

// The registrar's registrations land in the framework's services, read from
// the assets of the event's packages in use.
class PostcardRegistrations : public PostcardTexts {
protected:
    // The base fixture has set up the texts by now. The assets differ on purpose: "Soon" against
    // "Postcards" for the title, red against green for the background, so a check can tell which
    // package an answer came from.
    PostcardRegistrations() {
        themes.Initialize();
        themeFront.Initialize(themes);
        assets.Put(BannerPackage, "banner_texts.asset",
                   Text(Localization::Testing::JsonOf({{"um_postcard_title", "Soon"}})));
        assets.Put(BannerPackage, "banner_themes.asset", Text(ThemesOf("#FF0000")));
        assets.Put(ResourcesPackage, "themes.asset", Text(ThemesOf("#00FF00")));
        // Clips named as in the game's own sound sets, under its assets.
        assets.Put(ResourcesPackage, "sounds.asset", Text(R"({"Priority": 3, "Sounds": [
                       {"Id": "event_postcard_win", "Clips": [{"File": "sounds/win.wav"}]},
                       {"Id": "tap", "MaxCountSameTime": 2, "Clips": [{"File": "sounds/match.wav"}]}]})"));
        // Stored under a fixed name, because the full texts are registered without a path, unlike
        // the banner's texts, the themes and the sounds.
        assets.Put(LocalizationPackage, LocalizationFilesAsset,
                   Text(Localization::Testing::JsonOf(SampleTexts)));
    }
    // The first literal stops inside the value of "bg" and the last one closes it, so the colour
    // lands between the quotes.
    static std::string ThemesOf(const std::string& color) {
        return R"({"Themes": [{"Key": "Light", "IsDefault": true, "Setting": {"Setting": "um_postcard", "Colors": {"bg": ")" +
               color + R"("}}}]})";
    }
    // Asks for the colour of one part of event 5, or without a part for that of the event as a
    // whole. The two are separate entries, so one can be there without the other.
    std::optional<Engine::Color> Background(std::optional<std::uint32_t> part) const {
        return part ? themeFront.GetColor(5, *part, "bg", false, false)
                    : themeFront.GetColor(5, "bg", false, false);
    }

    // The second number is ten plus the type, as in the lookup given to the registrations below.
    // If the two disagreed, the assets would lie under packages that are never asked for.
    const MasterConfigEventPackage BannerPackage = PackageOf(1, 11);
    const MasterConfigEventPackage ResourcesPackage = PackageOf(2, 12);
    const MasterConfigEventPackage LocalizationPackage = PackageOf(3, 13);
    FakePackageAssets assets;
    Core::SubControllerThemes themes;
    Core::CommonEventThemesController themeFront{Constants::EventTypeId};
    std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
    PostcardCommonSubControllerSounds soundsFront{sounds};
    Lines sceneSettingsAsked;
    // Declared last because it is given references to the members above. Its lookup knows event 5
    // alone; for type 2 it returns PackageOf(2, 12), the same as ResourcesPackage.
    PostcardEventRegistrations registrations{
        {texts, themeFront, soundsFront, assets,
         [](std::uint32_t eventId,
            Core::Records::EventPackageType type) -> std::optional<MasterConfigEventPackage> {
             if (eventId != 5) {
                 return std::nullopt;
             }
             return PackageOf(static_cast<std::uint32_t>(type), 10 + static_cast<std::uint32_t>(type));
         },
         nullptr,
         [this](const std::string& path) -> std::shared_ptr<VaneUI::UiSceneSettingsBase> {
             sceneSettingsAsked.push_back(path);
             return nullptr;
         },
         std::filesystem::path(TALLYRUN_SOURCE_DIR) / "assets"}};
};

TEST_F(PostcardRegistrations, TextsThemesAndSoundsComeAndGoWithTheirEvent) {
    registrations.AddEventLocalizationBanner(5, "banner_texts.asset");
    // Part 0 gets its colour from the banner package, so red shows up before the event's resources
    // are registered.
    registrations.AddThemeProvider(5, 0u, "banner_themes.asset");
    EXPECT_EQ(texts.GetTitle(5), "Soon");
    EXPECT_EQ(Background(0u), (Engine::Color{1, 0, 0, 1}));

    registrations.AddThemeProvider(5, std::nullopt, "themes.asset");
    registrations.AddSoundSettings(5, "sounds.asset");
    registrations.AddSceneSettings(5, "scene.asset");
    // The banner's texts are still registered here. The title has to come from the full ones,
    // since the banner's asset has no winter title for the swap to find.
    registrations.AddEventLocalizationFull(5, SwapOf("um_postcard_title", "um_postcard_title_winter"));
    EXPECT_EQ(Background(std::nullopt), (Engine::Color{0, 1, 0, 1}));
    // The ids carry the same _5 that PlaySound appends, so a sound played for the event finds its
    // entry.
    EXPECT_EQ(sounds->Registered, (Lines{"event_postcard_win_5", "tap_5"}));
    EXPECT_EQ(sounds->Voiced, sounds->Registered) << "each with its clip";
    EXPECT_EQ(sceneSettingsAsked, (Lines{"scene.asset"})) << "no windows here: nothing to register with";
    EXPECT_EQ(texts.GetTitle(5), "Winter postcards") << "the full texts, through the swap";

    // One call for each kind is enough: it takes away the banner's and the full texts together,
    // and the themes call both the part's and the event's colours.
    registrations.RemoveEventLocalization(5);
    registrations.RemoveThemeProviders(5);
    registrations.RemoveSoundSettings(5);
    registrations.RemoveSceneSettings(5);
    EXPECT_EQ(texts.GetTitle(5), std::nullopt);
    EXPECT_EQ(Background(0u), std::nullopt);
    EXPECT_EQ(Background(std::nullopt), std::nullopt);
    EXPECT_TRUE(sounds->Registered.empty());
}

// The events' packages are built from flat {"key": "text"} objects; the
// texts' own list form reads alike.
TEST_F(PostcardRegistrations, BannerTextsReadInEitherForm) {
    // The number under "count" is not a text. It must not keep the title beside it from being
    // read.
    assets.Put(BannerPackage, "flat_texts.asset", Text(R"({"um_postcard_title": "Postcards", "count": 3})"));
    registrations.AddEventLocalizationBanner(5, "flat_texts.asset");
    EXPECT_EQ(texts.GetTitle(5), "Postcards");
    // Removed first, so that the second title can't be an answer left over from the flat form.
    registrations.RemoveEventLocalization(5);
    registrations.AddEventLocalizationBanner(5, "banner_texts.asset");
    EXPECT_EQ(texts.GetTitle(5), "Soon");
}

TEST_F(PostcardRegistrations, AnAssetThatCannotBeReadRegistersNothing) {
    registrations.AddThemeProvider(5, std::nullopt, "missing.asset");
    registrations.AddSoundSettings(5, "missing.asset");
    // The asset exists, but in event 5's package. For event 6 the lookup returns no package, so
    // the path is never resolved.
    registrations.AddEventLocalizationBanner(6, "banner_texts.asset"); // an event without packages
    // Takes the place of the good asset from the constructor. It is valid JSON of the wrong shape,
    // a list instead of an object, so this is a different failure from a missing asset.
    assets.Put(ResourcesPackage, "sounds.asset", Text("[1, 2]"));
    registrations.AddSoundSettings(5, "sounds.asset");
    EXPECT_EQ(Background(std::nullopt), std::nullopt);
    EXPECT_TRUE(sounds->Registered.empty());
    EXPECT_EQ(texts.GetTitle(6), std::nullopt);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Postcard::Tests
