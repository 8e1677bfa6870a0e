// The holiday's popups at the start screen and its banners, on the
// installed fixture with
// the module's screens over a windows manager that opens the framework's
// common popups as real windows and keeps what each was handed.
#include "HolidayRunFixture.h"
#include "core/log/Logging.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/api/EventActionSheetData.h"
#include "events/framework/api/IEventBannerHolder.h"
#include "events/framework/links/EventDeeplink.h"
#include "events/framework/paths/PackagesUtils.h"
#include "events/framework/paths/PathFilesUtils.h"
#include "events/framework/records/EventsCoreSerializer.h"
#include "events/framework/records/MasterConfig.h"
#include "events/framework/ui/popups/CommonAvatarBadge.h"
#include "events/framework/ui/popups/CommonAvatarPromotionPopupVc.h"
#include "events/framework/ui/popups/CommonAvatarRewardPopupVc.h"
#include "events/framework/ui/popups/CommonFinishPopupVc.h"
#include "events/framework/ui/popups/CommonPromoPopupVc.h"
#include "events/framework/ui/popups/CommonPromoPopupWithGradientVc.h"
#include "events/framework/ui/popups/CommonTutorialPopupVc.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/widgets/AwardLookSprites.h"
#include "events/framework/ui/widgets/CommonEventsSpinner.h"
#include "events/framework/ui/widgets/CommonEventsThemedLists.h"
#include "events/holiday/ui/EventPreparationBanner.h"
#include "events/holiday/ui/HolidayScreens.h"
#include "events/holiday/ui/HolidayTemplates.h"
#include "events/holiday/ui/field/EventPreparationItem.h"
#include "events/holiday/ui/field/EventPreparationItemsContainer.h"
#include "events/holiday/ui/popups/EventPreparationAwardsPopupContent.h"
#include "events/holiday/ui/popups/EventPreparationPromoContent.h"
#include "events/holiday/ui/popups/EventPreparationPromoWithGradientBackground.h"
#include "events/holiday/ui/popups/EventPreparationPromoWithGradientContent.h"
#include "events/holiday/ui/popups/EventPreparationTutorialSliderPageWithAppIcon.h"
#include "events/holiday/ui/screen/ButtonWithThemedSelectionStates.h"
#include "events/holiday/ui/screen/EventPreparationGiftBoxAnimation.h"
#include "events/holiday/ui/screen/EventPreparationScreenAnimation.h"
#include "events/holiday/ui/screen/EventPreparationScreenAppearAnimation.h"
#include "events/holiday/ui/screen/EventPreparationScreenBottomContent.h"
#include "events/holiday/ui/screen/EventPreparationScreenController.h"
#include "events/holiday/ui/screen/EventPreparationScreenStrategy.h"
#include "events/holiday/ui/screen/EventPreparationScreenTemplates.h"
#include "events/holiday/ui/screen/EventPreparationScreenView.h"
#include "events/holiday/ui/screen/EventPreparationTutorialHand.h"
#include "events/holiday/ui/steps/EventPreparationStepItem.h"
#include "events/holiday/ui/steps/EventPreparationStepsPanel.h"
#include "events/holiday/ui/widget/EventPreparationBaseWidgetController.h"
#include "events/holiday/ui/widget/EventPreparationWidgetContent.h"
#include "events/holiday/ui/widget/EventPreparationWidgetContentData.h"
#include "events/holiday/ui/widget/EventPreparationWidgetProgressBar.h"
#include "events/holiday/ui/widget/HolidayWidgetTemplates.h"
#include "events/holiday/ui/widget/PreparationEventFeatureWinScreenWidgets.h"
#include "fakes/FakeWindowsManager.h"
#include "l10n/L10nTestSupport.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/LocalizationTextFileProvider.h"
#include "session/api/GameType.h"
#include "ui/elements/UIGradient.h"
#include "ui/windows/widgets/VaneAbstractWidgetContent.h"
#include "ui/windows/widgets/VaneBaseWidgetController.h"
#include "ui/windows/widgets/VanePromoWidgetContent.h"
#include "ui/windows/widgets/VaneWidgetButton.h"
#include "ui/windows/widgets/WidgetTemplates.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using Testing::HolidayRun;
using Testing::State;
namespace E = Core;

// Opening a popup here has two halves: its settings go to a Capture, which files them in the
// vector for their type, and a bare window component of the asked type goes on the _open stack,
// whose back is the top. Nobody presses anything in these windows, so a test calls the kept
// handlers, such as OnClosed or OnPlayPressed, by hand. Opening adds to the vectors and closing
// leaves them alone, so counts run on over restarts until a test clears them.
class PopupWindows final : public Fakes::FakeWindowsManager {
public:
    // Each entry is a copy of the settings, so its handlers can still be called after the window
    // has been closed. A reference into one of these vectors lasts only until the next popup of
    // the same type is added.
    std::vector<E::CommonPromoPopupSettings> Promos;
    std::vector<E::CommonPromoPopupWithGradientSettings> GradientPromos;
    std::vector<E::CommonFinishPopupSettings> Finishes;
    std::vector<EventPreparationScreenSettings> Screens;
    std::vector<E::CommonAvatarRewardPopupSettings> AvatarRewards;
    std::vector<E::CommonAvatarPromotionPopupSettings> AvatarPromotions;
    std::vector<E::CommonTutorialPopupSettings> Tutorials;
    // The avatar promotion popup fails to open, as a missing template would.
    bool RefuseAvatarPromotions = false;

    // A window of T on top, as another module would open it.
    template <typename T> void Put() { _open.push_back(Make(Corvane::Core::TypeKey::Of<T>())); }
    // Counts the windows still on the stack, unlike the vectors above, which count what was opened
    // in all.
    std::size_t OpenCount() const { return _open.size(); }

    VaneUI::WindowControllerPtr
    OpenWithArgument(const Corvane::Core::TypeKey& type,
                     const std::function<void(VaneUI::IWindowController&)>& handOver,
                     std::shared_ptr<VaneUI::IWindowTransition>, bool) override {
        // The refusal comes before the hand-over, so a refused promotion leaves no entry in
        // AvatarPromotions and its open handler does not run. The caller sees just the null
        // window.
        if (RefuseAvatarPromotions && type == Corvane::Core::TypeKey::Of<E::CommonAvatarPromotionPopupVc>()) {
            return nullptr;
        }
        // The settings are handed over before the window exists, so an OnOpen handler that asks
        // for the top window still gets the one underneath. If Make does not know the type, the
        // settings have been offered already, but nothing is put on the stack and the caller gets
        // null.
        Capture capture(*this);
        handOver(capture);
        VaneUI::WindowControllerPtr made = Make(type);
        if (made) {
            _open.push_back(made);
        }
        return made;
    }
    VaneUI::WindowControllerPtr GetTop() const override { return _open.empty() ? nullptr : _open.back(); }
    // Looks through the whole stack and not just at its top, and a window of a derived type counts
    // as well.
    bool IsOpened(const Corvane::Core::TypeKey& type) const override {
        return std::ranges::any_of(_open, [&](const auto& c) { return type.IsInstanceOfType(c.get()); });
    }
    // Removes the windows of the type at any depth and tells whether there was one. The call is
    // written to Calls even when nothing matched, so a test that counts Close lines counts
    // requests, not windows that really closed.
    bool Close(const Corvane::Core::TypeKey& type, bool) override {
        Calls.push_back("Close " + type.ShortName());
        return std::erase_if(_open, [&](const auto& c) { return type.IsInstanceOfType(c.get()); }) > 0;
    }

private:
    // Keeps the settings a popup is opened with, and runs its open handler
    // as the popup does.
    class Capture final : public Fakes::FakeWindowController,
                          public VaneUI::IOpen<E::CommonPromoPopupSettings>,
                          public VaneUI::IOpen<E::CommonPromoPopupWithGradientSettings>,
                          public VaneUI::IOpen<E::CommonFinishPopupSettings>,
                          public VaneUI::IOpen<EventPreparationScreenSettings>,
                          public VaneUI::IOpen<E::CommonAvatarRewardPopupSettings>,
                          public VaneUI::IOpen<E::CommonAvatarPromotionPopupSettings>,
                          public VaneUI::IOpen<E::CommonTutorialPopupSettings> {
    public:
        // Lives only for the duration of one OpenWithArgument call, so a plain pointer back to the
        // manager is enough.
        explicit Capture(PopupWindows& windows) : FakeWindowController("capture"), _windows(&windows) {}
        void Open(const E::CommonPromoPopupSettings& s) override { Keep(_windows->Promos, s); }
        void Open(const E::CommonPromoPopupWithGradientSettings& s) override {
            Keep(_windows->GradientPromos, s);
        }
        void Open(const E::CommonFinishPopupSettings& s) override { Keep(_windows->Finishes, s); }
        // The event screen and the two avatar popups are only filed. The promo, gradient promo,
        // finish and tutorial popups go through Keep, which also runs their open handler.
        void Open(const EventPreparationScreenSettings& s) override { _windows->Screens.push_back(s); }
        void Open(const E::CommonAvatarRewardPopupSettings& s) override {
            _windows->AvatarRewards.push_back(s);
        }
        void Open(const E::CommonAvatarPromotionPopupSettings& s) override {
            _windows->AvatarPromotions.push_back(s);
        }
        void Open(const E::CommonTutorialPopupSettings& s) override { Keep(_windows->Tutorials, s); }

    private:
        // The settings are stored before OnOpen runs, so a handler that looks at the vectors
        // already finds its own popup there. The handler is called on the argument and not on the
        // stored copy: if it opened another popup of the same type, the vector could grow and move
        // its elements.
        template <typename S> static void Keep(std::vector<S>& kept, const S& s) {
            kept.push_back(s);
            if (s.OnOpen) {
                s.OnOpen();
            }
        }
        PopupWindows* _windows;
    };

    // The empty deleter keeps the shared pointer from deleting a component that belongs to its
    // game object. It also means that Close merely forgets a window: the object stays in the
    // scene.
    template <typename T> static VaneUI::WindowControllerPtr Component() {
        // The scene owns the window; the pointer only names it.
        return std::shared_ptr<T>(Engine::GameObject::Create("Window")->AddComponent<T>(), [](T*) {});
    }
    // Matches the exact type and gives null for one it does not list, which OpenWithArgument
    // passes on as a failed open. Another popup type needs a branch here, plus an IOpen base and
    // an Open in Capture if its settings are to be kept. Put pushes whatever this returns, so it
    // is meant for listed types.
    static VaneUI::WindowControllerPtr Make(const Corvane::Core::TypeKey& type) {
        if (type == Corvane::Core::TypeKey::Of<E::CommonPromoPopupVc>()) {
            return Component<E::CommonPromoPopupVc>();
        }
        if (type == Corvane::Core::TypeKey::Of<E::CommonPromoPopupWithGradientVc>()) {
            return Component<E::CommonPromoPopupWithGradientVc>();
        }
        if (type == Corvane::Core::TypeKey::Of<E::CommonFinishPopupVc>()) {
            return Component<E::CommonFinishPopupVc>();
        }
        if (type == Corvane::Core::TypeKey::Of<E::CommonTutorialPopupVc>()) {
            return Component<E::CommonTutorialPopupVc>();
        }
        if (type == Corvane::Core::TypeKey::Of<EventPreparationScreenController>()) {
            return Component<EventPreparationScreenController>();
        }
        if (type == Corvane::Core::TypeKey::Of<E::CommonAvatarRewardPopupVc>()) {
            return Component<E::CommonAvatarRewardPopupVc>();
        }
        if (type == Corvane::Core::TypeKey::Of<E::CommonAvatarPromotionPopupVc>()) {
            return Component<E::CommonAvatarPromotionPopupVc>();
        }
        return nullptr;
    }

    std::vector<VaneUI::WindowControllerPtr> _open;
};

// Puts the module's own HolidayScreens over the run, with PopupWindows as the windows manager. The
// usual order is InstallWith, then Start, then Pass for one look of the start screen at what it
// should show. Start builds a new module with new screens, while the windows object and its
// vectors last for the whole test.
class HolidayScreensRun : public HolidayRun {
protected:
    HolidayScreensRun() {
        // Runs at each Start. The two options are functions that read the members when they are
        // called, so a test can set tablet, or swap windows for null, without building the screens
        // again.
        makeScreens = [this](EventPreparationController& made) -> std::unique_ptr<IHolidayScreens> {
            auto holidayScreens = std::make_unique<HolidayScreens>(
                made, HolidayScreens::Options{[this] { return windows; }, [this] { return tablet; }});
            // The module owns the screens and this pointer only watches them. It changes with each
            // Start and must not be used after Stop.
            screens = holidayScreens.get();
            return holidayScreens;
        };
    }
    ~HolidayScreensRun() override {
        // The module is stopped while the windows manager still exists, because the screens reach
        // it through a raw pointer. The base destructor calls Stop again, which then has nothing
        // left to drop.
        Stop();
        Engine::Object::DestroyImmediate(windowsObject);
    }

    // The fixture made showable (a banner view, the sets the popups add)
    // with the Resources package's promo type and the config's awards given;
    // `edit` then changes the copy further.
    void InstallWith(int promoType, const nlohmann::json& configAwards = nullptr,
                     const nlohmann::json& configAvatars = nullptr,
                     const std::function<void(const std::filesystem::path&)>& edit = {},
                     const std::string& source = Fixture, const std::vector<std::string>& more = {}) {
        // All changes are made on the copy before the installer sees it. The caller's edit runs
        // last, so a file it writes replaces a placeholder made here: a test that writes its own
        // EventPreparation_ThemesProvider.json gets that one and not the empty object.
        Install(EditedFixture(
                    [&](const std::filesystem::path& copy) {
                        const std::filesystem::path banner = copy / "banner";
                        const std::filesystem::path resources = copy / "resources";
                        // The banner data is replaced as a whole, so no path of the fixture's own
                        // survives in it. The Resources data below is only amended and keeps its
                        // other fields.
                        Rewrite(banner / "EventPreparationBannerData.json", [](nlohmann::json& data) {
                            data = {{"BannerPhonePath", BannerView},
                                    {"LocalizationTextFilesPath", "EventPreparation_LocalizationFiles"},
                                    {"ThemesProviderPath", "EventPreparation_ThemesProvider"},
                                    {"SoundEngineSettingsPath",
                                     "EventPreparation_SoundEngineSettingsScriptable"}};
                        });
                        Rewrite(resources / "EventPreparationData.json", [&](nlohmann::json& data) {
                            data["promoPopupType"] = promoType;
                            data["PromoContentPath"] = "PromoContent";
                        });
                        // The objects named by the data above have to exist in the package. They
                        // are written as empty objects over whatever the fixture had, so without a
                        // further edit the theme sets hold no colours; the test of the gradient
                        // promo without its theme colours depends on that.
                        for (const auto& folder : {banner, resources}) {
                            for (const char* name : {"EventPreparation_ThemesProvider.json",
                                                     "EventPreparation_SoundEngineSettingsScriptable.json",
                                                     "PromoContent.json"}) {
                                std::ofstream(folder / name) << "{}";
                            }
                        }
                        // A null value leaves the fixture's awards as they are. An empty array is
                        // not null, so it would replace them with no awards at all.
                        if (!configAwards.is_null()) {
                            Rewrite(copy / "event.json",
                                    [&](nlohmann::json& event) { event["Awards"] = configAwards; });
                        }
                        if (!configAvatars.is_null()) {
                            Rewrite(copy / "event.json",
                                    [&](nlohmann::json& event) { event["Avatars"] = configAvatars; });
                        }
                        if (edit) {
                            edit(copy);
                        }
                    },
                    source),
                more);
        // The banner data names this view, and a banner whose template nobody registered is
        // withheld. A bare object is enough for the popup tests, which never look inside the
        // banner.
        Engine::TemplateRegistry::Register(BannerView, [](Engine::Transform* parent) {
            return Engine::GameObject::Create("Banner", parent);
        });
    }
    // A second event beside the installed one, showable as InstallWith
    // makes it: the install's cached config holds one event, so the first's
    // is put back before it.
    void InstallSecond(std::uint32_t id, int promoType, const std::string& source) {
        // Throws instead of asserting, because a fatal gtest assertion needs a function that
        // returns void and this one returns the config.
        const auto config = [] {
            const auto bytes =
                Core::PathFilesUtils::TryGetFileBytesDownloadable(Core::PackagesUtils::MasterConfigFile);
            if (!bytes) {
                throw std::runtime_error("no cached master config");
            }
            auto read =
                Core::Records::EventsCoreSerializer().TryDeserialize<Core::Records::MasterConfig>(*bytes);
            if (!read) {
                throw std::runtime_error("the cached master config does not read");
            }
            return *read;
        };
        // Read before the second install, which writes the cached config anew with its own event
        // only.
        const Core::Records::MasterConfig first = config();
        InstallWith(promoType, nullptr, nullptr, {}, source, {"--id", std::to_string(id)});
        Core::Records::MasterConfig both = config();
        // The first event goes in front, so the list reads 9001, then 9002. The order matters: a
        // pass offers popups of one kind in list order.
        both.Content.insert(both.Content.begin(), first.Content.begin(), first.Content.end());
        const auto bytes = Core::Records::EventsCoreSerializer().TrySerialize(both);
        // A fatal assertion leaves only this helper. The failure is recorded, but the calling test
        // carries on with the config that holds the second event alone.
        ASSERT_TRUE(bytes && Core::PathFilesUtils::TrySaveFileDownloadable(
                                 Core::PackagesUtils::MasterConfigFile, *bytes));
    }
    // The file must exist and hold valid JSON, or the parse throws and the test fails there. The
    // reader is closed before the same path is opened for writing, and the temporary writer closes
    // at the end of its statement, so the whole text is on disk when this returns.
    static void Rewrite(const std::filesystem::path& path, const std::function<void(nlohmann::json&)>& edit) {
        std::ifstream in(path);
        nlohmann::json json = nlohmann::json::parse(in);
        in.close();
        edit(json);
        std::ofstream(path) << json.dump();
    }
    // Looks the event up at each call, since a restart replaces the module and a finished event
    // leaves the processor. A missing event throws, so a test that expects the event to be gone
    // asks the processor directly.
    PreparationEvent& Event(std::uint32_t id = 9001) {
        PreparationEvent* event = holiday->Processor() ? holiday->Processor()->GetEvent(id) : nullptr;
        if (!event) {
            throw std::runtime_error("event " + std::to_string(id) + " is not running");
        }
        return *event;
    }
    // One pass of the start screen. The result says whether a popup opened, not whether the pass
    // did anything: a pass can end an event and still give false.
    bool Pass() { return screens->ProviderUi().TryShowPopup(nullptr); }
    // Seven matches of one point finish both stages of the score-points fixture: the first at
    // match 3, the second at match 7. It does nothing for an event that plays its own levels.
    void Win() {
        const auto points = holiday->GetFeature<Core::IEventTypeFeatureScorePoints>();
        for (int match = 0; match < 7; ++match) {
            points->LevelScorePointsAchieved("default", 0, 0, 1, {});
        }
    }

