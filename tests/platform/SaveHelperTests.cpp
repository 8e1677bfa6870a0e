/*
 * Tests how values are saved in numbered slot files under a folder per key, and which copy is read
 * back when the newest one is damaged. The fixture holds the clock still, so a test decides how
 * far apart two saves lie. Damage is done directly to the slot file between a save and a read, and
 * the outcome is seen both in the value returned and in the problem reports. The last test covers
 * a lazy template reference, which uses neither the host nor the saves.
 */
#include "PlatformTestSupport.h"
#include "core/runtime/CTime.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/image/Image.h"
#include "platform/save/LazyLoadReferenceWithType.h"
#include "platform/save/WrapperSaveHelper.h"
#include "support/SavedFileHarm.h"
#include "support/TempFiles.h"

#include <filesystem>

namespace Corvane::Platform::Testing {
namespace {

namespace fs = std::filesystem;

class SaveHelper : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Core::CTime::SetUtcNow(Core::DateTime(2030, 5, 1, 12, 0, 0, Core::DateTimeKind::Utc));
    }
    void TearDown() override {
        // Without this the time set in SetUp would stay in force after the test.
        Core::CTime::UseSystemClock();
        PlatformTest::TearDown();
    }
    fs::path Slot(const std::string& key, int slot) const {
        // Key "k" and slot 1 give k/1.bytes under the save directory.
        return WrapperSaveHelper::Directory() / key / (std::to_string(slot) + ".bytes");
    }
};

TEST_F(SaveHelper, OneBackupRotatesAndReadsTheLastSave) {
    WrapperSaveHelper helper(1);
    // One backup means two slots, 0 and 1, so the third save goes back to slot 0 and replaces
    // "one", the oldest copy.
    const std::vector<std::pair<std::string, int>> saves = {{"one", 0}, {"two", 1}, {"three", 0}};
    for (const auto& [text, slot] : saves) {
        // Asked before Save, it has to name the very slot that the save then fills.
        EXPECT_EQ(helper.GetFileNameToSave("k"), Slot("k", slot)) << text;
        helper.Save("k", text);
        Core::CTime::Advance(Core::TimeSpan::FromSeconds(1));
        EXPECT_EQ(Tests::ReadFileText(Slot("k", slot)), text);
    }
    EXPECT_EQ(helper.TryToReadText("k"), "three");
    EXPECT_TRUE(Reports().empty());
}

TEST_F(SaveHelper, TwoSavesInOneClockTickReadBackTheSecond) {
    WrapperSaveHelper helper(1);
    // The clock stands still for all six saves, so the times from CTime are equal. The newest copy
    // must still be found, in later rounds too, when both slots already hold older texts.
    for (int round = 0; round < 3; ++round) {
        helper.Save("k", "first" + std::to_string(round));
        helper.Save("k", "second" + std::to_string(round));
        EXPECT_EQ(helper.TryToReadText("k"), "second" + std::to_string(round));
    }
}

TEST_F(SaveHelper, EmptiedNewestCopyFallsBackToTheOlderOne) {
    WrapperSaveHelper helper(1);
    helper.Save("k", "older");
    Core::CTime::Advance(Core::TimeSpan::FromSeconds(1));
    helper.Save("k", "newer");
    const auto stamp = fs::last_write_time(Slot("k", 1));
    Tests::WriteFileText(Slot("k", 1), "");
    // Writing the damage gives the file a new modification time. Putting the old one back leaves
    // the contents as the one thing that changed.
    fs::last_write_time(Slot("k", 1), stamp);
    EXPECT_EQ(helper.TryToReadText("k"), "older");
    const std::vector<Fakes::RecordedEvent> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("source"), "WrapperSaveHelper");
    EXPECT_EQ(reports[0].Param("reason"), "no_data");
    // The report names the slot file without its folder.
    EXPECT_EQ(reports[0].Param("object"), "1.bytes");
    EXPECT_EQ(reports[0].Param("message"), std::nullopt);
}

// The install date is one of these values: a copy whose bits changed but
// still make a plausible date is passed over for the older one.
TEST_F(SaveHelper, ChangedNewestCopyFailsItsChecksumAndTheOlderOneAnswers) {
    WrapperSaveHelper helper(1);
    helper.Save("k", "older");
    Core::CTime::Advance(Core::TimeSpan::FromSeconds(1));
    helper.Save("k", "newer");
    const auto stamp = fs::last_write_time(Slot("k", 1));
    // It has the same length as "newer" and is readable text, so neither the size nor an empty
    // file gives the damage away. The reason is therefore "read_exception" and not "no_data".
    Tests::WriteFileText(Slot("k", 1), "newes");
    fs::last_write_time(Slot("k", 1), stamp);
    EXPECT_EQ(helper.TryToReadText("k"), "older");
    const std::vector<Fakes::RecordedEvent> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("reason"), "read_exception");
    EXPECT_EQ(reports[0].Param("object"), "1.bytes");
}

// The install date has one copy and no backup: damaged in any way, it is
// told once (the date then saved in its place reads without a word).
TEST_F(SaveHelper, ADamagedInstallDateIsTold) {
    for (const Tests::Harm harm : Tests::Harms) {
        SCOPED_TRACE(Tests::NameOf(harm));
        const Tests::ToldSaves told;
        WrapperSaveHelper helper(0);
        const Core::DateTime date(2029, 3, 4, 5, 6, 7, Core::DateTimeKind::Utc);
        helper.Save("install_date", date);
        EXPECT_EQ(helper.TryToReadDate("install_date"), date);
        // Reading an undamaged copy must not be told, otherwise the single entry expected below
        // would prove nothing.
        EXPECT_TRUE(told.Damaged.empty());
        Tests::Inflict(Slot("install_date", 0), harm);
        EXPECT_FALSE(helper.TryToReadDate("install_date"));
        // What is told is the key's folder, not the slot file inside it.
        const std::vector<std::string> once{WrapperSaveHelper::Directory() / "install_date"};
        EXPECT_EQ(told.Damaged, once);
        // remove_all also accepts a path that is already gone or has become a folder, so it works
        // whatever the harm left behind.
        std::filesystem::remove_all(Slot("install_date", 0));
        helper.Save("install_date", date);
        EXPECT_EQ(helper.TryToReadDate("install_date"), date);
        EXPECT_EQ(told.Damaged, once);
        // Clears the key, so the next kind of harm starts without a copy from this round.
        helper.Delete("install_date");
    }
}

TEST_F(SaveHelper, DeletingANeverSavedKeyIsReported) {
    WrapperSaveHelper helper(0);
    helper.Delete("never");
    const std::vector<Fakes::RecordedEvent> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("reason"), "write_exception");
    EXPECT_EQ(reports[0].Param("object"), "never");
    // Searching backwards from position 0 can match at the start alone, so this is a test for the
    // prefix. A missing message becomes an empty text and fails it.
    EXPECT_EQ(reports[0].Param("message").value_or("").rfind("Delete. ", 0), 0u);
    EXPECT_EQ(helper.TryToReadText("never"), std::nullopt);
}

TEST_F(SaveHelper, EmptyValueDeletesEveryFileAndNoBackupOverwrites) {
    WrapperSaveHelper helper(0);
    helper.Save("k", "a");
    helper.Save("k", "b");
    EXPECT_EQ(helper.GetFileNameToSave("k"), Slot("k", 0));
    // A file that is not a slot must not disturb reading, but saving an empty value has to remove
    // it with the rest.
    Tests::WriteFileText(WrapperSaveHelper::Directory() / "k" / "other.txt", "x");
    EXPECT_EQ(helper.TryToReadText("k"), "b");
    helper.Save("k", std::string_view());
    // is_empty throws for a missing path, so this also shows that the key's folder itself stays.
    EXPECT_TRUE(fs::is_empty(WrapperSaveHelper::Directory() / "k"));
    EXPECT_EQ(helper.TryToReadText("k"), std::nullopt);
}

TEST_F(SaveHelper, DatesKeepTheirInstant) {
    WrapperSaveHelper helper(0);
    const Core::DateTime utc(2024, 2, 29, 23, 59, 58, Core::DateTimeKind::Utc);
    helper.Save("utc", utc);
    EXPECT_EQ(helper.TryToReadDate("utc"), utc);
    EXPECT_EQ(helper.TryToReadDate("utc")->Kind(), Core::DateTimeKind::Utc);
    // The result depends on the machine's time zone, so the checks compare the kind and the
    // instant in UTC, not the clock fields.
    const Core::DateTime local = utc.ToLocalTime();
    helper.Save("local", local);
    const std::optional<Core::DateTime> read = helper.TryToReadDate("local");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Kind(), Core::DateTimeKind::Local);
    EXPECT_EQ(read->ToUniversalTime(), utc);
    // Seven bytes are stored without trouble as a text but are too short to be read as a date.
    helper.Save("short", std::string_view("1234567"));
    EXPECT_EQ(helper.TryToReadDate("short"), std::nullopt);
    // Ticks past the last date are no date.
    helper.Save("past", std::string_view("\xff\xff\xff\xff\xff\xff\xff\x7f", 8));
    EXPECT_EQ(helper.TryToReadDate("past"), std::nullopt);
    EXPECT_EQ(WrapperSaveHelper::FromBinary(WrapperSaveHelper::ToBinary(utc)), utc);
}

// A reference names its template and its type's name; both are looked up
// when first asked, a missing template again at each ask.
TEST(LazyReference, ResolvesItsTemplateAndTypeWhenAsked) {
    // A reference without a template is not broken: broken means that a template is named but
    // cannot be found.
    const LazyLoadReferenceWithType unset;
    EXPECT_FALSE(unset.isSet());
    EXPECT_FALSE(unset.isBroken());
    EXPECT_EQ(unset.asset(), nullptr);

    const LazyLoadReferenceWithType badge("Corvane.Engine.Image", "badge",
                                          Engine::TemplateReference::ByName("lazy.badge"));
    EXPECT_TRUE(badge.isSet());
    EXPECT_TRUE(badge.isBroken()) << "no such template yet";
    // Registered after the reference was made. The same constant object finds it at the next
    // question, so the earlier failure was not remembered.
    Engine::TemplateRegistry::Register<Engine::Image>("lazy.badge", [](Engine::Transform* parent) {
        Engine::GameObject* go = Engine::GameObject::Create("Badge", parent);
        go->AddComponent<Engine::Image>();
        return go;
    });
    EXPECT_FALSE(badge.isBroken());
    ASSERT_NE(badge.asset(), nullptr);
    // The object is created as "Badge" but carries the name it was registered under.
    EXPECT_EQ(badge.asset()->Name, "lazy.badge");
    EXPECT_NE(badge.GetAsset<Engine::Image>(), nullptr);
    // The template exists but has no Canvas component, which gives null and leaves the reference
    // unbroken.
    EXPECT_EQ(badge.GetAsset<Engine::Canvas>(), nullptr);
    EXPECT_EQ(badge.GetObjectType(), Core::TypeKey::Of<Engine::Image>());
    EXPECT_EQ(badge.name(), "badge");
    EXPECT_EQ(LazyLoadReferenceWithType("No.Such.Type", "x", {}).GetObjectType(), std::nullopt);
}

} // namespace
} // namespace Corvane::Platform::Testing
