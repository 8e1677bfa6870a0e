/*
 * Checks how a JSON list becomes the rows of the Me window. The fixture installs a device
 * detector, fills the services with fakes and with lambdas over its own flags, parses the list and
 * builds the factory from both. Tests then call Create and probe the rows through their
 * availability, page and press functions. Rows are found by position, so the indices in the tests
 * follow the order of the entries in the JSON text.
 */
#include "core/log/Logging.h"
#include "engine/HeadlessHarness.h"
#include "engine/core/ScreenUtils.h"
#include "fakes/FakeSupportDesk.h"
#include "fakes/FakeVaneAppController.h"
#include "fakes/RecordingGameAnalyticsSender.h"
#include "menus/me/MeSettingsFactory.h"
#include "ui/elements/me_window/MeWindowElementModel.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::ModulesImplementation {
namespace {

using Type = MeSettingsElementType;
using UiElements::MeWindowElementModel;

class FixedDevice final : public Utils::IDeviceTypeDetector {
public:
    explicit FixedDevice(bool tablet) : _tablet(tablet) {}
    Utils::TypeOfMobileDevice GetDeviceType(float) override {
        return _tablet ? Utils::TypeOfMobileDevice::Tablet : Utils::TypeOfMobileDevice::Phone;
    }

private:
    bool _tablet;
};

// The shipped order of the Me list, with a page template for the types
// that have one.
constexpr const char* ShippedList = R"({
  "Elements": [
    {"Type": 0}, {"Type": 14}, {"Type": 0}, {"Type": 1}, {"Type": 0}, {"Type": 2},
    {"Type": 3, "Settings": {"LocalizationKeyTitle": "me_settings", "GroupId": 1, "GroupOrder": 1,
                             "SpriteBackColor": "#FF8000", "Height": 44}},
    {"Type": 4}, {"Type": 5}, {"Type": 6}, {"Type": 7}, {"Type": 8}, {"Type": 9}, {"Type": 10}
  ],
  "Templates": [
    {"Type": 3, "ContentPhone": "menus.me.SettingsPhone", "ContentTablet": "menus.me.SettingsTablet"},
    {"Type": 7, "ContentPhone": "menus.me.About", "ContentTablet": "menus.me.About"}
  ]
})";

struct Fixture {
    // The detector goes in before the list is read and the factory built, so both run on the
    // device the test asked for.
    explicit Fixture(bool tablet, const char* list = ShippedList) {
        Utils::ScreenUtils::SetDeviceTypeDetector(std::make_shared<FixedDevice>(tablet));
        services.App = app;
        services.SupportDesk = desk;
        services.Analytics = analytics;
        // The lambdas read the fixture's flags when called, so a test can flip a flag after the
        // rows were made and see the change. They hold this, so the fixture must not move.
        services.HasReceivedZendeskMessages = [this] { return hasReplies; };
        services.IsAvatarsEnabled = [this] { return avatars; };
        services.ShowScreenUnavailable = [this] { ++toldUnavailable; };
        auto read = ReadMeSettings(list);
        EXPECT_TRUE(read) << read.Error().message;
        factory = std::make_unique<MeSettingsFactory>(std::move(read).Value(), services);
    }

    UiElements::MeWindowElementsSettings Create() { return factory->Create(nullptr); }
    // A row without an availability function counts as shown, so true means either that it has no
    // condition or that the condition holds now.
    static bool Shown(const UiElements::MeWindowElementSettingsPtr& element) {
        MeWindowElementModel model(element, nullptr, nullptr);
        return !element->GetControlAvailabilityFunc || element->GetControlAvailabilityFunc(model);
    }
    // Does nothing for a row without a default action, and does not ask whether the row is shown,
    // so hidden rows can be pressed too.
    static void Press(const UiElements::MeWindowElementSettingsPtr& element) {
        MeWindowElementModel model(element, nullptr, nullptr);
        if (element->PressActionDefault)
            element->PressActionDefault(model);
    }

    // Members go in reverse order: the factory first, then the flags and fakes its services refer
    // to, and the harness last.
    Engine::HeadlessHarness harness;
    std::shared_ptr<Fakes::FakeVaneAppController> app = std::make_shared<Fakes::FakeVaneAppController>();
    std::shared_ptr<Fakes::FakeSupportDesk> desk = std::make_shared<Fakes::FakeSupportDesk>();
    std::shared_ptr<Fakes::RecordingGameAnalyticsSender> analytics =
        std::make_shared<Fakes::RecordingGameAnalyticsSender>();
    MeSettingsServices services;
    bool hasReplies = false;
    bool avatars = false;
    int toldUnavailable = 0;
    std::unique_ptr<MeSettingsFactory> factory;
};