    static constexpr const char* BannerView = "EventPreparation/BannerPhone";

    // Made as the derived part is built, when the base already holds a running engine host. The
    // destructor removes it before that host goes.
    Engine::GameObject* windowsObject = Engine::GameObject::Create("Windows");
    PopupWindows* windows = windowsObject->AddComponent<PopupWindows>();
    HolidayScreens* screens = nullptr;
    // Read when the screens ask, so it may be set at any time before the call that depends on it.
    bool tablet = false;
};

// The type is the promoPopupType written into the Resources data, and the flags are what it must
// lead to: the plain form, the gradient form, and a close cross on it. Type 2, for instance, is
// the plain popup with a cross, and type 0 has neither form, so no promo opens at all.
struct PromoCase {
    int type;
    bool plain, gradient, cross;
};

class HolidayPromoTypes : public HolidayScreensRun, public testing::WithParamInterface<PromoCase> {};

TEST_P(HolidayPromoTypes, EachTypeOpensItsFormOnceWithTheHolidayScreenAndTimerKeys) {
    const PromoCase& c = GetParam();
    InstallWith(c.type);
    Start();
    // The first pass opens the promo or nothing. The two counts below make sure that the form is
    // the right one and that the other form did not open beside it.
    EXPECT_EQ(Pass(), c.plain || c.gradient);
    ASSERT_EQ(windows->Promos.size(), c.plain ? 1U : 0U);
    ASSERT_EQ(windows->GradientPromos.size(), c.gradient ? 1U : 0U);
    EXPECT_FALSE(screens->ProviderUi().TryShowPopupOnWinScreen(nullptr));
    if (c.plain) {
        const auto& s = windows->Promos[0];
        EXPECT_EQ(s.ScreenId, "g_promo_popup");
        EXPECT_EQ(s.OpenPlacement, "g_startscreen");
        EXPECT_EQ(s.EventType, 101U);
        EXPECT_EQ(s.AnalyticsEventMeta.EventId, 9001U);
        EXPECT_EQ((std::vector<std::string>{s.LocDKey, s.LocHKey, s.LocMKey, s.LocSKey}),
                  (std::vector<std::string>{"um_holiday_timer_d", "um_holiday_timer_h", "um_holiday_timer_m",
                                            "um_holiday_timer_s"}));
        EXPECT_EQ(s.FinishDateTime,
                  Core::Records::DateTimeExt::FromUnixTimestamp(Event().FinishStrategy().FinishTime()));
        EXPECT_EQ(s.NeedCloseButton, c.cross);
        // The promo's play button enters the onboarding at step 1.3. Other ways in have their own
        // steps: a tap on the banner gives 1.1 and a click on a win screen card gives 1.2.
        s.OnPlayPressed();
        EXPECT_EQ(Sent("lo_onboarding", "step"), (std::vector<std::string>{"1.3"}));
    }
    if (c.gradient) {
        EXPECT_EQ(windows->GradientPromos[0].ScreenId, "g_promo_popup");
        EXPECT_EQ(windows->GradientPromos[0].OpenPlacement, "g_startscreen");
        EXPECT_EQ(windows->GradientPromos[0].NeedCloseButton, c.cross);
    }
    EXPECT_EQ(Event().Data().IsPromoPopupShown(), c.plain || c.gradient);

    // Saved as it opened: a later start shows no second promo.
    Start();
    EXPECT_EQ(Event().Data().IsPromoPopupShown(), c.plain || c.gradient) << "saved on open";
    EXPECT_FALSE(Pass());
    // The vectors outlive the restart, so the sum still counts the first run's promo. One means
    // that the second start added none; for type 0 it stays at zero.
    EXPECT_EQ(windows->Promos.size() + windows->GradientPromos.size(), c.plain || c.gradient ? 1U : 0U);
}

INSTANTIATE_TEST_SUITE_P(Holiday, HolidayPromoTypes,
                         testing::Values(PromoCase{0, false, false, false}, PromoCase{1, true, false, false},
                                         PromoCase{2, true, false, true}, PromoCase{3, false, true, true},
                                         PromoCase{4, false, true, false}),
                         [](const testing::TestParamInfo<PromoCase>& param) {
                             // The type numbers are distinct, which gtest needs of the names in a
                             // suite.
                             return "Type" + std::to_string(param.param.type);
                         });

// Two events: one popup per pass, promos before finishes, each kind in
// list order. 9001 counts matches; 9002 plays its own levels, so the
// matches that win 9001 leave it Active with its promo pending.
TEST_F(HolidayScreensRun, APassOpensTheFirstPromoAndAPromoComesBeforeAnotherEventsFinish) {
    // Both installs come before the one Start, so the module reads a config with two running
    // events, each with a plain promo to show.
    InstallWith(1);
    InstallSecond(9002, 1, TALLYRUN_TEST_DATA "/events/holiday/levels");
    Start();
    ASSERT_EQ(Event(9002).SavedState(), State::Active);
    const auto promoOf = [&](std::size_t index) {
        return windows->Promos.at(index).AnalyticsEventMeta.EventId;
    };
    // The three passes in order: 9001's promo; then, although 9001 has been won in between and has
    // a finish to show, 9002's promo; and only then 9001's finish popup. A single pass that opened
    // two popups would break the counts after each step.
    ASSERT_TRUE(Pass());
    ASSERT_EQ(windows->Promos.size(), 1U) << "only the first of two qualifying events";
    EXPECT_EQ(promoOf(0), 9001U);

    Win();
    ASSERT_EQ(Event().SavedState(), State::Completed);
    ASSERT_EQ(Event(9002).SavedState(), State::Active);
    ASSERT_TRUE(Pass());
    ASSERT_EQ(windows->Promos.size(), 2U) << "the other event's promo before the first's finish";
    EXPECT_EQ(promoOf(1), 9002U);
    EXPECT_TRUE(windows->Finishes.empty());
    ASSERT_TRUE(Pass());
    ASSERT_EQ(windows->Finishes.size(), 1U);
    EXPECT_EQ(windows->Finishes[0].AnalyticsEventMeta.EventId, 9001U);
    EXPECT_EQ(windows->Promos.size(), 2U);
}

TEST_F(HolidayScreensRun, AGradientPromoWithoutItsThemeColoursOpensClearAfterOneReport) {
    // InstallWith leaves the Resources themes as an empty object, so none of the three colours the
    // gradient needs can be found.
    InstallWith(4);
    Start();
    // Emptied after Start, so that the count of reports below holds only what the pass itself
    // sends.
    analytics->Clear();
    ASSERT_TRUE(Pass());
    ASSERT_EQ(windows->GradientPromos.size(), 1U);
    const auto& s = windows->GradientPromos[0];
    for (const Engine::Color& color : {s.GradientColorTop, s.GradientColorBottom, s.ButtonShadowColor}) {
        EXPECT_EQ(color, Engine::Color::clear());
    }
    EXPECT_TRUE(s.GradientPoints.empty());
    const auto reports = analytics->EventsNamed("game_handled_exception");
    // One report names all three missing keys, in the order in which they are asked for, instead
    // of one report for each key.
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(
        reports[0].Param("message"),
        "event_id:9001. error: promo popup. has no values for: gradient_top,gradient_bottom,button_shadow");
    EXPECT_EQ(reports[0].Param("source"), "package_Resources");
}

// The Resources package's themes reach the framework as the event's part 2:
// with all three keys the gradient promo takes them, with no report.
TEST_F(HolidayScreensRun, AGradientPromoTakesItsColoursFromTheResourcesThemes) {
    // Written by the edit, that is after the empty placeholder, so this is the set that gets
    // installed. A colour without an alpha part reads as opaque: #FF0000 becomes (1, 0, 0, 1).
    InstallWith(4, nullptr, nullptr, [](const std::filesystem::path& copy) {
        std::ofstream(copy / "resources" / "EventPreparation_ThemesProvider.json") << R"({"Themes": [
            {"Key": "Light", "IsDefault": true, "Setting": {"Setting": "um_holiday", "Colors": {
                "um_event_preparation_promopopup_gradient_top": "#FF0000",
                "um_event_preparation_promopopup_gradient_bottom": "#00FF00",
                "um_event_preparation_promopopup_button_shadow": "#0000FF"}}}]})";
    });
    Start();
    analytics->Clear();
    ASSERT_TRUE(Pass());
    ASSERT_EQ(windows->GradientPromos.size(), 1U);
    const auto& s = windows->GradientPromos[0];
    EXPECT_EQ(s.GradientColorTop, Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(s.GradientColorBottom, Engine::Color(0, 1, 0, 1));
    EXPECT_EQ(s.ButtonShadowColor, Engine::Color(0, 0, 1, 1));
    EXPECT_TRUE(analytics->EventsNamed("game_handled_exception").empty());
    // Closing the promo drops the set: the colours are gone with it.
    s.OnClosePressed();
    // The same key gave red while the popup was open. The popup has copies of the colours in its
    // settings, so dropping the set on close does not change what was shown.
    EXPECT_FALSE(holiday->Framework().Themes->GetColor(PreparationEvent::EventTypeId, 9001, 2,
                                                       "um_event_preparation_promopopup_gradient_top", false,
                                                       false));
}

// The result screen's and the action sheet's colours from the Resources
// themes, asked through the module's provider as the framework asks.
struct RecordColoursCase {
    // The name becomes the gtest case name, so it can hold only letters, digits and underscores.
    const char* name;
    std::vector<std::string> missingKeys; // left out of the themes
    bool customSheet;
    bool noThemes; // the Resources package without its themes object
    // Whether the result screen and the action sheet get a record at all. Each is all or nothing:
    // a single missing key takes away the whole record it belongs to and leaves the other one
    // alone.
    bool winScreen;
    bool actionSheet;
    std::vector<std::string> reports; // the handled-exception messages
};

class HolidayRecordColours : public HolidayScreensRun,
                             public testing::WithParamInterface<RecordColoursCase> {};

TEST_P(HolidayRecordColours, EachRecordTakesAllItsColoursOrNoneAfterOneReport) {
    const RecordColoursCase& c = GetParam();
    // The first seven keys belong to the result screen and the last five to the action sheet.
    const std::vector<std::string> keys = {
        "um_event_preparation_win_screen_gradient_top",    "um_event_preparation_win_screen_gradient_center",
        "um_event_preparation_win_screen_gradient_bottom", "um_event_preparation_win_screen_overlay_top",
        "um_event_preparation_win_screen_overlay_bottom",  "um_event_preparation_win_screen_button",
        "um_event_preparation_win_screen_shadow",          "um_event_preparation_action_sheet_text",
        "um_event_preparation_action_sheet_text_disabled", "um_event_preparation_action_sheet_background",
        "um_event_preparation_action_sheet_pressed",       "um_event_preparation_action_sheet_separator"};
    InstallWith(1, nullptr, nullptr, [&](const std::filesystem::path& copy) {
        const std::filesystem::path resources = copy / "resources";
        Rewrite(resources / "EventPreparationData.json",
                [&](nlohmann::json& data) { data["needCustomActionSheet"] = c.customSheet; });
        // Returns before the set is written again, so the package really lacks the object that its
        // data still names. This is a different failure from a set that is there but misses keys.
        if (c.noThemes) {
            std::filesystem::remove(resources / "EventPreparation_ThemesProvider.json");
            return;
        }
        nlohmann::json colours = nlohmann::json::object();
        for (const std::string& key : keys) {
            if (std::ranges::find(c.missingKeys, key) == c.missingKeys.end()) {
                // The centre colour differs from the white of the others, so a mix-up of fields
                // would show: #336699 gives red 0x33 / 255 = 0.2 and blue 0x99 / 255 = 0.6, where
                // white would give 1 for both.
                colours[key] = key.ends_with("_center") ? "#336699" : "#FFFFFF";
            }
        }
        // The extra pair of braces around the theme makes Themes an array with one object in it.
        // Without it the key and value pairs would form the object directly.
        std::ofstream(resources / "EventPreparation_ThemesProvider.json") << nlohmann::json{
            {"Themes",
             {{{"Key", "Light"},
               {"IsDefault", true},
               {"Setting", {{"Setting", "um_holiday"}, {"Colors", colours}}}}}}}.dump();
    });
    Start();
    // Read as the screen reads it: the package record copies its flags.
    ASSERT_TRUE(Event().Packages().GetResourcesData());
    analytics->Clear();
    E::IEventTypeProviderUi& ui = holiday->ProviderUi();
    // An unknown event id gets no record and must also leave no report, because the list of
    // messages at the end is compared as a whole.
    EXPECT_FALSE(ui.GetWinScreenData(1)) << "no such event";
    EXPECT_FALSE(ui.GetActionSheetData(1));
    const auto win = ui.GetWinScreenData(9001);
    ASSERT_EQ(win.has_value(), c.winScreen);
    if (win) {
        EXPECT_FLOAT_EQ(win->GradientCenter.r, 0x33 / 255.0F);
        EXPECT_FLOAT_EQ(win->GradientCenter.b, 0x99 / 255.0F);
        EXPECT_FLOAT_EQ(win->Shadow.g, 1.0F);
    }
    const auto sheet = ui.GetActionSheetData(9001);
    ASSERT_EQ(sheet != nullptr, c.actionSheet);
    if (sheet) {
        EXPECT_FLOAT_EQ(sheet->Separator.r, 1.0F);
    }
    // The messages are gathered in the order they were sent. The result screen is asked before the
    // action sheet, so its report has to come first.
    std::vector<std::string> reports;
    for (const auto& report : analytics->EventsNamed("game_handled_exception")) {
        reports.push_back(report.Param("message").value_or(""));
    }
    EXPECT_EQ(reports, c.reports);
}

