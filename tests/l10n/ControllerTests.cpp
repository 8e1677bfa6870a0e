/*
 * Runs a LocalizationController over language files held in memory and checks text lookup, module
 * providers, language switches, the static instance and the language lists. The fixture builds and
 * initializes a provider, gives it to a controller and initializes that in turn, so the tests
 * start with English as the current language. Modules are registered on the controller afterwards
 * and take part in lookups by type and priority. The static instance is shared by the whole
 * process, so the fixture saves it before a test and sets it back afterwards.
 */
#include "l10n/AdditionalLocalizationTextFileProvider.h"
#include "l10n/L10nTestSupport.h"
#include "l10n/LanguageDetector.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/LocalizationListener.h"
#include "l10n/LocalizationTextFileProvider.h"

#include <gtest/gtest.h>

namespace Corvane::Localization {
namespace {

using Testing::JsonFile;
using Testing::Lang;

// Puts back the static instance a test replaced.
class ControllerTest : public ::testing::Test {
protected:
    // Reads the instance before the test body can build a controller. The destructor also runs
    // after a failed ASSERT, which only leaves the test body, so the restore is not skipped.
    ControllerTest() : _previous(ILocalizationController::Instance()) {}
    ~ControllerTest() override { ILocalizationController::SetInstance(_previous); }

    // The three nulls leave out the language detector, the culture config and the settings
    // checker. No device language takes part, so the file marked as default becomes the current
    // one.
    std::shared_ptr<LocalizationController> Make(std::vector<std::shared_ptr<ILocalizationFile>> files) {
        auto provider = std::make_shared<LocalizationTextFileProvider>(Testing::FilesOf(std::move(files)),
                                                                       nullptr, nullptr, nullptr);
        provider->Initialize();
        auto controller = std::make_shared<LocalizationController>(provider);
        controller->Initialize();
        return controller;
    }

    // Arabic holds only title, so after a switch to ar the keys empty and shared have no text in
    // the main file.
    std::shared_ptr<LocalizationController> MakeEnAr() {
        return Make({JsonFile("en", {{"title", "Title"}, {"empty", ""}, {"shared", "main"}}, true, false,
                              {Lang("en")}),
                     JsonFile("ar", {{"title", "عنوان"}}, false, true, {Lang("ar")})});
    }