TEST(MeSettingsFactory, TheSettingsEntryIsTheDefaultOnTabletsOnly) {
    for (const bool tablet : {false, true}) {
        Fixture f(tablet);
        const auto created = f.Create();
        // An assertion, as the lines below index into the list.
        ASSERT_EQ(created.ElementsList.size(), 14u);
        // Index 6 is the one entry of type 3. On a phone no row is preselected and the default is
        // null.
        EXPECT_EQ(created.DefaultElement, tablet ? created.ElementsList[6] : nullptr);
        EXPECT_EQ(created.ElementsList[0]->Height, tablet ? 24 : 32);
        // The page by device, read from the list's templates.
        MeWindowElementModel model(created.ElementsList[6], nullptr, nullptr);
        ASSERT_TRUE(created.ElementsList[6]->GetContentTemplateFunc);
        // The function exists because the list has a template for type 3, yet it yields null here
        // since no page is registered under that name.
        EXPECT_EQ(created.ElementsList[6]->GetContentTemplateFunc(model).Template(), nullptr)
            << "not registered";
        // From #FF8000: FF is 255/255 = 1, 80 is 128/255, 00 is 0, and alpha, which the text
        // leaves out, is 1.
        EXPECT_EQ(created.ElementsList[6]->SpriteBackColor, (Engine::Color{1, 128.0f / 255, 0, 1}));
        // The same objects at every opening.
        EXPECT_EQ(f.Create().ElementsList, created.ElementsList);
    }
}

TEST(MeSettingsFactory, EntriesHideWhileTheirModuleOrConditionIsMissing) {
    Fixture f(false);
    const auto list = f.Create().ElementsList;
    // Empty spaces by position: 2 follows avatars, 4 the theme store, others always.
    EXPECT_TRUE(Fixture::Shown(list[0]));
    EXPECT_FALSE(Fixture::Shown(list[2]));
    EXPECT_FALSE(Fixture::Shown(list[4]));
    // The list is not made again: rows 1 and 2 ask for the flag each time, so they appear at once.
    f.avatars = true;
    EXPECT_TRUE(Fixture::Shown(list[1]));
    EXPECT_TRUE(Fixture::Shown(list[2]));
    // Pairs of list index and expected visibility, with avatars on and no reply seen yet. The
    // index is not the type: index 9, for instance, is the entry of type 6.
    const std::pair<std::size_t, bool> shown[] = {{3, false}, {5, false}, {6, true},  {7, false},
                                                  {8, true},  {9, false}, {10, true}, {11, true},
                                                  {12, true}, {13, false}};
    for (const auto& [index, expected] : shown)
        EXPECT_EQ(Fixture::Shown(list[index]), expected) << index;
    f.hasReplies = true;
    EXPECT_TRUE(Fixture::Shown(list[9])) << "tickets once a reply was seen";
}

TEST(MeSettingsFactory, EntriesWithoutAPageRunTheirActionsAndThePrivacyTitleFollowsTheRegion) {
    Fixture f(false);
    auto list = f.Create().ElementsList;
    // Row 9 is still hidden here, as no reply was seen, but Press reaches its action all the same.
    // The order matters for the desk's record: 8 asks for help, then 9 for the tickets.
    for (std::size_t index : {8u, 9u, 11u, 12u}) {
        EXPECT_FALSE(list[index]->GetContentTemplateFunc) << index;
        Fixture::Press(list[index]);
    }
    EXPECT_EQ(f.desk->Screens, (std::vector<std::string>{"help", "tickets"}));
    // All four rows report the same event, the two privacy ones included.
    EXPECT_EQ(f.analytics->Sent, (std::vector<std::string>(4, "opt_help")));
    EXPECT_EQ(f.app->PrivacyRightsShown, 1);
    EXPECT_EQ(f.app->PrivacyPreferencesShown, 1);
    EXPECT_EQ(f.toldUnavailable, 4) << "each row says when the device has no screen for it";
    EXPECT_EQ(list[12]->LocalizationKeyTitle, "common_privacy_preferences");
    // The region changes after the factory was built, and the title is read again after another
    // Create, so it must not be fixed at construction.
    f.app->Region = Platform::VaneRegion::US_CA;
    list = f.Create().ElementsList;
    EXPECT_EQ(list[12]->LocalizationKeyTitle, "common_do_not_sell");
}

TEST(MeSettingsFactory, AnUnknownTypeIsLoggedAndLeftOutAndABadListIsAnError) {
    std::vector<std::string> errors;
    // The sink writes into a local vector, so the previous one has to be put back before this test
    // ends.
    auto previous = Log::SetSink([&errors](Log::LogType level, const std::string& text) {
        if (level == Log::LogType::Error)
            errors.push_back(text);
    });
    // The entry in the middle is the bad one, which shows that reading goes on after it: three
    // entries in, two out. The logged position counts from zero, hence entry 1.
    Fixture f(false, R"({"Elements": [{"Type": 3}, {"Type": 11}, {"Type": 5}], "Templates": []})");
    const auto list = f.Create().ElementsList;
    Log::SetSink(std::move(previous));
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(errors, (std::vector<std::string>{"Me list entry 1: type 11 is out of range"}));
    // Text that does not parse is told apart from JSON of the wrong form. A type given as the text
    // "3" is refused, not converted.
    EXPECT_EQ(ReadMeSettings("not json").Error().reason, MeSettingsFailure::NotJson);
    EXPECT_EQ(ReadMeSettings("[1, 2]").Error().reason, MeSettingsFailure::BadShape);
    EXPECT_EQ(ReadMeSettings(R"({"Elements": [{"Type": "3"}]})").Error().reason, MeSettingsFailure::BadShape);
}

} // namespace
} // namespace Corvane::Tallyrun::ModulesImplementation