// In MissingKeys each record sends one message with just its own missing keys, each key followed
// by a comma. NoThemes has the custom action sheet off, so only the result screen asks for colours
// and themes_provider_null comes once.
INSTANTIATE_TEST_SUITE_P(
    Cases, HolidayRecordColours,
    testing::Values(
        RecordColoursCase{"AllColours", {}, true, false, true, true, {}},
        RecordColoursCase{"NoCustomSheet", {}, false, false, true, false, {}},
        RecordColoursCase{
            "MissingKeys",
            {"um_event_preparation_win_screen_overlay_top", "um_event_preparation_win_screen_shadow",
             "um_event_preparation_action_sheet_separator"},
            true,
            false,
            false,
            false,
            {"event_id:9001. error: "
             "um_event_preparation_win_screen_overlay_top,um_event_preparation_win_screen_shadow,",
             "event_id:9001. error: um_event_preparation_action_sheet_separator,"}},
        // The missing object is reported (and its package dropped) first.
        RecordColoursCase{"NoThemes",
                          {},
                          false,
                          true,
                          false,
                          false,
                          {"event_id:9001", "event_id:9001. error: themes_provider_null"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(HolidayScreensRun, AFinishOrTutorialPopupOnTopHoldsThePass) {
    InstallWith(1);
    Start();
    // The promo is due and would open on a free start screen. It is held first under a tutorial
    // popup, then with a finish popup above that. The shown flag must stay off, or the promo would
    // be lost instead of put off.
    windows->Put<E::CommonTutorialPopupVc>();
    EXPECT_FALSE(Pass());
    windows->Put<E::CommonFinishPopupVc>();
    EXPECT_FALSE(Pass());
    EXPECT_TRUE(windows->Promos.empty());
    EXPECT_FALSE(Event().Data().IsPromoPopupShown());
}

// Two days past its end the event is auto-finished: a pass under the
// event's screen leaves it, the next pass with nothing on top ends it first.
TEST_F(HolidayScreensRun, ThePassUnderTheEventScreenKeepsAnAutoFinishedEventAndAFreePassEndsIt) {
    // Promo type 0 leaves the pass nothing to show, so any effect seen below comes from the
    // event's end.
    InstallWith(0);
    Start();
    // 2880 minutes are 172800 seconds, two days; the one second more puts the clock past the limit
    // and not on it.
    Corvane::Core::CTime::SetUtcNow(
        Core::Records::DateTimeExt::FromUnixTimestamp(Event().Data().FinishTime()).AddSeconds(2880 * 60 + 1));
    ASSERT_TRUE(Event().FinishStrategy().IsAutoFinishedByTime());
    windows->Put<EventPreparationScreenController>();
    EXPECT_FALSE(Pass());
    EXPECT_NE(Event().SavedState(), State::FullyFinished) << "the event stays while its screen is on top";
    // Frees the top again, so that the next pass is the same as the one before except for the
    // screen.
    windows->Close(Corvane::Core::TypeKey::Of<EventPreparationScreenController>(), false);
    analytics->Clear();
    // False again, but this time the event has been ended on the way: the result speaks of popups
    // alone. From here on Event() would throw, so the processor is asked.
    EXPECT_FALSE(Pass());
    EXPECT_EQ(holiday->Processor()->GetEvent(9001), nullptr) << "ended and gone";
    EXPECT_EQ(Sent("lo_finish", "reason"), (std::vector<std::string>{"time"}));
}

TEST_F(HolidayScreensRun, TheWinPopupShowsTheLowestAwardFirstOfEqualsAndItsCloseEndsTheEvent) {
    // 602 and 603 share the lowest value, 1, and 602 stands first in the list, so it is the one
    // shown. 601 comes first of all but has the value 3.
    InstallWith(0, nlohmann::json::array({{{"AwardId", 601}, {"Value", 3}},
                                          {{"AwardId", 602}, {"Value", 1}},
                                          {{"AwardId", 603}, {"Value", 1}}}));
    Start();
    EXPECT_FALSE(Pass()) << "nothing to show while the event runs";
    Win();
    ASSERT_TRUE(Event().IsWin());
    ASSERT_TRUE(Pass());
    ASSERT_EQ(windows->Finishes.size(), 1U);
    EXPECT_EQ(screens->Ui().FirstAwardId(), 602U);
    EXPECT_FALSE(windows->Finishes[0].AddTimerElapsed);
    // The skip flag is stored when the popup opens and the event ends when it closes. In between,
    // the event still exists, but its finish popup is not offered a second time.
    EXPECT_TRUE(Event().Data().NeedSkipFinishPopup()) << "saved as it opened";
    EXPECT_TRUE(analytics->EventsNamed("lo_finish").empty()) << "ended only when closed";

    // Closing is what ends a won event: the reason goes out as a win and the id moves to the fully
    // finished ones. The next pass then has nothing left to open.
    windows->Finishes[0].OnClosed();
    EXPECT_EQ(Sent("lo_finish", "reason"), (std::vector<std::string>{"win"}));
    EXPECT_EQ(holiday->Processor()->GetCachedEventsIds(State::FullyFinished),
              (std::vector<std::uint32_t>{9001}));
    EXPECT_FALSE(Pass());
    EXPECT_EQ(windows->Finishes.size(), 1U);
}

TEST_F(HolidayScreensRun, TheLosePopupAfterTheEndShowsTheElapsedLine) {
    InstallWith(0);
    Start();
    // A player who saw the banner, back a day after the event's end.
    Event().Data().SetIsBannerShown(true);
    // Saved before the restart, since Start builds the event again from what is on disk. A flag
    // that was only set in memory would be lost.
    Event().Data().Save();
    // Eight days after the start day. The event has ended by then but is not yet two days past its
    // end, so it still shows its lose popup instead of being closed by time.
    Corvane::Core::CTime::SetUtcNow(Core::Records::DateTimeExt::FromUnixTimestamp(1'798'070'400 + 8 * 86400));
    Start();
    ASSERT_TRUE(Pass());
    ASSERT_EQ(windows->Finishes.size(), 1U);
    EXPECT_TRUE(windows->Finishes[0].AddTimerElapsed);
    EXPECT_EQ(windows->Finishes[0].OpenPlacement, "g_startscreen");
    EXPECT_TRUE(Event().Data().NeedSkipFinishPopup());
    // With the skip flag saved at opening and the popup closed, a further pass has nothing to
    // offer for the lost event.
    windows->Finishes[0].OnClosed();
    EXPECT_FALSE(Pass());
    EXPECT_EQ(windows->Finishes.size(), 1U) << "one lose popup";
}

TEST_F(HolidayScreensRun, ABannerDataNamingATemplateNobodyRegisteredGivesNoBannerAndNoRequest) {
    // Uses the plain install, because InstallWith would name the view that it registers itself.
    // The three other objects the banner data names are written too, so the unregistered template
    // is the one thing wrong.
    Install(EditedFixture([](const std::filesystem::path& copy) {
        const std::filesystem::path banner = copy / "banner";
        std::ofstream(banner / "EventPreparationBannerData.json")
            << R"({"BannerPhonePath": "EventPreparation/NoSuchBanner", "LocalizationTextFilesPath": "Texts",
                  "ThemesProviderPath": "Themes", "SoundEngineSettingsPath": "Sounds"})";
        for (const char* name : {"Texts.json", "Themes.json", "Sounds.json"}) {
            std::ofstream(banner / name) << "{}";
        }
    }));
    Start();
    int requests = 0;
    const auto counted = holiday->ProviderBanner().BannerRequestShow().Subscribe(
        [&](std::uint32_t, std::uint32_t, std::uint32_t, Core::EventBannerBase*) { ++requests; });
    // The banner is held back at both doors: it is not among the visible ones, and asking for it
    // by id sends no request.
    EXPECT_TRUE(screens->GetVisibleBanners().empty());
    screens->ShowBanner(9001);
    EXPECT_EQ(requests, 0);
    const auto reports = analytics->EventsNamed("game_handled_exception");
    // The analytics are not emptied in this test, so reports from the start count as well; one of
    // them has to carry the template's name.
    EXPECT_TRUE(std::ranges::any_of(reports, [](const auto& report) {
        return report.Param("object") == std::optional<std::string>("EventPreparation/NoSuchBanner");
    })) << "the missing template is reported";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using PackageType = Core::Records::EventPackageType;
using Testing::State;

// The framework's windows as calls: the current event, its registries and
// the alerts.
class RecordingUiWindows final : public Core::IEventsUiWindows {
public:
    // The calls in order, as short lines: what happened, the event type, the event id. Tests
    // compare the whole list, so an unexpected call fails them just as a missing one does.
    std::vector<std::string> Calls;

    void Initialize(std::shared_ptr<Core::Settings::EventCoreSettingsSceneScriptable>,
                    std::shared_ptr<const Core::Settings::EventCoreSettingsUiScriptable>,
                    Core::IEventsAdapterUi*, Platform::IVaneZendesk*) override {}
    void SetCurrent(std::uint32_t type, std::uint32_t id) override { Note("current", type, id); }
    void AddSceneSettingsSub(std::uint32_t type, std::shared_ptr<VaneUI::UiSceneSettingsBase>) override {
        Note("add type", type, 0);
    }
    // A null settings object is written as "add nothing", so that a test can tell an empty
    // registration from a real one.
    void AddSceneSettingsEvent(std::uint32_t type, std::uint32_t id,
                               std::shared_ptr<VaneUI::UiSceneSettingsBase> s) override {
        Note(s ? "add event" : "add nothing", type, id);
    }
    void RemoveSceneSettingsEvent(std::uint32_t type, std::uint32_t id) override {
        Note("remove event", type, id);
    }
    // Written as the alert's number, the placement's name and the event id, for example "alert 1
    // g_event_banner_active 9001". The alert's own handlers are dropped, and true says that it was
    // shown.
    bool ShowAlertPopup(Core::Analytics::EventsAlertPopupType type, std::function<void()>,
                        std::function<void()>, Core::Analytics::OpenPlacement placement,
                        const Core::Analytics::AnalyticsEventMeta& meta, std::uint32_t,
                        const Core::Analytics::AnalyticsParameters&, bool, int, bool) override {
        Calls.push_back("alert " + std::to_string(static_cast<int>(type)) + " " +
                        std::string(Base::NameOf(placement)) + " " + std::to_string(meta.EventId));
        return true;
    }
    bool ShowLoadingScreen(std::function<void()> onClosed,
                           const Core::Analytics::AnalyticsEventMeta&) override {
        Calls.push_back("loading");
        // The close handler is only kept here. It runs when either the code or the player closes
        // the loading screen.
        _loadingClosed = std::move(onClosed);
        return true;
    }
    // The close asked for by the code leaves a line and then does what the player's close does.
    // ClosedByPlayer itself writes none, so the list shows which of the two it was.
    bool CloseLoadingScreen() override {
        Calls.push_back("close loading");
        return ClosedByPlayer();
    }
    // The loading screen's own close, as the player's back does it.
    bool ClosedByPlayer() {
        // The handler is taken out before it is called, so it runs at most once, and one that
        // brings up another loading screen does not have its new handler wiped afterwards. The
        // member is set to null explicitly because a moved-from std::function need not be empty. A
        // second close finds nothing and gives false.
        auto closed = std::move(_loadingClosed);
        _loadingClosed = nullptr;
        if (closed) {
            closed();
        }
        return static_cast<bool>(closed);
    }
    void SetOffIsAnimatedOnce() override {}
    void ResetIsAnimatedOnce() override {}
    bool IsAnimatedOpen() override { return true; }

private:
    std::function<void()> _loadingClosed;
    void Note(const char* what, std::uint32_t type, std::uint32_t id) {
        Calls.push_back(std::string(what) + " " + std::to_string(type) + " " + std::to_string(id));
    }
};

// The banner area's slot: its animations as lines, the hide's end held.
class FakeHolder final : public IEventBannerHolder {
public:
    // The slot's rect belongs to the game object that the fixture made, so the holder must not be
    // asked for it after that object is gone.
    explicit FakeHolder(Engine::RectTransform* content) : _content(content) {}
    Engine::RectTransform* ContentParent() const override { return _content; }
    bool IsFocus() const override { return true; }
    Base::Event<bool>& OnFocusChanged() override { return _focus; }
    // The completion runs inside the call, so a banner has finished showing when Show returns and
    // no frame has to be stepped. The log tells a first show from a later one.
    void DoAnimationShow(bool isFirstShow, std::function<void()> onDone) override {
        Log.push_back(isFirstShow ? "first show" : "show");
        if (onDone) {
            onDone();
        }
    }
    // Completes at once as well, so a Show straight after a Hide meets a banner that is already
    // hidden.
    void DoAnimationHide(std::function<void()> onDone) override {
        Log.push_back("hide");
        if (onDone) {
            onDone();
        }
    }
    void DoDestroy() override {}

    std::vector<std::string> Log;

private:
    Engine::RectTransform* _content;
    Base::Event<bool> _focus;
};

// The holiday's real views over the module's controller.
class HolidayViewsRun : public HolidayScreensRun {
protected:
    // The recording is a member with an initializer, so it exists before this body runs. From here
    // it reaches the framework at each Start.
    HolidayViewsRun() { uiWindows = recording; }
    ~HolidayViewsRun() override {
        // The views go first, while the module, the engine host and the banner holders still
        // exist. A test that makes a root object adds it to this list and does not destroy it;
        // children go with their root.
        for (Engine::GameObject* made : views) {
            Engine::Object::DestroyImmediate(made);
        }
    }
    EventPreparationController& StartWithViews() {
        auto& made = Start();
        // The templates get only a weak reference to the module. Start replaces the module, so
        // they have to be registered again after each one, and after a Stop the views made from
        // them find no module instead of keeping the old one alive.
        HolidayTemplates::Register(std::weak_ptr(holiday));
        return made;
    }
    // A banner of the event as the banner area makes one in its slot.
    EventPreparationBanner& Banner(FakeHolder*& holder) {
        Engine::GameObject* slot = Engine::GameObject::Create("Slot");
        views.push_back(slot);
        holders.push_back(std::make_unique<FakeHolder>(slot->rectTransform()));
        holder = holders.back().get();
        Engine::GameObject* made = Engine::Instantiate(HolidayTemplates::BannerPhone, slot->transform(), {});
        auto* banner = made ? made->GetComponent<EventPreparationBanner>() : nullptr;
        if (!banner) {
            throw std::runtime_error("the banner template made no banner");
        }
        banner->Configure(*holder, 9001);
        banner->Subscribe();
        return *banner;
    }

    std::shared_ptr<RecordingUiWindows> recording = std::make_shared<RecordingUiWindows>();
    std::vector<Engine::GameObject*> views;
    std::vector<std::unique_ptr<FakeHolder>> holders;
};

TEST_F(HolidayViewsRun, ABannerIsRequestedOnceWithItsPrototypeAndPlaysItsFirstShowOnlyOnceForGood) {
    InstallWith(0);
    StartWithViews();
    std::vector<Core::EventBannerBase*> requests;
    auto counted = holiday->ProviderBanner().BannerRequestShow().Subscribe(
        [&](std::uint32_t, std::uint32_t, std::uint32_t, Core::EventBannerBase* prototype) {
            requests.push_back(prototype);
        });
    // Nothing is on the screen yet, so the request goes out, with a prototype that the banner area
    // would copy.
    screens->ShowBanner(9001);
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_NE(dynamic_cast<EventPreparationBanner*>(requests[0]), nullptr)
        << "the request carries the prototype";

    FakeHolder* holder = nullptr;
    EventPreparationBanner& banner = Banner(holder);
    banner.Show({});
    EXPECT_TRUE(banner.IsCountdownRunning()) << "Active";
    // The banner made above counts as shown, so a second call must not ask for it again.
    screens->ShowBanner(9001);
    EXPECT_EQ(requests.size(), 1U) << "one request while shown";
    banner.Hide({});
    banner.Show({});
    // The hide and second show in one run already give a plain show; the first-show animation
    // belongs to the event and not to the banner object.
    EXPECT_EQ(holder->Log, (std::vector<std::string>{"first show", "hide", "show"}));

    // After a restart the saved flag keeps the first-show animation away.
    StartWithViews();
    FakeHolder* later = nullptr;
    // A new banner in a new slot has an empty log of its own, so this line comes from the flag the
    // first run saved.
    Banner(later).Show({});
    EXPECT_EQ(later->Log, (std::vector<std::string>{"show"}));
}

// The banner and the screen take their colours from the event's themes,
// each from its own package's; a key the themes lack keeps the template's.
TEST_F(HolidayViewsRun, TheBannerAndTheScreenTakeTheirColoursFromTheEventsThemes) {
    const auto themes = [](const char* colors) {
        return std::string(
                   R"({"Themes": [{"Key": "Light", "IsDefault": true, "Setting": {"Setting": "um_holiday", "Colors": {)") +
               colors + "}}}]}";
    };
    InstallWith(0, nullptr, nullptr, [&](const std::filesystem::path& copy) {
        // The two sets have no key in common, so a view that looked into the wrong package would
        // find nothing and keep its template's colour.
        std::ofstream(copy / "banner" / "EventPreparation_ThemesProvider.json")
            << themes(R"("um_event_preparation_banner_background": "#FF0000")");
        std::ofstream(copy / "resources" / "EventPreparation_ThemesProvider.json")
            << themes(R"("um_event_preparation_screen_background": "#00FF00")");
    });
    StartWithViews();
    FakeHolder* holder = nullptr;
    EventPreparationBanner& banner = Banner(holder);
    // Gives the clear colour for a missing object or one without a picture, so such a fault shows
    // as a failed comparison and not as a crash.
    const auto colorOf = [](Engine::GameObject* object) {
        const auto* graphic = object ? object->GetComponent<Engine::Image>() : nullptr;
        return graphic ? graphic->color() : Engine::Color::clear();
    };
    EXPECT_EQ(colorOf(banner.gameObject()), Engine::Color(1, 0, 0, 1)) << "the Banner package's background";
    const Engine::Transform* play = banner.transform()->Find("Play");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(colorOf(play->gameObject()), Engine::Color::FromBytes(0xFF, 0xC8, 0x2E))
        << "no key: the template's";

    // The screen is built here without OpenEventScreen, which would add the event's sets on its
    // way, so the Resources themes are added by hand.
    ASSERT_TRUE(Event().Packages().TryAddThemesSettings(PackageType::Resources));
    Engine::GameObject* made =
        Engine::Instantiate(EventPreparationScreenController::TemplateName, nullptr, {});
    ASSERT_NE(made, nullptr);
    views.push_back(made);
    EventPreparationScreenSettings opened;
    opened.EventId = 9001;
    // Only the view is set up, without its controller, as its colours come from the themes handle
    // and the event.
    made->GetComponent<EventPreparationScreenView>()->Configure(nullptr, events->ThemesHandle(), opened,
                                                                Event(), {}, "", false);
    const Engine::Transform* background = made->transform()->Find("Background");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(colorOf(background->gameObject()), Engine::Color(0, 1, 0, 1))
        << "the Resources package's background";
}

// The default promo's middle takes its three colours from the Resources
// themes only when all three are there.
TEST_F(HolidayViewsRun, ThePromoContentTakesItsColoursOnlyWhenAllThreeAreFound) {
    for (const bool all : {true, false}) {
        SCOPED_TRACE(all ? "all three" : "no frame colour");
        // Both folders go before the next round, so that it starts from a fresh install and not
        // from the event, flags and packages of the round before.
        std::filesystem::remove_all(dir / "persistent");
        std::filesystem::remove_all(dir / "CorvaneData");
        InstallWith(1, nullptr, nullptr, [all](const std::filesystem::path& copy) {
            std::ofstream(copy / "resources" / "EventPreparation_ThemesProvider.json")
                << std::string(
                       R"({"Themes": [{"Key": "Light", "IsDefault": true, "Setting": {"Setting": "um_holiday", "Colors": {
                       "um_event_preparation_promopopup_top": "#FF0000", "um_event_preparation_promopopup_bottom": "#00FF00")") +
                       (all ? R"(, "um_event_preparation_promopopup_frame": "#0000FF")" : "") + "}}}]}";
        });
        StartWithViews();
        ASSERT_TRUE(Event().Packages().TryAddThemesSettings(PackageType::Resources));
        Engine::GameObject* made = Engine::Instantiate(HolidayTemplates::PromoContent, nullptr, {});
        ASSERT_NE(made, nullptr);
        views.push_back(made);
        auto* content = made->GetComponent<EventPreparationPromoContent>();
        ASSERT_NE(content, nullptr);
        // Taken before the content learns its event, so that the round without the frame colour
        // can show that nothing was painted.
        const Engine::Color frameBefore = content->_frame.Get()->color();
        content->SetEventId(9001);
        EXPECT_EQ(content->ShowAndGetHeight(), 156.0f);
        ASSERT_NE(content->_gradient.Get(), nullptr);
        const UiElements::UIGradient& gradient = *content->_gradient.Get();
        if (all) {
            EXPECT_EQ(content->_frame.Get()->color(), Engine::Color(0, 0, 1, 1));
            // The first gradient colour is the theme's top and the second its bottom.
            EXPECT_EQ(gradient.m_color1, Engine::Color(1, 0, 0, 1));
            EXPECT_EQ(gradient.m_color2, Engine::Color(0, 1, 0, 1));
        } else {
            EXPECT_EQ(content->_frame.Get()->color(), frameBefore) << "the template's colours stay";
            // The top and bottom colours are in the set in this round too. They must not be used,
            // because a frame in the template's colour around a themed gradient would be a mix.
            EXPECT_NE(gradient.m_color1, Engine::Color(1, 0, 0, 1));
        }
    }
}

// The finish-win popup's award picture: loading, then (the awards offline)
// the no-internet look; disabled and enabled again it loads again.
TEST_F(HolidayViewsRun, TheAwardContentShowsNoInternetOnFailureAndLoadsAgainWhenEnabledAgain) {
    InstallWith(0);
    StartWithViews();
    Engine::GameObject* made = Engine::Instantiate(HolidayTemplates::FinishContentWin, nullptr, {});
    ASSERT_NE(made, nullptr);
    views.push_back(made);
    Engine::Transform* award = made->transform()->Find("Award");
    ASSERT_NE(award, nullptr);
    // Lists the active looks in a fixed order, joined by spaces. Comparing with a single name
    // therefore also proves that the other looks are off.
    const auto shown = [&] {
        std::string looks;
        for (const char* part : {"Loading", "NoInternet", "Image"}) {
            const Engine::Transform* child = award->Find(part);
            if (child && child->gameObject()->activeSelf()) {
                looks += std::string(looks.empty() ? "" : " ") + part;
            }
        }
        return looks;
    };
    EXPECT_EQ(shown(), "Loading");
    // The request needs frames to come back as a failure; before them the loading look stands.
    host->StepFrames(2, 0.02f);
    EXPECT_EQ(shown(), "NoInternet") << "the picture could not be fetched";
    // Switching the object off and on is what starts a new request; the earlier failure is not
    // remembered.
    award->gameObject()->SetActive(false);
    award->gameObject()->SetActive(true);
    EXPECT_EQ(shown(), "Loading");
    host->StepFrames(2, 0.02f);
    EXPECT_EQ(shown(), "NoInternet") << "asked again";
}

// The award's loading and no-internet looks are the game's drawings (the
// spinner turning) where the asset tree has them, typed signs where not.
TEST_F(HolidayViewsRun, TheAwardContentsLooksAreTheGamesDrawingsWhereItHasThem) {
    InstallWith(0);
    // A plain Start, since the loop registers the templates itself with a different set of looks
    // each time.
    Start();
    const Core::AwardLookSprites shipped = Core::LoadAwardLookSprites(TALLYRUN_TEST_DATA "/../../assets");
    ASSERT_NE(shipped.Spinner, nullptr);
    ASSERT_NE(shipped.Unavailable, nullptr);
    for (const bool drawn : {true, false}) {
        SCOPED_TRACE(drawn ? "with the drawings" : "without them");
        // An empty set of sprites stands for an asset tree without the drawings.
        const Core::AwardLookSprites looks = drawn ? shipped : Core::AwardLookSprites{};
        HolidayTemplates::Register(std::weak_ptr(holiday), looks);
        Engine::GameObject* made = Engine::Instantiate(HolidayTemplates::FinishContentWin, nullptr, {});
        ASSERT_NE(made, nullptr);
        views.push_back(made);
        Engine::Transform* award = made->transform()->Find("Award");
        ASSERT_NE(award, nullptr);
        // Tests one look in both forms: with a drawing there must be an Icon child that carries
        // that sprite and no text, and without one a text with the given sign and no Icon. Having
        // both or neither fails.
        const auto check = [&](const char* look, const std::shared_ptr<Engine::Sprite>& sprite,
                               const char* sign) {
            const Engine::Transform* shown = award->Find(look);
            ASSERT_NE(shown, nullptr);
            EXPECT_TRUE(shown->gameObject()->activeSelf()) << look;
            const Engine::Transform* icon = shown->Find("Icon");
            const auto* text = shown->gameObject()->GetComponent<Engine::TextComponent>();
            if (drawn) {
                ASSERT_NE(icon, nullptr) << look;
                ASSERT_NE(icon->gameObject()->GetComponent<Engine::Image>(), nullptr);
                EXPECT_EQ(icon->gameObject()->GetComponent<Engine::Image>()->sprite(), sprite.get()) << look;
                EXPECT_EQ(text, nullptr) << look << " has no typed sign";
            } else {
                EXPECT_EQ(icon, nullptr) << look;
                ASSERT_NE(text, nullptr) << look;
                EXPECT_EQ(text->text(), sign);
            }
        };
        check("Loading", shipped.Spinner, "\u2026");
        const Engine::Transform* spinner = award->Find("Loading")->Find("Icon");
        // Without the drawings there is no Icon, so the left side is false and equals drawn. With
        // them the icon must carry the component that turns it.
        EXPECT_EQ(spinner && spinner->gameObject()->GetComponent<Core::CommonEventsSpinner>(), drawn)
            << "the drawn spinner turns";
        host->StepFrames(2, 0.02f);
        check("NoInternet", shipped.Unavailable, "!");
    }
}

// A tutorial page's app icon: the Resources package's own only when its data
// asks for it and the sprite object and its picture are there; otherwise the
// module's icon.
TEST_F(HolidayViewsRun, TheTutorialPageTakesTheCustomAppIconOnlyWhenItsSpriteExists) {
    // Custom is the flag in the package's data and object is the text of the sprite object. The
    // package's icon needs the flag, the object and a picture under the name it gives; the cases
    // take away one of these at a time.
    struct Case {
        const char* name;
        bool custom;        // the data asks for the package's icon
        const char* object; // the sprite object's text; null: no object
        bool packageIcon;
    };
    const Case cases[] = {
        {"asked for, with its picture", true, R"({"Sprite": "AppIcon"})", true},
        {"asked for, no sprite object", true, nullptr, false},
        {"asked for, the object names no picture there", true, R"({"Sprite": "Gone"})", false},
        {"not asked for", false, R"({"Sprite": "AppIcon"})", false},
    };
    // This picture is 64 pixels wide, while the module's icon below is 2, so the width alone tells
    // which of them is shown.
    const std::filesystem::path picture =
        std::filesystem::path(TALLYRUN_TEST_DATA) / ".." / ".." / "assets" / "board" / "num_6.png";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir / "persistent");
        std::filesystem::remove_all(dir / "CorvaneData");
        InstallWith(0, nullptr, nullptr, [&](const std::filesystem::path& copy) {
            Rewrite(copy / "resources" / "EventPreparationData.json", [&](nlohmann::json& data) {
                data["useCustomPopupIconFromBundle"] = c.custom;
                data["AppIconScriptablePath"] = "AppIconSprite";
            });
            if (c.object) {
                std::ofstream(copy / "resources" / "AppIconSprite.json") << c.object;
            }
            // The picture is copied in for each case, so a fall back to the module's icon is down
            // to the flag, the object or the name in it.
            std::filesystem::copy_file(picture, copy / "resources" / "AppIcon.png");
        });
        StartWithViews();
        const auto moduleIcon = Engine::Sprite::Create(
            Engine::Texture2D::Create(2, 2, Engine::TextureFormat::RGBA32, 1, false), {0, 0, 2, 2});
        // Set after the start, because Start makes new screens that do not know the icon yet.
        screens->Ui().SetAppIconForPopups(moduleIcon);
        Engine::GameObject* made =
            Engine::Instantiate(HolidayTemplates::TutorialPageWithAppIcon, nullptr, {});
        ASSERT_NE(made, nullptr);
        views.push_back(made);
        auto* page = made->GetComponent<EventPreparationTutorialSliderPageWithAppIcon>();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->_appIcon.Get(), nullptr);
        // The page chooses its icon when it is told its event, so the module's icon must be in
        // place by now.
        page->SetEventId(9001);
        const Engine::Sprite* shown = page->_appIcon.Get()->sprite();
        ASSERT_NE(shown, nullptr);
        if (c.packageIcon) {
            EXPECT_NE(shown, moduleIcon.get());
            ASSERT_NE(shown->texture(), nullptr);
            EXPECT_EQ(shown->texture()->width(), 64) << "the package's picture";
        } else {
            EXPECT_EQ(shown, moduleIcon.get());
        }
        EXPECT_EQ(page->EventId, 9001u);
    }
}

TEST_F(HolidayViewsRun, TheCountdownRunsWhileTheEventIsActiveOrCompletedOnly) {
    InstallWith(0);
    StartWithViews();
    FakeHolder* holder = nullptr;
    EventPreparationBanner& banner = Banner(holder);
    banner.Show({});
    // The win leaves the event Completed and not ended, so there is still time to count down.
    Win();
    ASSERT_EQ(Event().SavedState(), State::Completed);
    EXPECT_TRUE(banner.IsCountdownRunning());
    // The state is set directly, and the banner, still subscribed, has to stop its countdown by
    // itself.
    Event().SetState(State::Finished, false);
    EXPECT_FALSE(banner.IsCountdownRunning());
}

TEST_F(HolidayViewsRun, ATapOpensTheScreenWithItsSetsAndTheUnloadKeepsOnlyTheTexts) {
    InstallWith(0);
    StartWithViews();
    FakeHolder* holder = nullptr;
    EventPreparationBanner& banner = Banner(holder);
    banner.Show({});
    // All packages came with the install, so the tap goes straight to the screen.
    banner.OnClick();
    ASSERT_EQ(windows->Screens.size(), 1U) << "everything loaded: no loading screen";
    const EventPreparationScreenSettings& s = windows->Screens[0];
    EXPECT_EQ(s.EventId, 9001U);
    EXPECT_EQ(s.Placement, "banner");
    EXPECT_FALSE(s.ReturnToWinScreen);
    EXPECT_TRUE(s.ScorePointsStepsPanel) << "the fixture counts score points";
    EXPECT_EQ(s.Controller, holiday.get());
    ASSERT_TRUE(s.FieldSettings.items && s.FieldSettings.items->items);
    EXPECT_EQ(s.FieldSettings.items->items->size(), 5U) << "the Resources package's field";
    // The event's settings are registered before the event is made current, and nothing else is
    // asked of the framework's windows.
    EXPECT_EQ(recording->Calls, (std::vector<std::string>{"add event 101 9001", "current 101 9001"}));
    using Kind = HolidaySettingsKind;
    for (const Kind kind : {Kind::Themes, Kind::Localization, Kind::Sound}) {
        EXPECT_TRUE(Event().HasSettings(kind, PackageType::Resources));
    }
    EXPECT_EQ(Sent("lo_onboarding", "step"), (std::vector<std::string>{"1.1"}));

    // The handler is called here as the screen would call it on leaving. Themes and sound go, so
    // they do not pile up from one opening to the next, while the texts are kept for the event's
    // other views.
    s.OnUnload();
    EXPECT_EQ(recording->Calls.back(), "remove event 101 9001");
    EXPECT_FALSE(Event().HasSettings(Kind::Themes, PackageType::Resources));
    EXPECT_FALSE(Event().HasSettings(Kind::Sound, PackageType::Resources));
    EXPECT_TRUE(Event().HasSettings(Kind::Localization, PackageType::Resources)) << "the texts stay";
}

// The screen's content checks: a broken part of the Resources package
// removes it (it is fetched again); a balance that does not fit the field
// drops the balance and the Levels package instead.
enum class ScreenOutcome { Opens, ResourcesRemoved, LevelsRemoved };
// One change to the installed content and what the opening must make of it. Name is the gtest case
// name and so is a single word.
struct ScreenCase {
    const char* Name;
    bool Tablet;
    // A file of the Resources package: written with `Json`, or removed
    // when it is null; no file: the fixture as it is.
    const char* File;
    const char* Json;
    // Opens means that a screen was opened and both packages stayed. The other two say which
    // package is given up for the refusal.
    ScreenOutcome Expected;
};

class HolidayScreenContent : public HolidayViewsRun, public testing::WithParamInterface<ScreenCase> {};

TEST_P(HolidayScreenContent, OpensOnlyOverContentThatFits) {
    const ScreenCase& c = GetParam();
    // Only the tablet form looks for the side pictures, so the same content can be right for a
    // phone and broken for a tablet.
    tablet = c.Tablet;
    InstallWith(0, nullptr, nullptr, [&](const std::filesystem::path& copy) {
        if (!c.File) {
            return;
        }
        const std::filesystem::path file = copy / "resources" / c.File;
        if (c.Json) {
            std::ofstream(file) << c.Json;
        } else {
            std::filesystem::remove(file);
        }
    });
    StartWithViews();
    // The start may have left lines here. Without them, an empty list after a refusal proves that
    // the checks come before any registration.
    recording->Calls.clear();
    const bool opened = screens->ProviderUi().OpenEventScreen(9001, "banner");
    EXPECT_EQ(opened, c.Expected == ScreenOutcome::Opens);
    EXPECT_EQ(windows->Screens.size(), opened ? 1U : 0U);
    PackagesController& packages = Event().Packages();
    // The three checks together show that exactly one package pays for the fault: a broken field
    // costs the Resources package, and a balance that asks for an item the field lacks costs the
    // Levels package and the balance read from it.
    EXPECT_EQ(packages.IsPackageDownloaded(PackageType::Resources),
              c.Expected != ScreenOutcome::ResourcesRemoved);
    EXPECT_EQ(packages.IsPackageDownloaded(PackageType::Levels), c.Expected != ScreenOutcome::LevelsRemoved);
    EXPECT_EQ(Event().Segment() != nullptr, c.Expected != ScreenOutcome::LevelsRemoved)
        << "the balance is reset";
    if (!opened) {
        EXPECT_TRUE(recording->Calls.empty()) << "nothing registered";
        // A refused opening must not leave its sound set on the event either.
        EXPECT_FALSE(Event().HasSettings(HolidaySettingsKind::Sound, PackageType::Resources));
    }
}

constexpr const char* TabletSides = "EventPreparationFieldTabletSettings.json";
constexpr const char* Groups = "EventPreparationItemsSpritesGroupsSettings.json";
// The fixture's field has five items. The balance case offers a field without item 3, which a step
// wants to show, so the balance is at fault. The sprite group case lists sprites 1 to 4, so item 5
// has no picture and the Resources package is at fault. An absent file and an empty object count
// the same for the tablet sides.
INSTANTIATE_TEST_SUITE_P(
    Holiday, HolidayScreenContent,
    testing::Values(
        ScreenCase{"PhoneNeedsNoTabletSides", false, nullptr, nullptr, ScreenOutcome::Opens},
        ScreenCase{"TabletWithoutItsSides", true, TabletSides, nullptr, ScreenOutcome::ResourcesRemoved},
        ScreenCase{"TabletWithItsSides", true, TabletSides, R"({"leftSide": "l", "rightSide": "r"})",
                   ScreenOutcome::Opens},
        ScreenCase{"BrokenTabletSides", true, TabletSides, "{}", ScreenOutcome::ResourcesRemoved},
        // Item 3 of the balance is not on the field.
        ScreenCase{
            "BalanceItemMissingFromTheField", false, "FieldSettingsPath.json",
            R"({"background": "bg", "items": {"items": [{"id": 1}, {"id": 2}, {"id": 4}, {"id": 5}]}})",
            ScreenOutcome::LevelsRemoved},
        ScreenCase{"InvalidField", false, "FieldSettingsPath.json", R"({"items": {"items": []}})",
                   ScreenOutcome::ResourcesRemoved},
        ScreenCase{
            "FieldItemWithoutASpriteGroup", false, Groups,
            R"({"spritesGroups": [{"name": "EventPreparation_ItemsSprites", "spritesIds": [1, 2, 3, 4]}]})",
            ScreenOutcome::ResourcesRemoved},
        ScreenCase{"NoSpriteGroups", false, Groups, nullptr, ScreenOutcome::ResourcesRemoved},
        ScreenCase{"MissingSpriteGroup", false, "EventPreparation_ItemsSprites.json", nullptr,
                   ScreenOutcome::ResourcesRemoved}),
    [](const testing::TestParamInfo<ScreenCase>& param) { return std::string(param.param.Name); });

TEST_F(HolidayViewsRun,
       TheScreenNeedsAKnownEventWithAPreparedBalanceAndABannerCallbackOfAGoneEventShowsNothing) {
    InstallWith(0);
    StartWithViews();
    // There is no event 42, so the call fails before anything is added or opened.
    EXPECT_FALSE(screens->ProviderUi().OpenEventScreen(42, "banner"));
    EXPECT_TRUE(windows->Screens.empty());
    EXPECT_TRUE(recording->Calls.empty()) << "nothing added";

    FakeHolder* holder = nullptr;
    EventPreparationBanner& banner = Banner(holder);
    // The module goes while the banner stays in the scene, still subscribed. Its show and its tap
    // must then find no event and do nothing.
    Stop();
    banner.Show({});
    banner.OnClick();
    EXPECT_TRUE(windows->Screens.empty());
    EXPECT_FALSE(banner.IsCountdownRunning());
}

TEST_F(HolidayViewsRun, ADeepLinkOpensTheNamedOrFirstOpenableEventBeforeItsFinishAndReportsIt) {
    InstallWith(0);
    StartWithViews();
    const auto deeplinks = holiday->GetFeature<Core::IEventTypeFeatureDeeplink>();
    ASSERT_NE(deeplinks, nullptr);
    // The uid is what the report must name, and a dash stands for no report at all, which is
    // different from a report with uid 0.
    struct Case {
        const char* link;
        bool opens;
        const char* reportedUid; // "-": nothing reported
    };
    // Without an id the first event that can open is taken. An unknown id and one that is no
    // number are refused and reported with uid 0. A link for another target or with another scheme
    // is not this module's to answer, so it is refused in silence.
    const Case cases[] = {
        {"game://preparation?eventid=9001", true, "9001"}, {"game://preparation", true, "9001"},
        {"game://preparation?eventid=42", false, "0"},     {"game://preparation?eventid=abc", false, "0"},
        {"game://snakesladders?eventid=9001", false, "-"}, {"https://preparation?eventid=9001", false, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        analytics->Clear();
        windows->Screens.clear();
        EXPECT_EQ(deeplinks->TryOpenByDeeplink(Core::EventDeeplink(c.link)), c.opens);
        EXPECT_EQ(windows->Screens.size(), c.opens ? 1U : 0U);
        const auto sent = analytics->EventsNamed("lo_deeplink");
        if (std::string(c.reportedUid) == "-") {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1U);
        EXPECT_EQ(sent[0].Param("uid"), c.reportedUid);
        EXPECT_EQ(sent[0].Param("result"), c.opens ? "1" : "0");
        EXPECT_EQ(sent[0].Param("url"), c.link);
    }
    // At its finish the event no longer opens; the refusal names it.
    Corvane::Core::CTime::SetUtcNow(
        Core::Records::DateTimeExt::FromUnixTimestamp(Event().Data().FinishTime()));
    analytics->Clear();
    EXPECT_FALSE(deeplinks->TryOpenByDeeplink(Core::EventDeeplink("game://preparation?eventid=9001")));
    const auto refused = analytics->EventsNamed("lo_deeplink");
    ASSERT_EQ(refused.size(), 1U);
    EXPECT_EQ(refused[0].Param("uid"), "9001");
    EXPECT_EQ(refused[0].Param("result"), "0");
}

// A card body that takes any data.
class PlainCardBody final : public VaneUI::Widgets::VaneAbstractWidgetContent {
public:
    bool IsInitialized() const override { return true; }
    UiElements::WidgetAnimationType AnimationType() const override { return {}; }
    bool HasAnimation() const override { return false; }
    bool IsNeedFocusForAnimation() const override { return false; }
    float GetContentHeight() const override { return 10; }
    // Accepts the data without looking at it, so the card can be built around any event's content
    // in the list tests.
    bool OnInit(std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetContentData>) override { return true; }
    void OnSubscribe() override {}
    void OnUnsubscribe() override {}
    void ShowLogic() override {}
    void HideLogic() override {}
    void OnUnload() override {}
    void OnOrientationChanged() override {}
};

// The win screen's holiday cards under the game's setups, each kind of
// event from its own install: a card needs progress and a counted game type;
// event levels never get one, with progress or without.
TEST_F(HolidayViewsRun, WinScreenCardsFollowTheGamesSetupsAndAClickOpensTheScreenOverTheWinScreen) {
    // The templates the fixture's Resources data names.
    Engine::TemplateRegistry::Register("WinScreenWidgetBasePath", [](Engine::Transform* parent) {
        // The card gets the base controller only. The lists need a template to point to, and the
        // click below goes through the card's data and not through a drawn button.
        Engine::GameObject* card = Engine::GameObject::Create("Card", parent);
        card->AddComponent<VaneUI::Widgets::VaneBaseWidgetController>();
        return card;
    });
    Engine::TemplateRegistry::Register("WinScreenWidgetContentPath", [](Engine::Transform* parent) {
        Engine::GameObject* body = Engine::GameObject::Create("Body", parent);
        body->AddComponent<PlainCardBody>();
        return body;
    });
    using Gameplay::GameType;
    const std::vector<std::int32_t> counted = {0, 101, 103, 1, 107};
    const std::string levels = TALLYRUN_TEST_DATA "/events/holiday/levels";
    enum class Kind { ScorePoints, AnyLevel, EventLevels };
    // A missing list is turned into 99, so that it cannot pass for the empty list that is expected
    // when there are no cards.
    const auto cardsOn = [&](GameType screen) {
        const auto cards = holiday->GetFeature<Core::IEventTypeFeatureWinScreenWidgets>()->GetWidgetsList(
            static_cast<std::int32_t>(screen));
        return cards ? cards->size() : std::size_t{99};
    };
    for (const Kind kind : {Kind::ScorePoints, Kind::AnyLevel, Kind::EventLevels}) {
        SCOPED_TRACE(static_cast<int>(kind));
        std::filesystem::remove_all(dir / "persistent");
        std::filesystem::remove_all(dir / "CorvaneData");
        // AnyLevel and EventLevels start from the same levels fixture. Only the balance written
        // here makes the first of them count the game's ordinary levels.
        const auto balance = [&](const std::filesystem::path& copy) {
            if (kind == Kind::AnyLevel) {
                std::ofstream(copy / "levels" / "balance.json")
                    << R"({"levelsMode": 1, "finishEventMode": 0})";
            }
        };
        InstallWith(0, nullptr, nullptr, balance, kind == Kind::ScorePoints ? std::string(Fixture) : levels);
        StartWithViews();
        const auto feature = holiday->GetFeature<Core::IEventTypeFeatureWinScreenWidgets>();
        ASSERT_NE(feature, nullptr);
        // The setups belong to the module's feature, so they are handed over again after each
        // start.
        feature->SetupWidgetLogic(PreparationEventFeatureWinScreenWidgets::GameSetups(counted));
        EXPECT_EQ(cardsOn(GameType::Daily), 0U) << "no progress yet";
        // Each kind gains progress in the way it counts: points from a match, a completed level,
        // or progress added directly for the event's own level.
        if (kind == Kind::ScorePoints) {
            holiday->GetFeature<Core::IEventTypeFeatureScorePoints>()->LevelScorePointsAchieved("default", 0,
                                                                                                0, 1, {});
        } else if (kind == Kind::AnyLevel) {
            holiday->GetFeature<Core::IEventTypeFeatureAnyLevels>()->AnyLevelCompleted("default", 0, 0, {});
        } else {
            Event().AddProgress(1); // a won event level
        }
        const std::size_t expected = kind == Kind::EventLevels ? 0U : 1U;
        // Checked so that the zero cards of the event-levels kind come from its kind and not from
        // a lack of progress.
        ASSERT_GT(Event().Progress(), 0.0f);
        EXPECT_EQ(cardsOn(GameType::Daily), expected);
        EXPECT_EQ(cardsOn(GameType::Postcard), expected);
        EXPECT_EQ(cardsOn(GameType::TodaysGoals), 0U) << "not a counted game type";
    }

    // A click on the score-points event's card.
    std::filesystem::remove_all(dir / "persistent");
    std::filesystem::remove_all(dir / "CorvaneData");
    InstallWith(0);
    StartWithViews();
    const auto feature = holiday->GetFeature<Core::IEventTypeFeatureWinScreenWidgets>();
    feature->SetupWidgetLogic(PreparationEventFeatureWinScreenWidgets::GameSetups(counted));
    holiday->GetFeature<Core::IEventTypeFeatureScorePoints>()->LevelScorePointsAchieved("default", 0, 0, 1,
                                                                                        {});
    const auto shown = feature->GetWidgetsList(static_cast<std::int32_t>(GameType::Daily));
    ASSERT_TRUE(shown && shown->size() == 1U);
    const auto* data = dynamic_cast<const VaneUI::Widgets::VaneBaseWidgetData*>((*shown)[0]->Data.get());
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->ButtonData, nullptr);
    ASSERT_NE(dynamic_cast<const EventPreparationWidgetContentData*>(data->ContentData.Data.get()), nullptr);
    EXPECT_EQ(data->Id->ItemId(), 9001U);
    analytics->Clear();
    sounds->Played.clear();
    // The click is called on the card's data, which is what the button of a drawn card would hand
    // on.
    data->ButtonData->Click(*data);
    EXPECT_EQ(sounds->Played, (std::vector<std::string>{"um_ev_preparation_click_9001_1"}))
        << "the Banner's click";
    const auto actions = analytics->EventsNamed("lo_widget_action");
    ASSERT_EQ(actions.size(), 1U);
    EXPECT_EQ(actions[0].Param("action"), "open");
    EXPECT_EQ(Sent("lo_onboarding", "step"), (std::vector<std::string>{"1.2"}));
    ASSERT_EQ(windows->Screens.size(), 1U) << "the click opened the event's screen";
    EXPECT_TRUE(windows->Screens[0].ReturnToWinScreen) << "back from it returns to the win screen";
    EXPECT_EQ(adapters->StartScreens, 0);

    // A screen that does not open leaves the start screen.
    PopupWindows* kept = windows;
    // With no windows manager the screen cannot open. The option function reads this member at the
    // time of the click, so no restart is needed. The pointer is put back at once, as later code
    // expects it to be there.
    windows = nullptr;
    data->ButtonData->Click(*data);
    windows = kept;
    EXPECT_EQ(adapters->StartScreens, 1);
}

// A setup that offers the promo card before any progress: the framework's
// standard card around the kit's promo body, in the event's texts and the
// look its Resources data names, shown as the result screen shows it; its
// button opens the event's screen over the result screen.
TEST_F(HolidayViewsRun, APromoCardWearsTheEventsLookAndItsButtonOpensTheScreen) {
    Engine::TemplateRegistry::Register<VaneUI::Widgets::VaneBaseWidgetController>(
        "holiday_test_card", [](Engine::Transform* parent) {
            return VaneUI::Widgets::WidgetTemplates::StandardCard(parent)->gameObject();
        });
    Engine::TemplateRegistry::Register<VaneUI::Widgets::VanePromoWidgetContent>(
        "holiday_test_promo", [](Engine::Transform* parent) {
            return VaneUI::Widgets::WidgetTemplates::PromoContent(parent)->gameObject();
        });
    // The template names and the texts below are set before the start, when the framework takes
    // the settings and the app's texts over.
    settings->Ui()->BaseWidgetTemplate = "holiday_test_card";
    settings->Ui()->PromoWidgetContentTemplate = "holiday_test_promo";
    auto files = std::make_shared<Localization::LocalizationTextFileProvider>(
        Localization::Testing::FilesOf({Localization::Testing::JsonFile(
            "en", {{"general", "app"}}, true, false, {Localization::Testing::Lang("en")})}),
        nullptr, nullptr, nullptr);
    files->Initialize();
    // The fixture's other tests leave this null and so get no texts. Here the framework needs a
    // working controller, or the card's title and text would be empty.
    appTexts = std::make_shared<Localization::LocalizationControllerBase>(files);
    appTexts->Initialize();
    InstallWith(0);
    StartWithViews();
    const auto feature = holiday->GetFeature<Core::IEventTypeFeatureWinScreenWidgets>();
    VaneUI::Widgets::VaneWidgetSetup setup;
    setup.SetupMode = 3;
    // Both cards are allowed for game 0 only. The event has no progress yet, so of the two it is
    // the promo card that is offered, and game 1 gets an empty list.
    setup.GameModeForProgressWidget = std::vector<std::int32_t>{0};
    setup.GameModeForPromoWidget = std::vector<std::int32_t>{0};
    setup.ProviderMode = VaneUI::Widgets::WidgetProviderMode::CheckEventProgress;
    feature->SetupWidgetLogic({setup});
    EXPECT_TRUE(feature->GetWidgetsList(1)->empty()) << "a game the setup does not name";
    const auto list = feature->GetWidgetsList(0);
    ASSERT_TRUE(list && list->size() == 1U);
    const auto pair = list->front();

    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    views.push_back(canvas);
    canvas->rectTransform()->SetSizeDelta({375, 667});
    canvas->AddComponent<Engine::Canvas>();
    // The pair holds the template, so the card is a copy of it placed in the canvas. Setting up
    // the template itself would change it for later cards.
    Engine::GameObject* copy =
        Engine::Object::Instantiate(pair->WidgetTemplate->gameObject(), canvas->transform());
    auto* card = copy->GetComponent<VaneUI::Widgets::VaneBaseWidgetController>();
    ASSERT_NE(card, nullptr);
    analytics->Clear();
    // The content is built by Initialize and the button is connected by Subscribe, so both come
    // before the card is shown and its body read.
    card->Initialize(pair->Data);
    card->Subscribe();
    card->Show();
    auto* body = dynamic_cast<VaneUI::Widgets::VanePromoWidgetContent*>(card->Content());
    ASSERT_NE(body, nullptr) << "the kit's promo body";
    EXPECT_EQ(body->Title->text(), "Winter Holiday");
    EXPECT_EQ(body->Text->text(), "Decorate the winter town before the holiday ends!");
    EXPECT_EQ(body->Title->color(), Engine::Color(1, 0.84f, 0.3f, 1)) << "the look's title colour";
    ASSERT_NE(body->Image->sprite(), nullptr) << "the look's picture";
    EXPECT_NE(body->Background->sprite(), nullptr);
    EXPECT_EQ(card->Button->Text->text(), "Open");
    // Showing the card already reports it. The analytics are emptied again below, so that the
    // click is judged on its own.
    EXPECT_EQ(Sent("lo_widget", "type"), (std::vector<std::string>{"promo"}));

    analytics->Clear();
    // Goes through the real button this time, so the connection made by Subscribe is tested as
    // well.
    card->Button->Button->onClick().Invoke();
    EXPECT_EQ(Sent("lo_widget_action", "type"), (std::vector<std::string>{"promo"}));
    EXPECT_EQ(Sent("lo_widget_action", "action"), (std::vector<std::string>{"open"}));
    ASSERT_EQ(windows->Screens.size(), 1U) << "the button opened the event's screen";
    EXPECT_TRUE(windows->Screens[0].ReturnToWinScreen);
}

// The gradient promo takes the middle and the background its content type
// names, each the holiday's own unless the data's path names a registered
// view; the middle colours its picture from the event's Resources themes,
// the background binds its looks to the event.
TEST_F(HolidayViewsRun, TheGradientPromoTakesTheContentsItsTypeNamesInTheEventsColours) {
    // The content type works like two switches: 1 brings the middle, 2 the background, 3 both and
    // 0 neither.
    struct Case {
        int contentType;
        bool content, background;
        const char* contentPath;
    };
    Engine::TemplateRegistry::Register<EventPreparationPromoWithGradientContent>(
        "NamedGradientContent", [](Engine::Transform* parent) {
            Engine::GameObject* made = Engine::GameObject::Create("Named", parent);
            // A height of 90 marks this registered view; the holiday's own middle is 220 high, so
            // the height shows which of the two was made.
            made->AddComponent<EventPreparationPromoWithGradientContent>()->_height = 90;
            return made;
        });
    for (const Case& c : {Case{0, false, false, "GradientContent"}, Case{1, true, false, "GradientContent"},
                          Case{2, false, true, "GradientContent"}, Case{3, true, true, "GradientContent"},
                          Case{1, true, false, "NamedGradientContent"}}) {
        SCOPED_TRACE(testing::Message() << c.contentType << " " << c.contentPath);
        std::filesystem::remove_all(dir / "persistent");
        std::filesystem::remove_all(dir / "CorvaneData");
        // The windows last over the rounds, so the list is emptied for the count of one below to
        // hold each time.
        windows->GradientPromos.clear();
        InstallWith(4, nullptr, nullptr, [&](const std::filesystem::path& copy) {
            Rewrite(copy / "resources" / "EventPreparationData.json", [&](nlohmann::json& data) {
                data["promoPopupWithGradientContentType"] = c.contentType;
                data["PromoWithGradientContentPath"] = c.contentPath;
                data["PromoWithGradientBackgroundPath"] = "GradientBackground";
            });
            // All three objects are put into the package in each round, so whether a part is there
            // depends on the content type and not on a missing file.
            for (const char* name :
                 {"GradientContent.json", "NamedGradientContent.json", "GradientBackground.json"}) {
                std::ofstream(copy / "resources" / name) << "{}";
            }
            std::ofstream(copy / "resources" / "EventPreparation_ThemesProvider.json") << R"({"Themes": [
                {"Key": "Light", "IsDefault": true, "Setting": {"Setting": "um_holiday", "Colors": {
                    "um_event_preparation_promopopup_top": "#FF0000"}}}]})";
        });
        StartWithViews();
        ASSERT_TRUE(Pass());
        ASSERT_EQ(windows->GradientPromos.size(), 1U);
        const auto& s = windows->GradientPromos[0];
        ASSERT_EQ(s.PopupContentTemplate != nullptr, c.content);
        ASSERT_EQ(s.PopupBackgroundTemplate != nullptr, c.background);
        if (c.content) {
            Engine::GameObject* copy = Engine::Object::Instantiate(s.PopupContentTemplate->gameObject());
            views.push_back(copy);
            auto* content = copy->GetComponent<EventPreparationPromoWithGradientContent>();
            ASSERT_NE(content, nullptr);
            // The content and the background are told their event after they are copied, and
            // before they are shown: that is how they find the right themes.
            content->SetEventId(9001);
            const bool named = std::string(c.contentPath) == "NamedGradientContent";
            EXPECT_EQ(content->ShowAndGetHeight(), named ? 90.0f : 220.0f);
            // The registered view has nothing but its component, with no background picture, so
            // the colour is checked on the holiday's own view only.
            if (!named) {
                EXPECT_EQ(content->_background->color(), Engine::Color(1, 0, 0, 1))
                    << "the theme's top colour";
            }
        }
        if (c.background) {
            Engine::GameObject* copy = Engine::Object::Instantiate(s.PopupBackgroundTemplate->gameObject());
            views.push_back(copy);
            auto* background = copy->GetComponent<EventPreparationPromoWithGradientBackground>();
            ASSERT_NE(background, nullptr);
            background->SetEventId(9001);
            background->Show();
            // Bound to the event: a theme change colours its looks.
            ASSERT_NE(background->_themedColorList.Get(), nullptr);
            EXPECT_TRUE(background->_themedColorList->IsInitialized());
            EXPECT_TRUE(background->_themedColorList->enabled());
        }
    }
}

// After the end the lose popup carries the holiday's time-up middle; a
// Resources package without the lose content object opens no popup.
TEST_F(HolidayViewsRun, TheLosePopupCarriesTheTimeUpContentOnlyWhenThePackageHoldsIt) {
    for (const bool present : {true, false}) {
        SCOPED_TRACE(present);
        std::filesystem::remove_all(dir / "persistent");
        std::filesystem::remove_all(dir / "CorvaneData");
        windows->Finishes.clear();
        // The clock is put back because the round before left it eight days on, and the event
        // would be over at its first start.
        Corvane::Core::CTime::SetUtcNow(Core::Records::DateTimeExt::FromUnixTimestamp(1'798'070'400 + 3600));
        InstallWith(0, nullptr, nullptr, [present](const std::filesystem::path& copy) {
            if (!present) {
                std::filesystem::remove(copy / "resources" / "FinishContentLosePath.json");
            }
        });
        StartWithViews();
        Event().Data().SetIsBannerShown(true);
        // The shown flags are for a player who met the event while it ran. They are saved here,
        // and the second start, after the end, reads them back.
        Event().Data().SetIsPromoPopupShown(true);
        Event().Data().Save();
        Corvane::Core::CTime::SetUtcNow(
            Core::Records::DateTimeExt::FromUnixTimestamp(1'798'070'400 + 8 * 86400));
        StartWithViews();
        analytics->Clear();
        // Without the content object the pass must open nothing at all, not a lose popup with an
        // empty middle.
        EXPECT_EQ(Pass(), present);
        ASSERT_EQ(windows->Finishes.size(), present ? 1U : 0U);
        if (present) {
            const auto* content = windows->Finishes[0].PopupContentTemplate;
            ASSERT_NE(content, nullptr);
            EXPECT_EQ(content->gameObject()->name(), "EventPreparationTimeUpContent");
        }
    }
}

// The game's avatars with special ones on: claims and choices as lines.
class SpecialAvatars final : public Avatars::IAvatarsController {
public:
    // Only a claim and a choice leave a line; the other calls do nothing, so a list with a single
    // entry means one claim and no more.
    std::vector<std::string> Calls;
    bool IsEnabled() const override { return true; }
    void AddBasicAvatarProgress(const std::map<std::uint8_t, std::uint32_t>&) override {}
    bool IsSpecialEnabled() const override { return true; }
    void CacheAvatars(const std::vector<std::uint32_t>&, Avatars::AvatarType) override {}
    void ClaimSpecialAvatar(std::uint32_t id, const std::string& source) override {
        Calls.push_back("claim " + std::to_string(id) + " " + source);
    }
    void GetAvatar(std::uint32_t, Avatars::AvatarType, Avatars::AvatarsSpriteRequestCallback) override {}
    void ReleaseAvatar(const Avatars::AvatarSpritePtr&) override {}
    bool SetUserAvatar(std::uint32_t id, Avatars::AvatarType) override {
        Calls.push_back("use " + std::to_string(id));
        return true;
    }
    bool TryOpenRewardScreen(const std::string&, bool) override { return false; }
};

TEST_F(HolidayViewsRun, WithAvatarsTheRewardPopupClaimsAsItOpensOnceAndThePromotionSavesItsFlag) {
    auto avatars = std::make_shared<SpecialAvatars>();
    // Set before the start, when the framework takes its avatars.
    avatarsController = avatars;
    // The framework takes avatars only with its badge's template.
    Engine::TemplateRegistry::Register(
        "Badge", [](Engine::Transform* parent) { return Engine::GameObject::Create("Badge", parent); });
    settings->Avatars()->_badgeTemplate = "Badge";
    InstallWith(0, nullptr, nlohmann::json::array({{{"AvatarId", 77}}}));
    StartWithViews();
    ASSERT_TRUE(Event().IsAvatars());

    // The promotion needs no win. Its flag is stored as it opens, so it is not shown by itself
    // again.
    EXPECT_TRUE(screens->Ui().TryOpenPromotionAvatarPopup(Event(), "ge_screen", {}, {}, false, {}));
    ASSERT_EQ(windows->AvatarPromotions.size(), 1U);
    EXPECT_EQ(windows->AvatarPromotions[0].AvatarId, 77U);
    EXPECT_EQ(windows->AvatarPromotions[0].ScreenId, std::optional<std::string>("g_avatar_prom"));
    EXPECT_TRUE(Event().Data().IsAvatarPromotionPopupShown()) << "saved as it opened";

    Win();
    // Emptied after the win, so the claim below is the work of the popup and not of the win.
    avatars->Calls.clear();
    EXPECT_TRUE(screens->TryOpenRewardAvatarPopup(Event(), "g_startscreen"));
    ASSERT_EQ(windows->AvatarRewards.size(), 1U);
    EXPECT_EQ(avatars->Calls, (std::vector<std::string>{"claim 77 holiday"})) << "claimed as it opens";
    EXPECT_EQ(windows->AvatarRewards[0].OpenPlacement, "g_startscreen");
    // Applying chooses the avatar that was claimed at opening. A player who only closes the popup
    // therefore keeps the avatar but does not wear it.
    windows->AvatarRewards[0].OnApply();
    EXPECT_EQ(avatars->Calls.back(), "use 77");
    windows->AvatarRewards[0].OnClosed();
    // The popup's theme set leaves with it. The second call is refused although the event and its
    // avatar are still there.
    EXPECT_FALSE(Event().HasSettings(HolidaySettingsKind::Themes, PackageType::Resources));
    EXPECT_FALSE(screens->TryOpenRewardAvatarPopup(Event(), "g_startscreen")) << "once per event";
    EXPECT_EQ(windows->AvatarRewards.size(), 1U);
}

// The framework's packages, but a Resources download stays in flight until
// the test answers it.
class HeldResourcesDoor final : public Core::ICommonEventPackages {
public:
    using Package = Core::Records::MasterConfigEventPackage;
    // Keeps the address of the fixture's pointer and not a copy of it. The door is made before the
    // first Start, when that pointer is still null, and must later see whichever module is
    // running.
    explicit HeldResourcesDoor(const std::shared_ptr<EventPreparationController>& holiday)
        : _holiday(&holiday) {}

    void Answer(Core::PackageCallbackReason reason) {
        // The handler is taken out before it is called, so an answer that leads to a new request
        // for the package does not wipe that request. Answering with nothing in flight fails the
        // test.
        auto held = std::move(_held);
        _held = nullptr;
        ASSERT_TRUE(held) << "no Resources download in flight";
        held(reason);
    }
    void RequestDownloadPackage(const Package& package, Core::EventPackageDownloadCallbackDelegate onDone,
                                const Core::Analytics::AnalyticsEventMeta& meta, bool cold, bool newSession,
                                Core::EventPackageDownloadCallbackDelegate attempt) override {
        // A request for the Resources package stops here and its end is kept for Answer. The other
        // packages go on to the framework unchanged, so the rest of the event loads as usual. A
        // second request before an answer would replace the first.
        if (package.PackageType == static_cast<std::uint32_t>(PackageType::Resources)) {
            _held = std::move(onDone);
            return;
        }
        Door().RequestDownloadPackage(package, std::move(onDone), meta, cold, newSession, std::move(attempt));
    }
    void RequestForceLastAttempt(const Package& package,
                                 const Core::Analytics::AnalyticsEventMeta& meta) override {
        Door().RequestForceLastAttempt(package, meta);
    }
    void AbortDownloadPackage(const Package& package) override { Door().AbortDownloadPackage(package); }
    bool IsPackageDownloaded(const Package& package, bool withVersionCheck) override {
        return Door().IsPackageDownloaded(package, withVersionCheck);
    }
    bool IsPackageUpdateDownloaded(const Package& package) override {
        return Door().IsPackageUpdateDownloaded(package);
    }
    void RemovePackage(const Package& package) override { Door().RemovePackage(package); }
    void RemovePackageUpdate(const Package& package) override { Door().RemovePackageUpdate(package); }
    std::optional<std::vector<std::uint8_t>> GetCvrResourceBytes(std::uint32_t type, std::uint32_t id,
                                                                 std::string_view name) const override {
        return Door().GetCvrResourceBytes(type, id, name);
    }

private:
    // The framework of the running start.
    Core::SubControllerPackagesDoor Door() const {
        // Built anew for each call, because the framework's packages change with a restart.
        return Core::SubControllerPackagesDoor(*(*_holiday)->Framework().Packages);
    }

    const std::shared_ptr<EventPreparationController>* _holiday;
    Core::EventPackageDownloadCallbackDelegate _held;
};

// A download that ends before the second is up opens its outcome when the
// second is: 300 ms in, 700 ms later; one that ends after it, at once.
// Offline, the tap shows the no-internet alert with no loading screen.
TEST_F(HolidayViewsRun, TheLoadingScreenOfATapStaysUpASecondFromTheTap) {
    HeldResourcesDoor door(holiday);
    // Has to be set before Start, which hands the door to the module.
    packagesDoor = &door;
    const auto alerts = [&] {
        return std::ranges::count_if(recording->Calls,
                                     [](const std::string& call) { return call.starts_with("alert"); });
    };
    // Takes the Resources package off the device, so the next tap has something to download. Each
    // round does this again, before the lines are cleared.
    const auto removeResources = [&] {
        const auto& current = Event().PackagesData().PackagesCurrent();
        const auto resources = std::ranges::find_if(current, [](const auto& p) {
            return p.PackageType == static_cast<std::uint32_t>(PackageType::Resources);
        });
        ASSERT_NE(resources, current.end());
        holiday->Framework().Packages->RemovePackage(&*resources);
    };
    InstallWith(0);
    StartWithViews();
    struct Case {
        // How long the download takes from the tap. The two cases lie on either side of the one
        // second the loading screen stays up.
        int DownloadMs;
        int ThenMs; // from the download's end to the outcome
    };
    for (const Case c : {Case{300, 700}, Case{1500, 0}}) {
        SCOPED_TRACE(c.DownloadMs);
        removeResources();
        recording->Calls.clear();
        // The clock is fixed and moves only when the test moves it, so the time of the tap is kept
        // to count from.
        const Corvane::Core::DateTime tapped = Corvane::Core::CTime::UtcNow();
        EXPECT_FALSE(screens->OpenEventScreenFromBanner(Event()));
        ASSERT_EQ(recording->Calls, (std::vector<std::string>{"loading"}));
        for (int ms = 100; ms <= c.DownloadMs; ms += 100) {
            // The clock and the frames advance together while the download runs, so that at the
            // answer both agree on the time since the tap.
            Corvane::Core::CTime::SetUtcNow(tapped.AddMilliseconds(ms));
            host->StepFrames(1, 0.1f);
        }
        door.Answer(Core::PackageCallbackReason::NoSpace);
        // After an early answer the rest of the second is still to wait: 1000 - 300 = 700 ms,
        // seven frames of 100 ms with no alert before any of them. For the late answer this loop
        // does not run and the outcome must be there at once.
        for (int ms = 100; ms <= c.ThenMs; ms += 100) {
            EXPECT_EQ(alerts(), 0) << ms << " ms after the download";
            host->StepFrames(1, 0.1f);
        }
        if (c.ThenMs > 0) {
            // Seven steps of 0.1 s in floating point can fall just short of 0.7 s, so one small
            // frame carries the wait over its end.
            host->StepFrames(1, 0.01f);
        }
        EXPECT_EQ(recording->Calls, (std::vector<std::string>{"loading", "close loading",
                                                              "alert 1 g_event_banner_active 9001"}))
            << "the no-space alert once the loading screen is closed";
    }

    recording->Calls.clear();
    Corvane::Utils::ApplicationPlatform offline;
    // With no network there is nothing to wait for, so the alert has to come without a loading
    // screen before it.
    offline.Reachability = [] { return Corvane::Utils::NetworkReachability::NotReachable; };
    Corvane::Utils::ApplicationUtils::SetPlatform(offline);
    EXPECT_FALSE(screens->OpenEventScreenFromBanner(Event()));
    EXPECT_EQ(recording->Calls, (std::vector<std::string>{"alert 0 g_event_banner_active 9001"}));
}

// A tap while the Resources package is not on the device: the loading
// screen stays up at least a second from the tap, then closes before the
// download's outcome shows (offline, the framework fails the download at
// once: the something-wrong alert); one the player closed first shows
// nothing.
TEST_F(HolidayViewsRun, ATapWhileTheResourcesDownloadKeepsTheLoadingScreenUpASecond) {
    const auto alerts = [&] {
        return std::ranges::count_if(recording->Calls,
                                     [](const std::string& call) { return call.starts_with("alert"); });
    };
    for (const bool closedByPlayer : {false, true}) {
        SCOPED_TRACE(closedByPlayer ? "closed by the player" : "left up");
        InstallWith(0);
        StartWithViews();
        recording->Calls.clear();
        const auto& current = Event().PackagesData().PackagesCurrent();
        const auto resources = std::ranges::find_if(current, [](const auto& p) {
            return p.PackageType == static_cast<std::uint32_t>(PackageType::Resources);
        });
        ASSERT_NE(resources, current.end());
        holiday->Framework().Packages->RemovePackage(&*resources);
        ASSERT_FALSE(Event().Packages().IsAllPackagesLoaded());

        // False, since no screen opened in the call itself; the loading screen has taken over.
        EXPECT_FALSE(screens->OpenEventScreenFromBanner(Event()));
        ASSERT_EQ(recording->Calls, (std::vector<std::string>{"loading"}));
        ASSERT_TRUE(screens->Ui().IsLoading());
        if (closedByPlayer) {
            // Runs the close handler without writing a line, as no code asked for the close.
            recording->ClosedByPlayer();
        }
        // Ten frames of 0.1 s make up the second, with the check made before each frame, from 0 to
        // 900 ms. The two frames after the loop leave room for the outcome to appear.
        for (int frame = 0; frame < 10; ++frame) {
            EXPECT_EQ(alerts(), 0) << "at " << frame * 100 << " ms";
            host->StepFrames(1, 0.1f);
        }
        host->StepFrames(2, 0.1f);
        if (closedByPlayer) {
            EXPECT_EQ(alerts(), 0);
            // The player's close ends the wait for good: the failed download stays silent, and the
            // UI no longer counts as loading.
            EXPECT_FALSE(screens->Ui().IsLoading());
            continue;
        }
        EXPECT_EQ(recording->Calls, (std::vector<std::string>{"loading", "close loading",
                                                              "alert 2 g_event_banner_active 9001"}))
            << "closed before the outcome shows";
    }
}

// The holiday card's body over the installed score-points event, its
// stages resized to 8 and 8 points.
class HolidayCardRun : public HolidayViewsRun {
protected:
    void InstallEightAndEight() {
        // Two stages of 8 points: the first ends at 8 and the second at 16, so a progress of 5
        // reads 5/8 and one of 16 has both stages done.
        InstallWith(0, nullptr, nullptr, [](const std::filesystem::path& copy) {
            std::ofstream(copy / "levels" / "segment0.json")
                << R"({"startItemIds": [1], "levels": [], "steps": [)"
                   R"({"hideItemIds": [], "showItemIds": [2], "finalHideItemIds": [], "points": 8},)"
                   R"({"hideItemIds": [], "showItemIds": [3], "finalHideItemIds": [], "points": 8}]})";
        });
        StartWithViews();
    }
    // Progress `a` of which the card last showed `last`, to be animated.
    void Progress(std::int32_t a, std::int32_t last, bool won = false) {
        // Writes the saved data directly and does not play matches, so it sends no stage or win
        // events and leaves the event's state alone. It must come before the body is shown,
        // because the show uses up the animation flag.
        auto& saved = Event().Data();
        saved.SetEventProgress(a, "default", 0);
        saved.SetLastAwardedOnWidgetEventProgress(last);
        saved.SetNeedWidgetAnimation(true);
        saved.SetIsWin(won);
        saved.Save();
    }
    // Builds by hand what a card would give its body: a slot of a card's size, a button and a
    // hidden badge. Each call makes a new body, and button and badge then point to the newest one.
    EventPreparationWidgetContent& Body() {
        Engine::GameObject* slot = Engine::GameObject::Create("Card");
        slot->rectTransform()->SetSizeDelta({335, 100});
        views.push_back(slot);
        button = Engine::GameObject::Create("Button", slot->transform())->rectTransform();
        badge = Engine::GameObject::Create("Badge", button)->rectTransform()->gameObject();
        badge->SetActive(false);
        Engine::GameObject* made =
            Engine::Instantiate(HolidayWidgetTemplates::Content, slot->transform(), {});
        auto* body = made ? made->GetComponent<EventPreparationWidgetContent>() : nullptr;
        if (!body) {
            throw std::runtime_error("the content template made no body");
        }
        auto data = std::make_shared<EventPreparationWidgetContentData>(nullptr, 9001);
        // Looks the event up at each use instead of holding a pointer to it, so the content does
        // not outlive the event it shows.
        data->Ev = [this]() -> PreparationEvent* { return holiday->Processor()->GetEvent(9001); };
        data->Texts = holiday->Framework().Localization;
        data->ButtonRectTransform = button;
        data->ButtonBadge = badge;
        data->AnimationTarget = button;
        EXPECT_TRUE(body->OnInit(data));
        return *body;
    }
    std::string Counter(EventPreparationWidgetContent& body) { return body._title->text(); }
    // Frames until `done`; the seconds it took.
    float Until(const std::function<bool()>& done) {
        // Gives up after five seconds, so an animation that never ends fails a check on the time
        // or the result and does not hang the test. If the condition already holds, no frame is
        // stepped and the time is 0.
        float t = 0;
        while (!done() && t < 5) {
            host->StepFrames(1, 1.0f / 60);
            t += 1.0f / 60;
        }
        return t;
    }

    Engine::RectTransform* button = nullptr;
    Engine::GameObject* badge = nullptr;
};

TEST_F(HolidayCardRun, ProgressWithinAStageRunsTheBarAndCounterUpWithoutAFlight) {
    InstallEightAndEight();
    // From 3 to 5 points inside the first stage of 8: no stage ends, so only the bar and the
    // counter move.
    Progress(5, 3);
    auto& body = Body();
    EXPECT_TRUE(body.HasAnimation());
    body.ShowLogic();
    EXPECT_EQ(Counter(body), "3/8");
    // The flag goes out with the show and not with the end of the animation, so a card that is
    // shown again does not replay it.
    EXPECT_FALSE(Event().Data().NeedWidgetAnimation()) << "consumed by the show";
    bool done = false;
    body.LaunchAnimation([&] { done = true; });
    // Half a second, with three frames of room either way. At the end the bar stands at 5 / 8 =
    // 0.625.
    EXPECT_NEAR(Until([&] { return done; }), 0.5f, 3.0f / 60);
    EXPECT_EQ(Counter(body), "5/8");
    EXPECT_NEAR(body._progress->Fill(), 5.0f / 8, 1e-3f);
    EXPECT_EQ(body._giftBox->transform()->parent()->childCount(), body._contentRectTransform->childCount())
        << "no flying copy";
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_FALSE(Event().Data().NeedBadgeOnWidget());
}

TEST_F(HolidayCardRun, AStageEndFliesTheGiftPulsesTheButtonAndShowsTheNextStage) {
    struct Case {
        const char* name;
        std::int32_t progress, last;
        const char* before;
    };
    // In the first case progress goes from 3 to 8 and ends stage one. In the second it goes from 3
    // to 16, over two stage ends; only the last stage is played, so the counter begins at 0/8 and
    // not at 3/8.
    for (const Case& c : {Case{"one stage ended", 8, 3, "3/8"},
                          Case{"two stages since the last show: the last only", 16, 3, "0/8"}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir / "persistent");
        std::filesystem::remove_all(dir / "CorvaneData");
        InstallEightAndEight();
        Progress(c.progress, c.last);
        auto& body = Body();
        body.ShowLogic();
        EXPECT_EQ(Counter(body), c.before);
        EXPECT_TRUE(Event().Data().NeedBadgeOnWidget()) << "stored for the later shows";
        const Engine::Vector3 start = button->localScale();
        bool done = false;
        float peak = 0;
        body.LaunchAnimation([&] { done = true; });
        EXPECT_EQ(body._giftBox->transform()->localScale().x, 0)
            << "the card's own gift waits for the copy's flight";
        // In the second case the counter reads 0/8 from the beginning, so the text alone would
        // match before anything has moved. The bar must first have been full and then have dropped
        // before the next stage counts as shown.
        bool full = false;
        const float at = Until([&] {
            // The largest scale is gathered in both waits, since the pulse may reach its top in
            // either and the button is back at its own size by the end.
            peak = std::max(peak, button->localScale().x);
            full = full || body._progress->Fill() > 0.999f;
            return full && Counter(body) == "0/8" && body._progress->Fill() < 0.999f;
        });
        EXPECT_NEAR(at, 1.0f, 3.0f / 60) << "the next stage's counter";
        EXPECT_FALSE(badge->activeSelf()) << "the badge comes at 1.05 s";
        Until([&] {
            peak = std::max(peak, button->localScale().x);
            return done;
        });
        EXPECT_TRUE(badge->activeSelf());
        EXPECT_NEAR(peak, 1.15f, 0.02f) << "the button pulses to 1.15";
        EXPECT_EQ(button->localScale(), start);
        // Everything is left ready for the next stage: an empty bar, the gift at its full size
        // again and the button as it was.
        EXPECT_EQ(body._progress->Fill(), 0);
        EXPECT_EQ(body._giftBox->transform()->localScale().x, 1);
    }
}

TEST_F(HolidayCardRun, AWonEventTurnsCompletedAndLaterDrawsItAtOnce) {
    InstallEightAndEight();
    // 16 points with 12 last shown, and the win flag set: the last stage's end and the event's end
    // come in one animation.
    Progress(16, 12, true);
    {
        auto& body = Body();
        body.ShowLogic();
        bool done = false;
        body.LaunchAnimation([&] { done = true; });
        // Stored first, so a card that is closed in the middle of its animation still shows the
        // completed look next time.
        EXPECT_TRUE(Event().Data().IsWidgetCompleted()) << "stored before the animation plays";
        Until([&] { return done; });
        EXPECT_TRUE(body._completed->gameObject()->activeSelf());
        EXPECT_TRUE(body._checkbox->gameObject()->activeSelf());
        EXPECT_FALSE(body._progress->gameObject()->activeSelf());
    }
    auto& again = Body();
    EXPECT_FALSE(again.HasAnimation());
    again.ShowLogic();
    EXPECT_TRUE(again.IsWidgetCompleted());
    EXPECT_TRUE(again._completed->gameObject()->activeSelf());
    EXPECT_FALSE(again._progress->gameObject()->activeSelf());
    bool done = false;
    // The completion is called inside LaunchAnimation with no frame stepped. Cards play one after
    // the other, so one that has nothing to play must still report that it is done.
    again.LaunchAnimation([&] { done = true; });
    EXPECT_TRUE(done) << "nothing to play: the later cards are not held up";
}

TEST_F(HolidayCardRun, AnotherContentDataIsAnInvalidCastAndTheCardHandsOverItsButton) {
    InstallEightAndEight();
    auto& body = Body();
    // The body needs its own kind of data for the event, its texts and the button. The plain base
    // data is refused with an exception instead of leaving a half-filled card.
    EXPECT_THROW(body.OnInit(std::make_shared<VaneUI::Widgets::VaneAbstractWidgetContentData>(nullptr)),
                 Base::InvalidCastException);

    Engine::GameObject* slot = Engine::GameObject::Create("Slot");
    views.push_back(slot);
    Engine::GameObject* made = Engine::Instantiate(HolidayWidgetTemplates::Card, slot->transform(), {});
    auto* card = made->GetComponent<EventPreparationBaseWidgetController>();
    ASSERT_NE(card, nullptr);
    // Made without a button, a badge or a target. Filling these in is the card's part, since only
    // the card knows its own button.
    auto content = std::make_shared<EventPreparationWidgetContentData>(nullptr, 9001);
    // The data pair wants the template and not a finished view, so the prototype is taken and the
    // card makes its own copy.
    auto* bodyTemplate = Engine::TemplateReference::ByName(HolidayWidgetTemplates::Content)
                             .Prototype(Engine::TemplateTarget{})
                             ->GetComponent<VaneUI::Widgets::VaneAbstractWidgetContent>();
    card->Initialize(std::make_shared<VaneUI::Widgets::VaneBaseWidgetData>(
        nullptr, VaneUI::Widgets::VaneWidgetContentDataPair{bodyTemplate, content}, nullptr, nullptr,
        nullptr));
    EXPECT_EQ(content->ButtonRectTransform.Get(), card->_buttonRectTransform.Get());
    EXPECT_EQ(content->ButtonBadge.Get(), card->_buttonBadge.Get());
    EXPECT_NE(content->AnimationTarget.Get(), nullptr);
    // The same refusal, seen through the card: the wrong data throws out of Initialize.
    EXPECT_THROW(
        card->Initialize(std::make_shared<VaneUI::Widgets::VaneBaseWidgetData>(
            nullptr,
            VaneUI::Widgets::VaneWidgetContentDataPair{
                bodyTemplate, std::make_shared<VaneUI::Widgets::VaneAbstractWidgetContentData>(nullptr)},
            nullptr, nullptr, nullptr)),
        Base::InvalidCastException);
}

// The event's screen made from its template over the fake windows manager,
// opened as the holiday's UI opens it, on a frame-stepped clock.
class HolidayEventScreen : public HolidayViewsRun {
protected:
    // Stages of 4, 2 and 4 points: 0..3, 4..5 and 6..9.
    void InstallThreeStages(const nlohmann::json& avatars = nullptr) {
        InstallWith(0, nullptr, avatars, [&avatars](const std::filesystem::path& copy) {
            // Avatars need two things, the list in the event's config and this flag in the
            // Resources data. Without avatars the data is left as it is.
            if (!avatars.is_null()) {
                Rewrite(copy / "resources" / "EventPreparationData.json",
                        [](nlohmann::json& data) { data["hasAvatarsSupport"] = true; });
            }
            std::ofstream(copy / "levels" / "segment0.json")
                << R"({"startItemIds": [1], "levels": [], "steps": [)"
                   R"({"hideItemIds": [], "showItemIds": [2], "finalHideItemIds": [], "points": 4},)"
                   R"({"hideItemIds": [1], "showItemIds": [3], "finalHideItemIds": [], "points": 2},)"
                   R"({"hideItemIds": [], "showItemIds": [4, 5], "finalHideItemIds": [], "points": 4}]})";
        });
        StartWithViews();
    }
    // The cursor is the last point whose stage has been played on the screen, and -1 means none
    // yet. With stages 0..3, 4..5 and 6..9, a progress of 6 and a cursor of -1 leave two stages to
    // play, while a cursor of 3 means that the first has been seen. A win also moves the event to
    // Completed, which the saved flag alone does not do.
    void Progress(std::int32_t progress, std::int32_t cursor, bool won = false) {
        auto& saved = Event().Data();
        saved.SetEventProgress(progress, "default", 0);
        saved.SetLastAwardedEventProgress(cursor);
        saved.SetIsWin(won);
        saved.Save();
        if (won) {
            Event().SetState(State::Completed, false);
        }
    }
    // The tutorial already seen, so the screen's own sequence starts.
    void TutorialSeen() {
        // The flag lies in the module's common data and not in the event's. Without it the first
        // opening shows the tutorial and the screen's own sequence waits.
        holiday->SavedData()->Common().SetIsTutorialPopUpShown(true);
        holiday->SavedData()->Common().Save();
    }
    EventPreparationScreenController& Open(bool returnToWinScreen = false,
                                           std::function<void()> onShown = nullptr) {
        // The UI's part comes first: it checks the content, adds the sets and leaves its settings
        // in the windows. PopupWindows makes only a bare component, so the real screen is then
        // built from its template here and given those same settings.
        if (!screens->ProviderUi().OpenEventScreen(9001, "banner", returnToWinScreen) ||
            windows->Screens.empty()) {
            throw std::runtime_error("the screen did not open");
        }
        Engine::GameObject* canvas = Engine::GameObject::Create("WindowsCanvas");
        canvas->AddComponent<Engine::Canvas>();
        views.push_back(canvas);
        Engine::GameObject* made =
            Engine::Instantiate(EventPreparationScreenController::TemplateName, canvas->transform(), {});
        auto* screen = made ? made->GetComponent<EventPreparationScreenController>() : nullptr;
        if (!screen) {
            throw std::runtime_error("the template made no screen");
        }
        // The order is that of a windows manager: Init, Open with the settings, Show, then
        // Subscribe, which starts the screen's sequence and its popups. The two frames at the end
        // let that begin, so times measured by a test start just after it.
        screen->Init(windows, nullptr, nullptr);
        screen->Open(windows->Screens.back());
        // With a completion the screen shows as the windows show it, animated.
        screen->Show(onShown != nullptr, onShown);
        screen->Subscribe();
        host->StepFrames(2, 1.0f / 60);
        return *screen;
    }
    static EventPreparationScreenView& ViewOf(EventPreparationScreenController& screen) {
        return *screen._view.Get();
    }
    // Frames until `done`; the seconds it took.
    float Until(const std::function<bool()>& done, float limit = 8) {
        // Steps frames of 1/60 s up to the limit, so a sequence that hangs ends in a failed check.
        // A sequence longer than the default of 8 s needs its own limit.
        float t = 0;
        while (!done() && t < limit) {
            host->StepFrames(1, 1.0f / 60);
            t += 1.0f / 60;
        }
        return t;
    }
    // The two buttons are switched together, so both must be on before the screen counts as back
    // in the player's hands.
    static bool Interactable(EventPreparationScreenView& view) {
        return view.HelpButton()->interactable() && view.ActionButton()->interactable();
    }
    static std::string CurrentStepText(EventPreparationScreenView& view) {
        // Searches only the steps that the panel shows at the moment. An empty text means that
        // none of them is current or that the panel shows no steps yet.
        EventPreparationStepsPanel* panel = view.LevelsPanel();
        for (int i = panel->CurrentLeftIndex(); i >= 0 && i <= panel->CurrentRightIndex(); ++i) {
            if (EventPreparationStepItem* item = panel->GetItem(i);
                item && item->Data() && item->Data()->State == EventPreparationStepState::Current) {
                return item->Data()->Text;
            }
        }
        return {};
    }
};

TEST_F(HolidayEventScreen, EachSituationOpensItsTitlePathPanelAndPopups) {
    struct Case {
        const char* name;
        std::int32_t progress, cursor;
        bool won;
        bool completedTitle;
        const char* path;
        bool panelShown;
        std::size_t finishPopups;
    };
    // Progress 2 is inside the first stage, so nothing new is to be played; 5 is past its 4
    // points, so one stage is. The won event has all 10 points: with the cursor at 3 the last two
    // stages are still to be played, and at 9 nothing is, so the finish popup comes at once and
    // the panel is hidden.
    const Case cases[] = {
        {"running, nothing new", 2, -1, false, false, "no new", true, 0},
        {"running, new stages", 5, -1, false, false, "new", true, 0},
        {"won, stages unplayed", 10, 3, true, true, "new", true, 0},
        {"won, all played", 10, 9, true, true, "completed", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir / "persistent");
        std::filesystem::remove_all(dir / "CorvaneData");
        // Open takes the newest settings and fails on an empty list, so entries of the round
        // before must not be left to hide a screen that did not open.
        windows->Screens.clear();
        windows->Finishes.clear();
        InstallThreeStages();
        Progress(c.progress, c.cursor, c.won);
        TutorialSeen();
        EventPreparationScreenController& screen = Open();
        EventPreparationScreenView& view = ViewOf(screen);
        EXPECT_EQ(view._title->activeSelf(), !c.completedTitle);
        EXPECT_EQ(view._titleCompleted->activeSelf(), c.completedTitle);
        const auto* path = screen.Strategy()->Animation();
        // The kinds are told apart by type, and whatever is neither of the two named ones counts
        // as "no new".
        const char* kind = dynamic_cast<const EventPreparationScreenAnimationNewItems*>(path)    ? "new"
                           : dynamic_cast<const EventPreparationScreenAnimationCompleted*>(path) ? "completed"
                                                                                                 : "no new";
        EXPECT_STREQ(kind, c.path);
        EXPECT_EQ(view.LevelsPanel()->gameObject()->activeSelf(), c.panelShown);
        EXPECT_EQ(windows->Finishes.size(), c.finishPopups) << "the finish-win popup at subscription";
        EXPECT_EQ(screen.ScreenId(), "ge_screen");
        EXPECT_EQ(screens->Ui().OpenedEventId(), std::optional<std::uint32_t>(9001));
        EXPECT_TRUE(Event().Data().IsEventScreenShown());
        const auto opened = analytics->EventsNamed("lo_screen");
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.back().Param("type"), "ge_screen");
        EXPECT_EQ(opened.back().Param("placement"), "banner");
    }
}

TEST_F(HolidayEventScreen, NewStagesPlayOneAfterTheOtherAndHandControlBackAtTheEnd) {
    InstallThreeStages();
    // Six points end the stages of 4 and 2 exactly and leave the third at 0 of 4.
    Progress(6, -1);
    TutorialSeen();
    EventPreparationScreenController& screen = Open();
    EventPreparationScreenView& view = ViewOf(screen);
    auto* path = dynamic_cast<EventPreparationScreenAnimationNewItems*>(screen.Strategy()->Animation());
    ASSERT_NE(path, nullptr);
    // The cursor moves to 5, the last point of the second stage, before the first gift flies. A
    // player who leaves in the middle does not see the same stages again.
    EXPECT_EQ(Event().Data().GetLastAwardedEventProgress(Event().Segment()), 5)
        << "both stages stored before they play";
    EXPECT_TRUE(path->IsPlaying());
    EXPECT_FALSE(Interactable(view)) << "controls off while it plays";
    EXPECT_EQ(CurrentStepText(view), "4/4") << "the first new stage current with a full ring";
    // Two passes: a 0.5 s wait, the flight (91/59 s), the items (stage 0
    // shows item 2 in 4/3 s; stage 1 hides item 1 and replaces it with 3,
    // 11/12 s late, in 11/12 s), then a 0.4 s scroll.
    const auto flying = [&] {
        for (const auto* gift :
             view.gameObject()->GetComponentsInChildren<EventPreparationGiftBoxAnimation>(false)) {
            if (gift->gameObject()->name() == "GiftBoxFlight") {
                return true;
            }
        }
        return false;
    };
    const float flies = Until(flying);
    EXPECT_NEAR(flies, 0.5f, 3.0f / 60) << "the gift flies after the stage's wait";
    // One pass without its items takes 0.5 + 1.54 + 0.4 = 2.44 s. Two of them with 1.33 s and 1.83
    // s for the items make about 8.05 s, which is why the wait below is given 12 s and not the
    // default 8.
    const float pass = 0.5f + 91.0f / 59.0f + 0.4f;
    const float took = flies + Until([&] { return !path->IsPlaying(); }, 12);
    EXPECT_NEAR(took, 2 * pass + 4.0f / 3 + 22.0f / 12, 0.1f);
    EXPECT_EQ(CurrentStepText(view), "0/4") << "the panel ends on the stage under way";
    EXPECT_TRUE(Interactable(view));
    // Stage 0 showed item 2; stage 1 hid item 1 and showed 3 in its place.
    const auto shown = [&](std::uint32_t id) {
        const auto found =
            std::ranges::find_if(view.ItemsContainer()->Items(), [id](const EventPreparationItem* item) {
                return item->Settings().id == id;
            });
        return found != view.ItemsContainer()->Items().end() && (*found)->gameObject()->activeSelf();
    };
    EXPECT_TRUE(shown(2));
    EXPECT_TRUE(shown(3));
    EXPECT_FALSE(shown(4)) << "stage 2 is still under way";
}

TEST_F(HolidayEventScreen, TheButtonsReportActAndTheBackKeyLeaves) {
    InstallThreeStages();
    Progress(2, -1);
    TutorialSeen();
    EventPreparationScreenController& screen = Open();
    EventPreparationScreenView& view = ViewOf(screen);
    // Even with no new stage the screen has a start animation, during which the buttons do not
    // answer.
    Until([&] { return Interactable(view); });
    ASSERT_TRUE(Interactable(view)) << "the start animation handed control back";
    const auto actions = [&] {
        std::vector<std::string> got;
        for (const auto& e : analytics->EventsNamed("lo_screen_action")) {
            got.push_back(e.Param("action").value_or(""));
        }
        return got;
    };
    view.HelpButton()->onClick().Invoke();
    EXPECT_EQ(windows->Tutorials.size(), 1U) << "help opens the tutorial";
    view.ActionButton()->onClick().Invoke();
    ASSERT_EQ(adapters->LevelStarts.size(), 1U) << "play asks for the event's game";
    EXPECT_TRUE(holiday->SavedData()->Common().IsPlayButtonPressed());
    // The screen leaves its back handler with the windows manager. The first call fetches it and
    // the second pair of brackets runs it, as the device's back key would.
    ASSERT_TRUE(windows->OnEscape());
    windows->OnEscape()();
    EXPECT_EQ(adapters->StartScreens, 1) << "back goes to the start screen";
    // Each press is reported once and in the order pressed, with nothing reported by the opening
    // itself.
    EXPECT_EQ(actions(), (std::vector<std::string>{"tutorial", "play", "back"}));
}

// The framework's badge template: the badge, its button and the root its
// click animates.
void RegisterAvatarBadge() {
    Engine::TemplateRegistry::Register("Badge", [](Engine::Transform* parent) {
        Engine::GameObject* root = Engine::GameObject::Create("AvatarBadge", parent);
        // The framework looks for the badge component on the root. The fields that an asset would
        // fill are set by hand here.
        auto* badge = root->AddComponent<E::CommonAvatarBadge>();
        Engine::GameObject* body = Engine::GameObject::Create("Body", root->transform());
        body->AddComponent<Engine::Image>();
        badge->_button = body->AddComponent<Engine::Button>();
        badge->_animationRootRt = body->rectTransform();
        return root;
    });
}

TEST_F(HolidayEventScreen, TheAvatarBadgeFollowsThePromotionAndATapOpensItAgainOrGivesControlBack) {
    avatarsController = std::make_shared<SpecialAvatars>();
    RegisterAvatarBadge();
    settings->Avatars()->_badgeTemplate = "Badge";
    // With the avatar in the config and the support flag in the data, the screen gets a badge and
    // offers the promotion.
    InstallThreeStages(nlohmann::json::array({{{"AvatarId", 77}}}));
    Progress(2, -1);
    TutorialSeen();
    EventPreparationScreenController& screen = Open();
    EventPreparationScreenView& view = ViewOf(screen);
    E::CommonAvatarBadge* badge = view.AvatarBadge();
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->gameObject()->activeSelf()) << "hidden until the promotion has shown";
    ASSERT_EQ(windows->AvatarPromotions.size(), 1U) << "the promotion at the first opening";
    EXPECT_TRUE(windows->AvatarPromotions[0].WithBadgeAnimation);
    EXPECT_EQ(windows->AvatarPromotions[0].AvatarBadge.Get(), badge) << "it flies the avatar to the badge";
    // The popup closes: the manager subscribes the screen again.
    screen.Unsubscribe();
    screen.Subscribe();
    Until([&] { return Interactable(view); });
    ASSERT_TRUE(badge->Interactable());
    ASSERT_EQ(windows->AvatarPromotions.size(), 1U) << "shown once";

    // Promotions is the running total with the one from the first opening. The refused popup adds
    // none, so the total stays at 2. Tutorials then shows whether the screen took a help press:
    // none while a popup lies over it, one when the popup failed and control came back.
    struct Case {
        const char* Name;
        bool Refused;
        std::size_t Promotions; // opened so far
        std::size_t Tutorials;  // after a help press once the click has played
    };
    const Case cases[] = {{"the popup opens over the screen", false, 2, 0},
                          {"the popup does not open: the screen takes input again", true, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        windows->RefuseAvatarPromotions = c.Refused;
        windows->Tutorials.clear();
        badge->_button->onClick().Invoke();
        EXPECT_EQ(analytics->EventsNamed("lo_screen_action").back().Param("action"),
                  std::optional<std::string>("avatar"));
        // Pressed before any frame has gone by, while the badge is still playing its click, so the
        // press must be lost.
        view.HelpButton()->onClick().Invoke();
        EXPECT_TRUE(windows->Tutorials.empty()) << "no input while the badge's click plays";
        // Twelve frames, 0.2 s, are enough for the click to play out and the popup to be asked
        // for.
        host->StepFrames(12, 1.0f / 60);
        ASSERT_EQ(windows->AvatarPromotions.size(), c.Promotions);
        EXPECT_FALSE(windows->AvatarPromotions.back().WithBadgeAnimation);
        EXPECT_EQ(windows->AvatarPromotions.back().AvatarBadge.Get(), nullptr);
        view.HelpButton()->onClick().Invoke();
        EXPECT_EQ(windows->Tutorials.size(), c.Tutorials);
        // A popup that opened closes again.
        screen.Unsubscribe();
        screen.Subscribe();
        host->StepFrames(2, 1.0f / 60);
    }
}

TEST_F(HolidayEventScreen, TheFirstOpeningShowsTheTutorialBeforeItsOwnSequence) {
    InstallThreeStages();
    // Five points end the first stage, so there is a sequence to play and the test can see it
    // being held back.
    Progress(5, -1);
    EventPreparationScreenController& screen = Open();
    EXPECT_EQ(windows->Tutorials.size(), 1U);
    EXPECT_TRUE(holiday->SavedData()->Common().IsTutorialPopUpShown());
    auto* path = dynamic_cast<EventPreparationScreenAnimationNewItems*>(screen.Strategy()->Animation());
    ASSERT_NE(path, nullptr);
    EXPECT_FALSE(path->IsPlaying()) << "the sequence waits for the tutorial";
    // The cursor is untouched, so the stage has not been counted as played while the tutorial
    // covers it.
    EXPECT_EQ(Event().Data().GetLastAwardedEventProgress(Event().Segment()), -1);
    // The tutorial closes: the manager subscribes the screen again.
    screen.Unsubscribe();
    screen.Subscribe();
    host->StepFrames(2, 1.0f / 60);
    EXPECT_EQ(windows->Tutorials.size(), 1U) << "once";
    // Asked for again after the second subscription and not taken from before, as the path may
    // have been made anew.
    path = dynamic_cast<EventPreparationScreenAnimationNewItems*>(screen.Strategy()->Animation());
    ASSERT_NE(path, nullptr);
    EXPECT_TRUE(path->IsPlaying());
}

// The screen appears from under a cover that fades out in 0.3 s; the show
// completes once it is gone, and only then do the windows wire its buttons.
TEST_F(HolidayEventScreen, TheScreenAppearsFromUnderACoverThatFadesOutBeforeTheShowCompletes) {
    InstallThreeStages();
    TutorialSeen();
    bool shown = false;
    // The completion makes Open show the screen animated; the other tests leave it out and get the
    // screen at once.
    EventPreparationScreenController& screen = Open(false, [&] { shown = true; });
    auto* appear = screen.GetComponent<EventPreparationScreenAppearAnimation>();
    ASSERT_NE(appear, nullptr);
    Engine::Image* cover = appear->_animationImage.Get();
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->gameObject()->activeInHierarchy());
    // Later siblings are drawn on top, so the last place under the parent puts the cover over the
    // whole screen.
    EXPECT_EQ(cover->transform()->GetSiblingIndex(), cover->transform()->parent()->childCount() - 1)
        << "over everything";
    EXPECT_GT(cover->color().a, 0.9f);
    // Open has already stepped two frames. Seven more make 9 / 60 = 0.15 s, the middle of the
    // fade, so the cover must be partly clear. The twelve after that reach 0.35 s, past its end.
    host->StepFrames(7, 1.0f / 60);
    EXPECT_GT(cover->color().a, 0.1f);
    EXPECT_LT(cover->color().a, 0.9f);
    EXPECT_FALSE(shown);
    host->StepFrames(12, 1.0f / 60);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(cover->gameObject()->activeSelf());
    EXPECT_FALSE(appear->IsPlaying());
}

TEST_F(HolidayEventScreen, ProgressZeroNeverPlayedShowsTheTapHintAfterTwoSeconds) {
    InstallThreeStages();
    // No progress and nothing played: the player has not begun, which is when the hint is wanted.
    Progress(0, -1);
    TutorialSeen();
    EventPreparationScreenController& screen = Open();
    EventPreparationTutorialHand* hand = ViewOf(screen)._tutorialHand.Get();
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->IsRunning());
    auto* group = hand->_canvasGroup.Get();
    EXPECT_EQ(group->alpha(), 0);
    // The limit of 3 s leaves a second beyond the hint's wait. If it does not come, the loop ends
    // and the next check fails.
    Until([&] { return group->alpha() > 0; }, 3);
    EXPECT_GT(group->alpha(), 0) << "it appears after its 2 s wait";
    screen.Unsubscribe();
    EXPECT_FALSE(hand->IsRunning()) << "covered: the hint stops";
}

TEST_F(HolidayEventScreen, AStepWithoutAGiftBoxHandsControlBackAndKeepsTheStagesForLater) {
    InstallThreeStages();
    Progress(5, -1);
    TutorialSeen();
    // The step items' gift boxes lose their flight component.
    Engine::GameObject* probe =
        Engine::Instantiate(EventPreparationScreenController::TemplateName, nullptr, {});
    ASSERT_NE(probe, nullptr);
    views.push_back(probe);
    // Registering under the same name replaces the template, so the screen made in Open is the one
    // without the flights.
    Engine::TemplateRegistry::Register<EventPreparationScreenController>(
        EventPreparationScreenController::TemplateName, [](Engine::Transform* parent) {
            Engine::GameObject* made = EventPreparationScreenTemplates::BuildScreen(parent);
            // Inactive objects are searched too, because the panel copies its steps from hidden
            // templates and a gift left there would come back with each copy.
            for (auto* gift : made->GetComponentsInChildren<EventPreparationGiftBoxAnimation>(true)) {
                Engine::Object::DestroyImmediate(gift);
            }
            return made;
        });
    EventPreparationScreenController& screen = Open();
    EventPreparationScreenView& view = ViewOf(screen);
    auto* path = dynamic_cast<EventPreparationScreenAnimationNewItems*>(screen.Strategy()->Animation());
    ASSERT_NE(path, nullptr);
    // With nothing to fly, the sequence is given up at once. The buttons come back and the cursor
    // stays at -1, so the player is neither locked out nor robbed of the stages.
    EXPECT_FALSE(path->IsPlaying());
    EXPECT_TRUE(Interactable(view)) << "mended: control comes back at once";
    EXPECT_EQ(Event().Data().GetLastAwardedEventProgress(Event().Segment()), -1)
        << "the stages play at the next opening";
}

// The steps' gifts are the picture the installer hands in (the game's drawn
// gift box), each one and the template the panel copies them from.
TEST_F(HolidayEventScreen, TheStepsGiftsAreTheGivenPicture) {
    InstallThreeStages();
    Progress(2, -1);
    TutorialSeen();
    const auto drawn = Engine::Sprite::Create(
        Engine::Texture2D::Create(4, 4, Engine::TextureFormat::RGBA32, 1, false), {0, 0, 4, 4});
    Engine::TemplateRegistry::Register<EventPreparationScreenController>(
        EventPreparationScreenController::TemplateName, [drawn](Engine::Transform* parent) {
            return EventPreparationScreenTemplates::BuildScreen(parent, drawn);
        });
    EventPreparationScreenView& view = ViewOf(Open());
    // Takes in the hidden templates as well as the steps on show, since a template with another
    // picture would pass it on to later steps.
    const auto gifts = view.gameObject()->GetComponentsInChildren<EventPreparationGiftBoxAnimation>(true);
    ASSERT_GE(gifts.size(), 3U) << "the two templates and the shown steps";
    for (auto* gift : gifts) {
        const auto* image = gift->GetComponent<Engine::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->sprite(), drawn.get()) << gift->gameObject()->name();
        // The image colour is multiplied with the picture, so anything but white would tint it.
        EXPECT_EQ(image->color(), Engine::Color::white()) << "in its own colours";
    }
}

TEST_F(HolidayEventScreen, ACompletedScreensButtonLeadsToTheStartScreenAndBackCanReturnToTheWinScreen) {
    InstallThreeStages();
    Progress(10, 9, true);
    // The popup counts as shown already, so the completed screen opens with nothing above it and
    // its buttons can be pressed straight away.
    Event().Data().SetNeedSkipFinishPopup(true);
    Event().Data().Save();
    TutorialSeen();
    EventPreparationScreenView& view = ViewOf(Open());
    EXPECT_TRUE(windows->Finishes.empty()) << "its finish popup was shown before";
    ASSERT_TRUE(Interactable(view));
    // The same button that starts a level in a running event leads away in a completed one, and it
    // is reported as "main" and not as "play".
    view.ActionButton()->onClick().Invoke();
    EXPECT_EQ(adapters->StartScreens, 1);
    EXPECT_TRUE(adapters->LevelStarts.empty()) << "a completed event plays nothing";
    const auto actions = analytics->EventsNamed("lo_screen_action");
    ASSERT_EQ(actions.size(), 1U);
    EXPECT_EQ(actions[0].Param("action"), "main");

    // Opened from the win screen, back goes back there.
    EventPreparationScreenView& again = ViewOf(Open(true));
    EXPECT_TRUE(windows->Screens.back().ReturnToWinScreen);
    // Uses the button on the screen instead of the back key. The settings of this opening say
    // where it leads, so the count of start screens stays at the one from before.
    again._backButton->onClick().Invoke();
    EXPECT_EQ(adapters->WinScreenReturns, 1);
    EXPECT_EQ(adapters->StartScreens, 1);
}

TEST_F(HolidayEventScreen, APictureThatDoesNotDecodeLeavesItsItemWithoutOneAndSaysSoOnce) {
    InstallWith(0, nullptr, nullptr, [](const std::filesystem::path& copy) {
        // The file is there under its proper name but holds plain text, so it is the decoding that
        // fails and not the search for the file.
        std::ofstream(copy / "resources" / "item_2.png") << "not a picture";
    });
    StartWithViews();
    Progress(3, 2); // the first stage played: items 1 and 2 stand
    TutorialSeen();
    std::vector<std::string> warnings;
    // Listens before the screen is built, because the pictures are read while the items are made.
    // Other warnings are let through without being counted.
    auto listening =
        Log::LineWritten().Subscribe([&](Log::LogType level, const std::string& text, const std::string&) {
            if (level == Log::LogType::Warning && text.find("does not decode") != std::string::npos) {
                warnings.push_back(text);
            }
        });
    EventPreparationScreenView& view = ViewOf(Open());
    // Finds an item by its id, since the order in the container is not what this test is about.
    const auto item = [&](std::uint32_t id) -> EventPreparationItem* {
        for (EventPreparationItem* made : view.ItemsContainer()->Items()) {
            if (made->Settings().id == id) {
                return made;
            }
        }
        return nullptr;
    };
    ASSERT_NE(item(1), nullptr);
    ASSERT_NE(item(2), nullptr) << "made all the same";
    EXPECT_NE(item(1)->Image()->sprite(), nullptr);
    // The broken picture costs only itself: its item still stands in the field, and the item
    // beside it has its picture.
    EXPECT_EQ(item(2)->Image()->sprite(), nullptr);
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_NE(warnings[0].find("\"item_2\""), std::string::npos) << warnings[0];
}

TEST_F(HolidayEventScreen, TheEventsStateChangesHideTheCountdownOrLeaveTheScreen) {
    struct Case {
        const char* name;
        bool popupAbove;
    };
    for (const Case& c : {Case{"on top", false}, Case{"under a popup", true}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir / "persistent");
        std::filesystem::remove_all(dir / "CorvaneData");
        // The adapters last for the whole test, so the count of the round before is taken out.
        adapters->StartScreens = 0;
        InstallThreeStages();
        Progress(2, -1);
        TutorialSeen();
        EventPreparationScreenView& view = ViewOf(Open());
        EXPECT_TRUE(view.Timer()->gameObject()->activeSelf());
        // Finished still leaves something to see, so only the countdown goes and the player stays
        // on the screen.
        Event().SetState(State::Finished, false);
        EXPECT_FALSE(view.Timer()->gameObject()->activeSelf()) << "finished: no countdown";
        EXPECT_EQ(adapters->StartScreens, 0);
        if (c.popupAbove) {
            windows->Put<E::CommonTutorialPopupVc>();
        }
        // Emptied just before the change, so that the list shows only what leaving asks of the
        // windows: one step back when a popup lies above, nothing when the screen is on top.
        windows->Calls.clear();
        Event().SetState(State::FullyFinished, false);
        EXPECT_EQ(adapters->StartScreens, 1) << "the event left: the start screen";
        EXPECT_EQ(windows->Calls,
                  c.popupAbove ? std::vector<std::string>{"Back"} : std::vector<std::string>{})
            << "a popup above goes first";
    }
}

// A themed button over the event's Resources themes: red for normal, green
// for disabled; the disabled list's second key is missing.
TEST_F(HolidayViewsRun, AThemedButtonColoursEachStateFromItsListOrTheNormalOneAndStopsAtAMissingColour) {
    InstallWith(0, nullptr, nullptr, [](const std::filesystem::path& copy) {
        std::ofstream(copy / "resources" / "EventPreparation_ThemesProvider.json")
            << R"({"Themes": [{"Key": "Light", "IsDefault": true, "Setting": {"Setting": "um_holiday", "Colors": {)"
               R"("k_normal": "#FF0000", "k_disabled": "#00FF00"}}}]})";
    });
    StartWithViews();
    ASSERT_TRUE(Event().Packages().TryAddThemesSettings(PackageType::Resources));
    Engine::GameObject* node = Engine::GameObject::Create("Themed");
    views.push_back(node);
    const auto graphic = [&](const char* name) {
        auto* g = Engine::GameObject::Create(name, node->transform())->AddComponent<Engine::Image>();
        // Each graphic starts blue, a colour that no list uses, so one that was not touched can be
        // recognised.
        g->SetColor(Engine::Color(0, 0, 1, 1));
        return g;
    };
    Engine::Image* first = graphic("First");
    Engine::Image* second = graphic("Second");
    Engine::Image* third = graphic("Third");
    auto* button = node->AddComponent<ButtonWithThemedSelectionStates>();
    auto* normal = node->AddComponent<ThemedColorListForSelectionState>();
    // An entry is a graphic, whether to keep the colour's own alpha, and the colour's key. The
    // third graphic does not keep it, so it gets the list's 0.5 and becomes (1, 0, 0, 0.5).
    normal->_elements = {{first, true, "k_normal"}, {third, false, "k_normal"}};
    normal->_alpha = 0.5f;
    auto* disabled = node->AddComponent<ThemedColorListForSelectionState>();
    disabled->_selectionState = Engine::Selectable::SelectionState::Disabled;
    // The entry with the missing key stands between two good ones on purpose: the first is
    // coloured, and the third, although its key exists, is not reached any more.
    disabled->_elements = {
        {first, true, "k_disabled"}, {second, true, "k_missing"}, {third, true, "k_disabled"}};
    // Comes after the lists are filled, as it paints the normal state straight away.
    button->Configure(events->ThemesHandle(), PreparationEvent::EventTypeId, 9001);
    EXPECT_EQ(first->color(), Engine::Color(1, 0, 0, 1)) << "normal at once";
    EXPECT_EQ(third->color(), Engine::Color(1, 0, 0, 0.5f)) << "without UseAlpha the list's alpha";
    button->SetInteractable(false);
    EXPECT_EQ(first->color(), Engine::Color(0, 1, 0, 1)) << "disabled";
    EXPECT_EQ(second->color(), Engine::Color(0, 0, 1, 1)) << "no colour: untouched";
    EXPECT_EQ(third->color(), Engine::Color(1, 0, 0, 0.5f)) << "the pass stopped at the missing colour";
    // A state without its own list takes the normal one, fading in 0.3 s.
    button->ChangeStateWithAnimation = true;
    button->SetInteractable(true);
    // Nine frames are 0.15 s, half of the fade, so red must be somewhere between. The twelve that
    // follow bring it to 0.35 s, past its end.
    host->StepFrames(9, 1.0f / 60);
    EXPECT_GT(first->color().r, 0.1f);
    EXPECT_LT(first->color().r, 0.9f) << "fading";
    host->StepFrames(12, 1.0f / 60);
    EXPECT_EQ(first->color(), Engine::Color(1, 0, 0, 1));
    // Configure binds once.
    button->Configure(events->ThemesHandle(), PreparationEvent::EventTypeId, 42);
    button->SetInteractable(false);
    host->StepFrames(30, 1.0f / 60);
    EXPECT_EQ(first->color(), Engine::Color(0, 1, 0, 1));
}
// A finish popup whose event leaves the config closes with it; the close
// handler the popup keeps then finds no event rather than a freed one.
TEST_F(HolidayScreensRun, AnEventLeavingTheConfigClosesItsFinishPopupWhoseCloseThenFindsNoEvent) {
    InstallWith(0);
    Start();
    Win();
    ASSERT_TRUE(Pass());
    // The popup's settings, with their close handler, are still kept here after the event has
    // gone, as a popup on the screen would keep them.
    ASSERT_EQ(windows->Finishes.size(), 1U);
    // The first config without the event drops it, the second frees it.
    holiday->SetEvents(Core::ConfiguredEvents{});
    holiday->SetEvents(Core::ConfiguredEvents{});
    EXPECT_EQ(holiday->Processor()->GetEvent(9001), nullptr);
    // Exactly one: the config that drops the event closes the popup, and the next one does not ask
    // for it again.
    EXPECT_EQ(std::ranges::count_if(windows->Calls,
                                    [](const std::string& call) {
                                        return call.starts_with("Close") &&
                                               call.find("FinishPopup") != std::string::npos;
                                    }),
              1);
    // The handler has to look the event up and accept that it is gone. Without that it would work
    // on an object already freed.
    windows->Finishes[0].OnClosed();
    EXPECT_TRUE(Sent("lo_finish", "reason") != std::vector<std::string>{"win"}) << "no win ended";
    EXPECT_FALSE(Pass());
}

TEST_F(HolidayEventScreen, TheTutorialMovesTheOnboardingAsItOpensAndTurnsItsPages) {
    InstallThreeStages();
    Progress(2, -1);
    TutorialSeen();
    // A player who found the event and opened its screen.
    Event().Data().SetOnboardingValue(2);
    Event().Data().Save();
    EventPreparationScreenController& screen = Open();
    EventPreparationScreenView& view = ViewOf(screen);
    Until([&] { return Interactable(view); });
    view.HelpButton()->onClick().Invoke();
    ASSERT_EQ(windows->Tutorials.size(), 1U);
    const auto& tutorial = windows->Tutorials[0];
    ASSERT_TRUE(tutorial.OnPageChanged);
    // The player turns back and forth between two pages. The first visit to each is reported, as
    // 3.1 and 3.2, and the repeats are not.
    for (const int page : {0, 1, 0, 1}) {
        tutorial.OnPageChanged(page);
    }
    // Opened, then each page once: seen pages are not sent again.
    EXPECT_EQ(Sent("lo_onboarding", "step"), (std::vector<std::string>{"3", "3.1", "3.2"}));
    // One number holds both parts: the step 3 in the low 16 bits and the two pages seen above
    // them, 3 + 65536 * 2 = 131075.
    EXPECT_EQ(Event().Data().OnboardingValue(), 3U + 65536U * 2U) << "saved";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation
