/*
 * Supplies the fakes, the text packages and the base fixture that the rate-us tests share. The
 * native fake and the window fake write short words into one common list, which gives tests a
 * single ordered trace of what the player would see. RateUsTest::SetUp fixes the folder and the
 * clock before it opens the store. MakeStore can then open further stores on the same folder,
 * which is how Stored() tells saved values from values that exist only in memory.
 */
#pragma once

#include "core/runtime/CTime.h"
#include "core/utils/ApplicationUtils.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeFolderDataProvider.h"
#include "fakes/RecordingAnalytics.h"
#include "l10n/LanguageDetector.h"
#include "platform/rateus/INativeRateUsProvider.h"
#include "platform/rateus/IRateUsUiAdapter.h"
#include "platform/rateus/RateUsController.h"
#include "platform/rateus/RateUsDataWrapper.h"
#include "platform/rateus/RateUsLocalizationFacade.h"
#include "platform/rateus/RateUsLogicController.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"
#include "storage/store/LocalStorage.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Corvane::Platform::Testing {

// A device whose crash and ANR ages the test sets; it records the dialogs
// and store pages asked for.
class FakeNativeRateUs final : public INativeRateUsProvider {
public:
    std::int64_t SecondsFromLastAnr = -1;
    std::int64_t SecondsFromLastCrash = -1;
    // Shared with the windows' fake, so that the order shows.
    std::shared_ptr<std::vector<std::string>> Calls = std::make_shared<std::vector<std::string>>();

    // Both getters hand out an age, not a point in time, and read the field on each call, so a
    // test may change it after the controller is built.
    Core::TimeSpan GetLastAnrDateTime() override { return Since(SecondsFromLastAnr); }
    Core::TimeSpan GetLastCrashDateTime() override { return Since(SecondsFromLastCrash); }
    // The delay is part of the recorded word, so a check for "dialog 500" covers both the call and
    // its argument.
    void ShowRateDialog(std::int32_t delay) override { Calls->push_back("dialog " + std::to_string(delay)); }
    bool OpenAppInPlayStore() override {
        Calls->push_back("store");
        return true;
    }

private:
    static Core::TimeSpan Since(std::int64_t seconds) {
        // The start value -1 means that no age was set and gives a default TimeSpan; 10 gives a
        // span of ten seconds.
        return seconds == -1 ? Core::TimeSpan() : Core::TimeSpan::FromSeconds(static_cast<double>(seconds));
    }
};

class FakeRateUsUi final : public IRateUsUiAdapter {
public:
    explicit FakeRateUsUi(std::shared_ptr<std::vector<std::string>> calls) : Calls(std::move(calls)) {}

    std::shared_ptr<std::vector<std::string>> Calls;
    // Empty until a window opens, so a test must open one before it reads through this. The native
    // dialog does not fill it and ClosePopup does not clear it, so the handlers can still be
    // called afterwards.
    std::optional<RateUsWindowSettings> Last;

    void OpenPopup(const RateUsWindowSettings& settings) override {
        Calls->push_back("simple");
        Last = settings;
    }
    void OpenFilteredPopup(const RateUsWindowSettings& settings) override {
        Calls->push_back("stars");
        Last = settings;
    }
    void ClosePopup() override { Calls->push_back("close"); }
};

// The device languages the test sets.
class FixedLanguages final : public Localization::ILanguageDetector {
public:
    std::vector<std::string> Codes;
    std::vector<std::string> GetLocalizationCodes() override { return Codes; }
    std::vector<Localization::LocalizationLanguage> GetLanguages() override { return {}; }
};

// A resource package of named texts.
inline std::vector<std::uint8_t> Package(const std::vector<std::pair<std::string, std::string>>& resources) {
    CVR::CvrPackageWriter writer(false);
    for (const auto& [name, text] : resources) {
        // Resources are stored under the hash of their name, so a reader finds one only by hashing
        // exactly the same name.
        writer.AddResource(CVR::HashValue::Hash(name), std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    return writer.Build();
}

inline std::string LanguageFile(const std::string& title) {
    nlohmann::json list = nlohmann::json::array();
    // Both keys get the same title, so looking up either one tells which language file is in use.
    for (const char* key : {"rate_us_title", "rate_us_filtered_title"}) {
        list.push_back({{"Key", key}, {"Value", title}});
    }
    return nlohmann::json{{"LocalizationList", list}}.dump();
}

// The module's texts in English (the default), German and Arabic.
inline std::vector<std::uint8_t> TextsPackage() {
    // The JSON library turns a braced list into an object when each element is a pair that starts
    // with a string, and into an array otherwise. The outer list therefore becomes an object,
    // while FilesList, whose elements are objects, becomes an array of three.
    const nlohmann::json config = {{"UseHindu", false},
                                   {"FilesList",
                                    {{{"LanguageCode", "en"}, {"File", "en.json"}, {"IsDefault", true}},
                                     {{"LanguageCode", "de"}, {"File", "de.json"}},
                                     {{"LanguageCode", "ar"}, {"File", "ar.json"}, {"IsArabic", true}}}}};
    // The resource names must equal the File values above, since those are what the configuration
    // refers to.
    return Package({{RateUsLocalizationFacade::ConfigResource, config.dump()},
                    {"en.json", LanguageFile("Rate us")},
                    {"de.json", LanguageFile("Bewerte uns")},
                    {"ar.json", LanguageFile("قيمنا")}});
}

// A fresh installation on a fixed clock: the saved-file store, the old
// key-value entries and remote configuration all below one temporary folder.
class RateUsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Corvane::Utils::ApplicationUtils::SetPersistentDirectory((_dir / "persistent").string());
        Core::CTime::SetUtcNow(Core::DateTime(2026, 3, 1, 12, 0, 0, Core::DateTimeKind::Utc));
        // GoogleTest calls SetUp after the constructors, so _store is still null while a derived
        // fixture's constructor runs. Helpers that use it belong in test bodies.
        _store = MakeStore();
    }

    std::unique_ptr<LocalDataStorage::LocalStorage> MakeStore() const {
        LocalDataStorage::LocalStorageEnvironment environment;
        environment.PersistentDataPath = (_dir / "persistent").string();
        return std::make_unique<LocalDataStorage::LocalStorage>(
            LocalDataStorage::LocalStorageConfig::Create(2), std::move(environment));
    }

    // The test's default: two thresholds, no day or error tests.
    static RateUsConfig Config() {
        RateUsConfig config;
        // Totals, not steps: the first prompt is due at 2 wins and the second at 5, so tests win
        // twice and then three times more.
        config.Impressions = {2, 5};
        config.Interval = 10;
        config.PrevLevelCounted = 2;
        config.ActualLevelError = -1;
        config.PrevLevelError = -1;
        config.Mode = RateUsMode::FilteredRate;
        return config;
    }

    std::unique_ptr<RateUsLogicController> MakeLogic(const RateUsConfig& config = Config()) {
        return std::make_unique<RateUsLogicController>(_keys, _config, _native, config,
                                                       RateUsDataWrapper::Create(*_store));
    }

    // The record as a new run reads it from disk.
    RateUsData Stored() const {
        // A second store on the same folder sees only what reached the disk. The record is
        // returned by value, because this store ends with the function.
        auto store = MakeStore();
        return *RateUsDataWrapper::Create(*store)->Data();
    }

    void Win(RateUsLogicController& logic, int times = 1) {
        for (int i = 0; i < times; ++i) {
            logic.RegisterEvent(RateEventType::Success);
        }
    }

    // Declared first because _keys takes its path from it. Members are destroyed in reverse order,
    // so it also outlives the store.
    Tests::TempDirectory _dir;
    Fakes::ScopedRecordingAnalytics _analytics;
    std::shared_ptr<Fakes::FakeConfigController> _config = std::make_shared<Fakes::FakeConfigController>();
    std::shared_ptr<FakeNativeRateUs> _native = std::make_shared<FakeNativeRateUs>();
    std::shared_ptr<Fakes::FakeFolderDataProvider> _keys =
        std::make_shared<Fakes::FakeFolderDataProvider>(_dir / "keys");
    std::unique_ptr<LocalDataStorage::LocalStorage> _store;
};

} // namespace Corvane::Platform::Testing
