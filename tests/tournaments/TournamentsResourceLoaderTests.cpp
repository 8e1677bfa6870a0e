// A tournament's content: the download by resource id, the bundle opened
// from memory over frames, its check, its texts in the game's localisation,
// and the clean-ups of late or bad content.

#include "TournamentsFixture.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/core/RoutineManager.h"
#include "l10n/LanguageDetector.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/LocalizationFiles.h"
#include "l10n/LocalizationTextFileProvider.h"
#include "net/api/IResourcesProvider.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"
#include "tournaments/content/TournamentsResourceLoader.h"
#include "tournaments/data/TournamentsDataWrappers.h"
#include "tournaments/data/TournamentsResponseData.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads the whole file in binary mode, because text mode may change line-end bytes on some
// platforms. A file that cannot be opened gives an empty vector instead of an error, so a wrong
// path shows up as a failed load in the tests, not here.
Bytes SampleBundle() {
    std::ifstream in(TALLYRUN_TOURNAMENTS_SAMPLE_BUNDLE, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Builds a package in memory from name and text pairs. The writer is handed the hash of a name,
// not the name, so the strings used here must match exactly the ones the loader looks up.
Bytes Package(const std::vector<std::pair<std::string, std::string>>& resources) {
    CVR::CvrPackageWriter writer(false);
    for (const auto& [name, text] : resources) {
        writer.AddResource(CVR::HashValue::Hash(name), Bytes(text.begin(), text.end()));
    }
    return writer.Build();
}

// One localisation file with a single entry. Its key is the one the tests read back, so the title
// shows whether a bundle's texts are registered. The extra braces make the list an array holding
// one object.
std::string LanguageFile(const std::string& title) {
    return nlohmann::json{{"LocalizationList", {{{"Key", "tournaments_title"}, {"Value", title}}}}}.dump();
}

// Settings that pass the check, for the cases that copy them and spoil one field, so a rejection
// can be put down to that field. The parts depend on each other: the file "en" is the resource
// BundleOf adds, and the "custom" banner is the type Make asks for by default.
nlohmann::json ValidData() {
    return {
        {"UiScreenSettings", {"Tournaments.Leaderboards"}},
        {"TutorialPages", {"Tournaments.TutorialPage"}},
        {"AwardPageTemplate", "Tournaments.AwardPage"},
        {"AwardPageTemplateAvatar", "Tournaments.AwardPageAvatar"},
        {"Localization", {{"FilesList", {{{"File", "en"}, {"LanguageCode", "en"}, {"IsDefault", true}}}}}},
        {"Banners", {{{"BannerType", "custom"}, {"BannerPath", "Tournaments.BannerCustom"}}}}};
}

// Puts the settings under the name of the data asset and adds the text file that ValidData lists.
// The settings need not be complete: {{"TutorialPages", 5}} is packed as it stands.
Bytes BundleOf(const nlohmann::json& data) {
    return Package({{"TournamentsBundleData", data.dump()}, {"en", LanguageFile("Cup")}});
}

// A content service whose requests the test ends.
class HeldResources final : public Net::IResourcesProvider {
public:
    // One held download. The id is a string of its own because the caller's view need not last
    // until the test ends the request.
    struct Request {
        std::string Id;
        std::function<void(const std::vector<std::uint8_t>&)> OnSuccess;
        std::function<void()> OnFailed;
    };
    // Nothing is reported as cached and no path is offered, so content reaches a test through
    // GetResourceAsBytesArray and Deliver.
    bool IsResourceCached(std::string_view) override { return false; }
    std::optional<std::string> GetResourcePath(std::string_view) override { return std::nullopt; }
    // Calls neither callback, so a caller that waited on this path would never get an answer. The
    // same holds for GetResourcesAsBytesArrays.
    std::shared_ptr<Net::IResourceRequest>
    GetResourcePathAsync(std::string_view, std::function<void(const std::string&)>, std::function<void()>,
                         std::function<void(const std::string&)>, int) override {
        return nullptr;
    }
    std::shared_ptr<Net::CGASRequest> GetResourceAsBytesArray(
        std::string_view id, std::function<void(const std::vector<std::uint8_t>&)> onSuccess,
        std::function<void()> onFailed, std::function<void(const std::vector<std::uint8_t>&)>, int) override {
        // Keeps the success and failure callbacks and drops the remaining arguments. The null
        // result gives the caller no handle on the request, so nothing but the test can end it.
        Requests.push_back({std::string(id), std::move(onSuccess), std::move(onFailed)});
        return nullptr;
    }
    std::shared_ptr<Net::CGASRequest>
    GetResourcesAsBytesArrays(const std::vector<std::string>&,
                              std::function<void(const std::map<std::string, std::vector<std::uint8_t>>&)>,
                              std::function<void(const std::vector<std::string>&)>,
                              std::function<void(const std::map<std::string, std::vector<std::uint8_t>>&)>,
                              int) override {
        return nullptr;
    }
    // Keeps every call in order, repeats included, so comparing the whole vector also catches a
    // second invalidation of the same id.
    void InvalidateResource(std::string_view id) override { Invalidated.emplace_back(id); }

    // Answers the newest request, and there must be one, since back() on an empty vector is
    // undefined. The request stays in the list, so Requests.size() counts all requests made and
    // not those still open.
    void Deliver(const Bytes& bytes) {
        // A copy, because the callback may start another download; the push_back could then move
        // the vector's elements while the stored function is still running.
        auto request = Requests.back();
        request.OnSuccess(bytes);
    }
    std::vector<Request> Requests;
    std::vector<std::string> Invalidated;
};

// Offers the code "en" but no languages, so the titles the tests see come from a bundle and not
// from the game's own texts.
class NoLanguages final : public Localization::ILanguageDetector {
public:
    std::vector<std::string> GetLocalizationCodes() override { return {"en"}; }
    std::vector<Localization::LocalizationLanguage> GetLanguages() override { return {}; }
};

class ResourceLoaderTest : public TournamentsTest {
protected:
    // Starts the localisation without any text files. Until a bundle adds its texts,
    // "tournaments_title" reads as the key itself, which the tests use as the sign that no texts
    // are registered.
    void SetUp() override {
        TournamentsTest::SetUp();
        auto provider = std::make_shared<Localization::LocalizationTextFileProvider>(
            std::make_shared<Localization::LocalizationFiles>(), std::make_shared<NoLanguages>(), nullptr,
            nullptr);
        _localization = std::make_shared<Localization::LocalizationControllerBase>(provider);
        _localization->Initialize();
    }
    // The loader goes first, while the resources, paths and localisation it was given still exist.
    // The kept root objects are then destroyed at once, because no further frame is stepped here
    // and they would otherwise reach the next test.
    void TearDown() override {
        _loader.reset();
        for (Engine::GameObject* go : _host.GetKeptRootGameObjects()) {
            Engine::Object::DestroyImmediate(go);
        }
    }

    // Builds a loader on the fixture's own services. Resources and Paths are plain pointers, so
    // the loader must not outlive the fixture. The version and the banner type are parameters
    // because tests depend on them: a changed version drops fetched content, and a bundle without
    // a valid banner of the type is refused.
    std::unique_ptr<TournamentsResourceLoader> Make(std::string version = "1.0",
                                                    std::string banner = "custom") {
        TournamentsResourceLoader::Services services;
        services.Resources = &_resources;
        services.Paths = _paths.get();
        services.RoutineHost = Utils::RoutineManager::Instance();
        services.AppVersion = std::move(version);
        services.DefaultBundleDataName = "tn_default";
        services.RequiredBannerType = std::move(banner);
        services.Localization = _localization;
        return std::make_unique<TournamentsResourceLoader>(std::move(services));
    }

    // Builds the reply from the inside out: the info is complete before the tournament gets it,
    // and the tournament before the reply does, so nothing changes after it has been handed over.
    // An empty cgas stands for a tournament that names no content.
    static TournamentsResponseData Reply(std::string cgas) {
        TournamentsResponseTournamentData tournament;
        tournament.Uuid = "t-1";
        TournamentsResponseTournamentInfoData info;
        info.Name = "Spring cup";
        info.Cgas = std::move(cgas);
        tournament.SetInfo(&info);
        TournamentsResponseData reply;
        reply.SetTournament(&tournament);
        return reply;
    }

    // Loading moves on with the host's frames, so nothing progresses between two calls of this.
    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            _host.Step(0.02f);
        }
    }

    // Downloads `bytes` for the reply and loads them over the frames a load takes.
    void DownloadAndLoad(const Bytes& bytes, std::string cgas = "tn_spring") {
        _loader->DownloadTournamentResources(Reply(std::move(cgas)),
                                             [this](const std::string& id) { _downloaded.push_back(id); });
        // A refused name may leave no request to answer, and Deliver needs one. The check on
        // IsDownloading keeps bytes from going to a loader that is not waiting for them.
        if (!_resources.Requests.empty() && _loader->IsDownloading()) {
            _resources.Deliver(bytes);
        }
        // Asked for even when the download failed, so the bad cases also show that a load without
        // usable bytes makes nothing current.
        _loader->LoadBundleData(
            "Spring cup", [this] { ++_loaded; }, [this] { ++_failed; });
        Frames(3);
    }

    // Reads the list through the paths and not through the loader, so it can be checked after a
    // loader is gone and shows what the next one will find.
    std::vector<std::string> Cached() {
        return _paths->Wrapper<CachedResourcesDataWrapper>()->Data()->CachedResources;
    }
    // Counts events since the log was last cleared; a table of cases must clear it between cases.
    std::size_t Sent(std::string_view name) const { return _analytics->EventsNamed(name).size(); }

    Engine::Gamehost _host;
    HeldResources _resources;
    std::shared_ptr<Localization::LocalizationControllerBase> _localization;
    // Declared after the services it points to. Members are destroyed in reverse order, so the
    // loader would still go first if TearDown had not reset it.
    std::unique_ptr<TournamentsResourceLoader> _loader;
    std::vector<std::string> _downloaded;
    int _loaded = 0;
    int _failed = 0;
};