    // The provider has one English file, marked as default, and is initialized with en before it
    // is returned, because registration is expected to refuse a provider without files.
    static std::shared_ptr<AdditionalLocalizationTextFileProvider>
    Module(const std::string& type, const std::string& name, Testing::Items items, int priority = 0) {
        auto provider = std::make_shared<AdditionalLocalizationTextFileProvider>(
            type, name, Testing::FilesOf({JsonFile("en", items, true, false, {Lang("en")})}), priority);
        provider->Initialize("en");
        return provider;
    }

private:
    std::shared_ptr<ILocalizationController> _previous;
};

TEST_F(ControllerTest, LooksUpTheFileFirstThenModulesByPriority) {
    auto controller = MakeEnAr();
    ASSERT_TRUE(controller->TryAddAdditionalProvider(
        Module("Low", "a", {{"only", "low"}, {"both", "low"}, {"shared", "module"}}, 0)));
    // The module of priority 10 is registered second, so its win on the key both comes from the
    // priority and not from the order of registration.
    ASSERT_TRUE(controller->TryAddAdditionalProvider(Module("High", "b", {{"both", "high"}}, 10)));
    struct Case {
        const char* Key;
        const char* Expected;
    };
    const Case cases[] = {
        {"title", "Title"},                         // the file
        {"empty", ""},                              // an empty text is a hit and stops the search
        {"shared", "main"},                         // the file before any module
        {"both", "high"},                           // priority 10 before 0
        {"only", "low"},    {"missing", "missing"}, // nobody: the key itself
    };
    for (const Case& c : cases) {
        EXPECT_EQ(controller->GetValueByKey(c.Key), c.Expected) << c.Key;
    }
}

TEST_F(ControllerTest, ModuleLookupsAskTheirTypeThenOnlyTheFile) {
    auto controller = MakeEnAr();
    ASSERT_TRUE(
        controller->TryAddAdditionalProvider(Module("Tournaments", "Tournaments", {{"shared", "module"}})));
    ASSERT_TRUE(controller->TryAddAdditionalProvider(Module("Events", "e1", {{"event_only", "event"}})));
    // A lookup with a type asks the module before the main file: shared gives module here, while
    // the same key without a type gives main.
    EXPECT_EQ(controller->GetValueByKey("shared", "Tournaments"), "module");
    EXPECT_EQ(controller->GetValueByKey("title", "Tournaments"), "Title");
    // With false as the last argument the main file is not consulted: it holds title, yet the
    // result is empty.
    EXPECT_EQ(controller->GetValueByKey("title", "Unregistered", false), "");
    // A miss in a lookup with a type gives an empty string, not the key. The Events module holds
    // event_only but is not asked for another type.
    EXPECT_EQ(controller->GetValueByKey("event_only", "Tournaments"), "");
    EXPECT_EQ(controller->GetValueByKey("event_only", "Unregistered"), "");
}

TEST_F(ControllerTest, RegistersAndRemovesProviders) {
    auto controller = MakeEnAr();
    auto first = Module("T", "n", {{"k", "first"}});
    EXPECT_TRUE(controller->TryAddAdditionalProvider(first));
    // A second provider of the same type and name is refused and does not replace the first, so k
    // still gives first.
    EXPECT_FALSE(controller->TryAddAdditionalProvider(Module("T", "n", {{"k", "second"}})));
    EXPECT_EQ(controller->GetValueByKey("k"), "first");
    EXPECT_FALSE(controller->TryAddAdditionalProvider(nullptr));
    EXPECT_FALSE(controller->TryAddAdditionalProvider(
        std::make_shared<AdditionalLocalizationTextFileProvider>("T", "none", Testing::FilesOf({}))));
    // An empty type is refused even though this provider has a name and an initialized file.
    EXPECT_FALSE(controller->TryAddAdditionalProvider(Module("", "n", {{"k", "v"}})));

    EXPECT_TRUE(controller->TryRemoveProvider("T", "n"));
    // Removing the last provider by name leaves its type known, so HasProvider with the type alone
    // still holds until the type itself is removed. A second removal of either kind reports false.
    EXPECT_TRUE(controller->HasProvider("T"));
    EXPECT_FALSE(controller->HasProvider("T", "n"));
    EXPECT_EQ(controller->GetValueByKey("k"), "k");
    EXPECT_FALSE(controller->TryRemoveProvider("T", "n"));
    EXPECT_TRUE(controller->TryRemoveProvider("T"));
    EXPECT_FALSE(controller->HasProvider("T"));
    EXPECT_FALSE(controller->TryRemoveProvider("T"));
}

TEST_F(ControllerTest, SetLanguageSwitchesOnlyForANewCode) {
    auto controller = MakeEnAr();
    int events = 0;
    auto subscription = controller->OnLanguageChange().Subscribe([&events] { ++events; });
    // Neither the code already current nor an empty code counts as a switch, so the counter stays
    // at 0.
    controller->SetLanguage("en");
    controller->SetLanguage("");
    EXPECT_EQ(events, 0);

    controller->SetLanguage("ar");
    EXPECT_EQ(events, 1);
    EXPECT_EQ(controller->GetActual(), "ar");
    EXPECT_TRUE(controller->IsArabic());
    EXPECT_EQ(controller->GetValueByKey("title"), "عنوان");
    EXPECT_EQ(controller->GetValueByKey("empty"), "empty"); // no fallback to the default file: the key

    // No file has the code xx, so the default en becomes current. That is a change from ar and
    // raises the second event.
    controller->SetLanguage("xx");
    EXPECT_EQ(events, 2);
    EXPECT_EQ(controller->GetActual(), "en");
    EXPECT_FALSE(controller->IsArabic());

    // Initializing again leaves the language as it is and raises no event.
    controller->Initialize();
    EXPECT_EQ(events, 2);
}

TEST_F(ControllerTest, ModuleProvidersFollowTheSwitch) {
    auto controller = MakeEnAr();
    auto module = std::make_shared<AdditionalLocalizationTextFileProvider>(
        "Gallery", "Gallery",
        Testing::FilesOf({JsonFile("en", {{"m", "en"}}, true), JsonFile("ar", {{"m", "ar"}}, false, true)}));
    // The module starts in the controller's current language. Once it is registered, the
    // controller's SetLanguage moves it too, with no further call on the module.
    module->Initialize(controller->GetActual());
    ASSERT_TRUE(controller->TryAddAdditionalProvider(module));
    controller->SetLanguage("ar");
    EXPECT_EQ(controller->GetValueByKey("m"), "ar");
    controller->SetLanguage("fr"); // main file falls back to en; so does the module
    EXPECT_EQ(controller->GetValueByKey("m"), "en");
    // Asks whether the module has a file for the code, whatever language is current: en is current
    // here, and ar still counts.
    EXPECT_TRUE(module->HasLanguageCode("ar"));
    EXPECT_FALSE(module->HasLanguageCode("fr"));
}

TEST_F(ControllerTest, TheStaticInstanceAndTheListener) {
    // Holds only if no earlier code in this process has left a LocalizationController behind,
    // which is why the fixtures of these tests restore the instance.
    EXPECT_EQ(LocalizationController::Instance(), nullptr);
    auto controller = MakeEnAr();
    // No SetInstance call was needed: building and initializing a controller in Make is enough to
    // register it.
    EXPECT_EQ(LocalizationController::Instance(), controller);
    EXPECT_EQ(LocalizationControllerBase::Instance(), controller);

    LocalizationListener listener(controller);
    std::vector<std::string> codes;
    auto subscription = listener.LocalizationChanged().Subscribe(
        [&codes](const std::string& code) { codes.push_back(code); });
    controller->SetLanguage("ar");
    EXPECT_EQ(codes, std::vector<std::string>{"ar"});
    EXPECT_EQ(listener.GetLanguageCode(), "ar");
    EXPECT_EQ(listener.GetDefaultLanguageCode(), "en");
    EXPECT_TRUE(listener.IsArabic());

    // A controller of another class is not the program's controller.
    auto other = std::make_shared<LocalizationControllerBase>(controller->Provider());
    ILocalizationController::SetInstance(other);
    EXPECT_EQ(LocalizationController::Instance(), nullptr);
    EXPECT_EQ(LocalizationControllerBase::Instance(), other);
}

TEST_F(ControllerTest, ListsLanguagesOfEveryFile) {
    auto controller = Make({JsonFile("en", {{"k", "v"}}, true, false, {Lang("en")}),
                            JsonFile("es,ca", {{"k", "v"}}, false, false, {Lang("es"), Lang("ca")}),
                            JsonFile("en", {{"k", "v"}}, false, false, {Lang("en", "gb")}, "en_gb")});
    // One entry for each language of each file: 1 from en, 2 from es,ca and 1 from en_gb make 4,
    // and the repeated en stays.
    EXPECT_EQ(controller->GetLanguagesList(), (std::vector<std::string>{"en", "es", "ca", "en"}));
    // Unique means one language for each file and not distinct codes: ca drops out as the second
    // code of its file, while en appears twice.
    EXPECT_EQ(controller->GetLanguagesListUnique(), (std::vector<std::string>{"en", "es", "en"}));
    EXPECT_EQ(controller->GetLanguagesUnique().size(), 3U);
    EXPECT_EQ(controller->GetLanguages().size(), 4U);
    EXPECT_TRUE(controller->IsExist("ca"));
    // The joined es,ca is a file code and not a language code. File codes follow the asset name,
    // so the third file is listed as en_gb although its language code is en.
    EXPECT_FALSE(controller->IsExist("es,ca"));
    EXPECT_EQ(controller->GetAllFileCodes(), (std::vector<std::string>{"en", "es,ca", "en_gb"}));
    EXPECT_EQ(controller->GetActualFileCode(), "en");
}

enum class SampleKey { title };
// The lookup template can reach this function only through argument-dependent lookup, so it must
// stay in the namespace of SampleKey. The parameter picks the overload by its type, and its value
// is not used.
constexpr std::array<Base::EnumName<SampleKey>, 1> EnumNames(SampleKey) {
    return {{{SampleKey::title, "title"}}};
}

TEST_F(ControllerTest, AnEnumerationKeyIsItsName) {
    auto controller = MakeEnAr();
    EXPECT_EQ(controller->GetValueByKey(SampleKey::title), "Title");
}

} // namespace
} // namespace Corvane::Localization
