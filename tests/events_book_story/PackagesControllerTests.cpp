/*
 * Checks how an asset of an installed package becomes a typed object, and what is reported and
 * removed when it can't. The fixture saves event 9 with one Resources package and marks it
 * downloaded at a fake door; each test then fills a map of names to texts that plays the package's
 * contents. GetObject parses a text through the type's own FromJson, and GetObjectWithValidation
 * also runs its IsDataValid. A failure shows in three places that the tests read back: a null
 * object, one analytics report, and a remove call that leaves the package no longer downloaded.
 */
#include "BookTestSupport.h"
#include "core/utils/ApplicationUtils.h"
#include "events/book_story/module/BookStorySavedData.h"
#include "events/book_story/packages/PackagesController.h"
#include "fakes/RecordingAnalytics.h"
#include "fakes/events/FakePackagesDoor.h"
#include "storage/store/LocalStorage.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using namespace Testing;
using Events::Testing::FakePackagesDoor;
using PackageType = Core::Records::EventPackageType;

// A package asset as a module data class would read it.
struct BookData : IEventsBookStoryValidation {
    std::string Title;
    // An empty title passes here and fails only in IsDataValid. That keeps the two failures apart:
    // unreadable JSON is reported as no_data, a failed check as invalid_value.
    static std::optional<BookData> FromJson(const nlohmann::json& json) {
        if (!json.is_object() || !json.contains("title") || !json["title"].is_string()) {
            return std::nullopt;
        }
        BookData data;
        data.Title = json["title"];
        return data;
    }
    std::optional<std::string> IsDataValid() const override {
        return Title.empty() ? std::optional<std::string>("title_empty") : std::nullopt;
    }
};

class FakeAssets final : public IBookPackageAssets {
public:
    std::map<std::string, std::string> Files; // name -> text, for any package
    // An absent name gives nullopt, while a name with empty text would give an empty vector, so
    // the two can be told apart.
    std::optional<std::vector<std::uint8_t>> GetAssetBytes(const Package&, std::uint32_t,
                                                           const std::string& name) override {
        const auto found = Files.find(name);
        if (found == Files.end()) {
            return std::nullopt;
        }
        return std::vector<std::uint8_t>(found->second.begin(), found->second.end());
    }
    std::optional<std::map<std::string, bool>> CheckResourcesExist(const Package&, std::uint32_t,
                                                                   const std::vector<std::string>&) override {
        // Gives no answer at all, which is not the same as a map that says every name is missing.
        return std::nullopt;
    }
};

struct OwnDataFolder {
    // The folder is declared after the constructor but is built before its body runs, so the path
    // is valid here.
    OwnDataFolder() { Corvane::Utils::ApplicationUtils::SetPersistentDirectory((Folder / "data").string()); }
    Corvane::Tests::TempDirectory Folder;
};

// Event 9 with its Resources package 345 installed.
class BookPackagesControllerTest : public testing::Test {
protected:
    BookPackagesControllerTest() {
        // This body runs after the members are built, so the controller already exists when its
        // package is saved. It can find the package only by reading the saved list at the time of
        // each request.
        saved.Packages(9).SetPackages({resources}, {});
        door.Downloaded.insert(Events::Testing::Key(resources));
    }
    std::vector<Fakes::RecordedEvent> Reports() const {
        return analytics->EventsNamed("game_handled_exception");
    }

    // Must stay the first member: members are built in order, and the data directory has to be set
    // before the storage below is created. Being destroyed last, the folder also outlives the
    // storage.
    OwnDataFolder _data;
    Fakes::ScopedRecordingAnalytics analytics;
    LocalDataStorage::LocalStorage storage{LocalDataStorage::LocalStorageConfig::Create(2)};
    Base::Event<Platform::VaneSessionState> sessions;
    BookStorySavedData saved{storage, sessions};
    FakePackagesDoor door;
    FakeAssets assets;
    Core::Records::MasterConfigEventPackage resources = Package(2, 345);
    PackagesController packages{9, saved.Packages(9), door, assets};
};

TEST_F(BookPackagesControllerTest, NoDownloadedPackageOfTheTypeIsASilentNull) {
    const auto found = packages.GetObject<BookData>(PackageType::Banner, "banner_data");
    EXPECT_EQ(found.Object, nullptr);
    EXPECT_FALSE(found.Package);
    EXPECT_TRUE(Reports().empty());
    // Not having the package is no error, so nothing is reported and the door isn't asked to fetch
    // or remove anything.
    EXPECT_TRUE(door.Calls.empty());
}

TEST_F(BookPackagesControllerTest, FoundObjectIsReadFromItsJson) {
    assets.Files["book_data"] = R"({"title": "The lighthouse"})";
    const auto found = packages.GetObjectWithValidation<BookData>(PackageType::Resources, "book_data");
    ASSERT_NE(found.Object, nullptr);
    EXPECT_EQ(found.Object->Title, "The lighthouse");
    EXPECT_EQ(found.Package->PackageId, 345U);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(BookPackagesControllerTest, MissingOrUnreadableNameReportsOnceAndRemovesThePackage) {
    for (const char* text : {"", "not json {"}) {
        // The round before ended with the package removed, so it is marked downloaded again.
        door.Downloaded.insert(Events::Testing::Key(resources));
        door.Calls.clear();
        analytics->Clear();
        // A text with no first character adds no entry, so that round asks for an absent name, not
        // for an empty file.
        if (*text != 0) {
            assets.Files["book_data"] = text;
        }
        EXPECT_EQ(packages.GetObject<BookData>(PackageType::Resources, "book_data").Object, nullptr) << text;
        ASSERT_EQ(Reports().size(), 1U) << text;
        EXPECT_EQ(Reports()[0].Param("source"), "package_2_345");
        EXPECT_EQ(Reports()[0].Param("reason"), "no_data");
        EXPECT_EQ(Reports()[0].Param("object"), "book_data");
        EXPECT_EQ(Reports()[0].Param("message"), "event_id:9");
        EXPECT_EQ(door.Calls, (std::vector<std::string>{"remove " + Events::Testing::Key(resources)}));

        // Asking again takes the silent path, since there is no package left to read. The count of
        // one report shows that a broken asset isn't reported on every request.
        const auto next = packages.GetObject<BookData>(PackageType::Resources, "book_data");
        EXPECT_EQ(next.Object, nullptr);
        EXPECT_FALSE(next.Package);
        EXPECT_EQ(Reports().size(), 1U);
    }
}

TEST_F(BookPackagesControllerTest, ObjectFailingItsCheckIsReportedAndTreatedAsMissing) {
    assets.Files["book_data"] = R"({"title": ""})";
    EXPECT_EQ(packages.GetObjectWithValidation<BookData>(PackageType::Resources, "book_data").Object,
              nullptr);
    ASSERT_EQ(Reports().size(), 1U);
    EXPECT_EQ(Reports()[0].Param("reason"), "invalid_value");
    EXPECT_EQ(Reports()[0].Param("message"), "event_id:9. error: title_empty");
    // The asset text is still in the map; it is the package's removal that makes the type count as
    // not downloaded.
    EXPECT_FALSE(packages.IsPackageDownloaded(PackageType::Resources));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::BookStory