// Follows good content through its whole life: downloaded, loaded, current, then cleared. The
// title is checked at each stage, because texts that stayed behind after the clear would mix with
// those of the next tournament.
TEST_F(ResourceLoaderTest, TheSampleBundleBecomesCurrentAndItsTextsLeaveWithIt) {
    _loader = Make();
    DownloadAndLoad(SampleBundle());
    EXPECT_EQ(_downloaded, std::vector<std::string>{"tn_spring"});
    ASSERT_EQ(_loaded, 1);
    ASSERT_TRUE(_loader->HasCurrentBundle());
    EXPECT_FALSE(_loader->HasDownloadedData()) << "the bytes go once the data is current";
    EXPECT_EQ(_localization->GetValueByKey("tournaments_title"), "Weekly tournament");
    // Changing the language after the load needs no second download: the bundle's Arabic text is
    // found as well.
    _localization->SetLanguage("ar");
    EXPECT_EQ(_localization->GetValueByKey("tournaments_title"), "البطولة الأسبوعية");
    EXPECT_EQ(_loader->CurrentBundleData()->TryGetBannerPath("standard"), "Tournaments.BannerStandard");
    _loader->ClearAllData();
    EXPECT_FALSE(_loader->HasCurrentBundle());
    EXPECT_EQ(_localization->GetValueByKey("tournaments_title"), "tournaments_title")
        << "a missing key reads as itself";
    EXPECT_EQ(Cached(), std::vector<std::string>{"tn_spring"}) << "a clear keeps the content-service copy";
}

// Both downloads are asked for before any bytes arrive. The first has an empty Cgas and goes out
// as "tn_default"; the second finds it still open, so it sends no request and its callback is
// never called.
TEST_F(ResourceLoaderTest, AnEmptyCgasTakesTheDefaultNameAndASecondDownloadIsIgnored) {
    _loader = Make();
    _loader->DownloadTournamentResources(Reply(""),
                                         [this](const std::string& id) { _downloaded.push_back(id); });
    _loader->DownloadTournamentResources(Reply("tn_other"),
                                         [this](const std::string& id) { _downloaded.push_back(id); });
    ASSERT_EQ(_resources.Requests.size(), 1u);
    EXPECT_EQ(_resources.Requests[0].Id, "tn_default");
    _resources.Deliver(SampleBundle());
    EXPECT_EQ(_downloaded, std::vector<std::string>{"tn_default"});
}

// Runs each kind of bad content through the full download and load. Bad bundles fail after the
// download and must be invalidated under their id; bad names fail at the download and leave
// nothing to invalidate.
TEST_F(ResourceLoaderTest, BadContentIsReportedInvalidatedAndNeverCurrent) {
    auto sample = SampleBundle();
    const Bytes truncated(sample.begin(), sample.begin() + static_cast<std::ptrdiff_t>(sample.size() / 2));
    auto unknownTemplate = ValidData();
    unknownTemplate["AwardPageTemplate"] = "Tournaments.Nope";
    auto noBanner = ValidData();
    // json::array() is needed to get an empty array, which empty braces would not give.
    noBanner["Banners"] = nlohmann::json::array();
    auto badFirstBanner = ValidData();
    // The second entry is valid, and a lookup for "custom" would find it. The bundle is still
    // refused, because the check fails on an invalid first entry of the required type.
    badFirstBanner["Banners"] = {{{"BannerType", "custom"}, {"BannerPath", ""}},
                                 {{"BannerType", "custom"}, {"BannerPath", "Tournaments.BannerCustom"}}};
    // Event is the one analytics event the case must send exactly once, and Invalidated tells
    // whether the content service must be told to drop the Cgas.
    const struct {
        const char* Name;
        Bytes Bundle;
        const char* Cgas;
        const char* Event;
        bool Invalidated;
    } cases[] = {
        {"empty bytes", {}, "tn_spring", "tournaments_content_error", true},
        {"truncated package", truncated, "tn_spring", "tournaments_content_error", true},
        {"no data asset", Package({{"other", "{}"}}), "tn_spring", "tournaments_content_error", true},
        {"data asset of the wrong shape", Package({{"TournamentsBundleData", "[1, 2]"}}), "tn_spring",
         "tournaments_content_error", true},
        {"a field of the wrong type", BundleOf({{"TutorialPages", 5}}), "tn_spring",
         "tournaments_content_error", true},
        {"unknown template", BundleOf(unknownTemplate), "tn_spring", "tournaments_content_error", true},
        {"no banner of the required type", BundleOf(noBanner), "tn_spring", "tournaments_content_error",
         true},
        {"an invalid banner first", BundleOf(badFirstBanner), "tn_spring", "tournaments_content_error", true},
        {"a Cgas outside plain names", SampleBundle(), "../x", "tournaments_download_error", false},
        {"a Cgas with a slash", SampleBundle(), "a/b", "tournaments_download_error", false},
    };
    for (const auto& c : cases) {
        _analytics->Clear();
        // Assigned in place, so the address that the previous loader still holds stays good until
        // that loader is replaced below.
        _resources = HeldResources();
        _loaded = _failed = 0;
        _loader = Make();
        DownloadAndLoad(c.Bundle, c.Cgas);
        EXPECT_EQ(Sent(c.Event), 1u) << c.Name;
        EXPECT_EQ(_loaded, 0) << c.Name;
        EXPECT_FALSE(_loader->HasCurrentBundle()) << c.Name;
        EXPECT_FALSE(_loader->HasDownloadedData()) << c.Name;
        EXPECT_EQ(_resources.Invalidated,
                  c.Invalidated ? std::vector<std::string>{c.Cgas} : std::vector<std::string>{})
            << c.Name;
        // Refused content must leave this list too, or the next app version would invalidate an id
        // that has already been dropped.
        EXPECT_TRUE(Cached().empty()) << c.Name;
        // The BundleOf cases carry the title "Cup". Reading the key back shows that none of a
        // refused bundle's texts stay registered.
        EXPECT_EQ(_localization->GetValueByKey("tournaments_title"), "tournaments_title") << c.Name;
    }
}

// Clears at two moments: while the request is still open, and one frame into a load.
TEST_F(ResourceLoaderTest, AClearDuringADownloadOrALoadKeepsNothing) {
    _loader = Make();
    _loader->DownloadTournamentResources(Reply("tn_spring"),
                                         [this](const std::string& id) { _downloaded.push_back(id); });
    _loader->ClearAllData();
    // The clear cannot take back the held request, so its bytes still arrive. The loader has to
    // recognise them as late, skip the callback and invalidate the id.
    _resources.Deliver(SampleBundle());
    EXPECT_TRUE(_downloaded.empty());
    EXPECT_FALSE(_loader->HasDownloadedData());
    EXPECT_EQ(_resources.Invalidated, std::vector<std::string>{"tn_spring"});
    EXPECT_TRUE(Cached().empty());

    _resources = HeldResources();
    _loader->DownloadTournamentResources(Reply("tn_spring"),
                                         [this](const std::string& id) { _downloaded.push_back(id); });
    _resources.Deliver(SampleBundle());
    _loader->LoadBundleData(
        "Spring cup", [this] { ++_loaded; }, [this] { ++_failed; });
    // One frame starts the load without finishing it; had it finished, _loaded would be 1 and the
    // count below would fail.
    Frames(1);
    _loader->ClearAllData();
    // These frames give a routine that survived the clear the chance to call back, so the zero
    // below means something.
    Frames(3);
    EXPECT_EQ(_loaded + _failed, 0) << "a cancelled load calls nothing";
    EXPECT_FALSE(_loader->HasCurrentBundle());
    EXPECT_FALSE(_loader->IsLoading());
}

// The version is compared when a loader is built. Under "1.0" the list holds "tn_spring"; a second
// "1.0" drops nothing, the first "1.1" invalidates the id and empties the list, and the second
// "1.1" finds nothing left to do.
TEST_F(ResourceLoaderTest, ANewAppVersionDropsTheFetchedResourcesOnce) {
    _loader = Make("1.0");
    DownloadAndLoad(SampleBundle());
    ASSERT_EQ(Cached(), std::vector<std::string>{"tn_spring"});
    // Each old loader is released before the next is built, as between two runs of the game.
    // Assigning directly would build the new one while the old still exists.
    _loader.reset();
    _resources = HeldResources();
    _loader = Make("1.0");
    EXPECT_TRUE(_resources.Invalidated.empty());
    _loader.reset();
    _loader = Make("1.1");
    EXPECT_EQ(_resources.Invalidated, std::vector<std::string>{"tn_spring"});
    EXPECT_TRUE(Cached().empty());
    _loader.reset();
    // A new service forgets the invalidation recorded above, so the last check sees the calls of
    // the last loader alone.
    _resources = HeldResources();
    _loader = Make("1.1");
    EXPECT_TRUE(_resources.Invalidated.empty());
}

// The lookup and the check treat the same list differently: the lookup passes over invalid
// entries, while the check fails on an invalid first one.
TEST_F(ResourceLoaderTest, BannerLookupsSkipInvalidEntriesAndNameTheirReason) {
    TournamentsBundleData data;
    std::string reason;
    EXPECT_FALSE(data.TryGetBannerPath("custom", &reason));
    EXPECT_EQ(reason,
              "TryGetBannerPath - banners list in bundle data is null or empty. Required banner type custom");
    EXPECT_TRUE(data.AreBannersValid("")) << "no banner asked for";
    data.Banners = {{"custom", ""}, {"custom", "B"}, {"standard", "S"}};
    EXPECT_EQ(data.TryGetBannerPath("custom"), "B");
    EXPECT_FALSE(data.AreBannersValid("custom")) << "an invalid first entry fails the check";
    // The list now has entries, so the reason differs from the one for an empty list above.
    EXPECT_FALSE(data.TryGetBannerPath("round", &reason));
    EXPECT_EQ(reason,
              "TryGetBannerPath - can't find banner settings in bundle data. Required banner type round");
    // Both fields are empty here and the type is the one named, so the type is tested before the
    // path.
    EXPECT_EQ(TournamentsBundleBannerData{}.Invalid(), "BannerType is null or empty");
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ((TournamentsBundleBannerData{"custom", ""}.Invalid()), "BannerPath is null or empty");
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
