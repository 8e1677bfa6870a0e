// The session-state saves written side by side: every member's bytes land,
// each member hears its own result, and a member gone or with nothing to
// write is passed over.
#include "core/utils/ApplicationUtils.h"
#include "events/shared/SessionSaves.h"
#include "fakes/RecordingAnalytics.h"
#include "storage/store/IO.h"
#include "storage/store/LocalStorage.h"
#include "support/TempFiles.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Shared {
namespace {

using Platform::VaneSessionState;

// A member with a fixed text that counts how often it was asked and keeps its results in order.
// The two ways of having little to save differ: nullopt gives no bytes at all, while "" gives an
// empty vector that still goes on to the write and comes back as a failure.
class FakeMember final : public SessionSaves::Member {
public:
    FakeMember(std::string path, std::optional<std::string> text)
        : _path(std::move(path)), _text(std::move(text)) {}
    const std::string& FullPath() const override { return _path; }
    // Asked goes up before the hook and the nullopt check, so a member with nothing to write still
    // counts as asked. The hook runs inside the saving loop, which lets a test change who has
    // joined halfway through.
    std::optional<std::vector<std::uint8_t>> SessionBytes() override {
        ++Asked;
        if (OnAsked) {
            OnAsked();
        }
        if (!_text) {
            return std::nullopt;
        }
        return std::vector<std::uint8_t>(_text->begin(), _text->end());
    }
    void SessionWritten(const LocalDataStorage::WriteResult& result) override { Results.push_back(result); }

    int Asked = 0;
    std::vector<LocalDataStorage::WriteResult> Results;
    std::function<void()> OnAsked;
    // What Join returns; it ends the membership when reset or when the member is destroyed with
    // it.
    Base::Subscription Token;

private:
    std::string _path;
    std::optional<std::string> _text;
};

class SessionSavesTest : public testing::Test {
protected:
    SessionSavesTest() {
        Corvane::Utils::ApplicationUtils::SetPersistentDirectory((_folder / "data").string());
    }
    std::string PathOf(const std::string& name) const { return (_folder / "saves" / name).string(); }
    std::string Stored(const std::string& name) {
        const auto bytes = storage.IO()->Read(PathOf(name)).Bytes();
        return std::string(bytes.begin(), bytes.end());
    }

    // The order of these fields matters. PathOf needs the folder, and saves takes storage.IO() and
    // sessions, so those must be built first; destruction runs the other way, saves first and the
    // folder last.
    Corvane::Tests::TempDirectory _folder;
    Fakes::ScopedRecordingAnalytics analytics;
    LocalDataStorage::LocalStorage storage{LocalDataStorage::LocalStorageConfig::Create(2)};
    Base::Event<VaneSessionState> sessions;
    SessionSaves saves{storage.IO(), sessions};
};

TEST_F(SessionSavesTest, TheSavingStatesWriteEveryMemberAndTellEachItsOwnResult) {
    std::vector<std::unique_ptr<FakeMember>> members;
    for (int i = 0; i < 8; ++i) {
        members.push_back(
            std::make_unique<FakeMember>(PathOf("file" + std::to_string(i)), "record " + std::to_string(i)));
    }
    // These two land at indexes 8 and 9, after the eight with text.
    members.push_back(std::make_unique<FakeMember>(PathOf("empty"), ""));
    members.push_back(std::make_unique<FakeMember>(PathOf("nothing"), std::nullopt));
    for (auto& member : members) {
        member->Token = saves.Join(*member);
    }

    // Neither of these states saves, so nobody has been asked after them.
    for (const VaneSessionState state : {VaneSessionState::started, VaneSessionState::merged}) {
        sessions.Invoke(state);
    }
    EXPECT_EQ(members[0]->Asked, 0);

    // The files and results are checked right after Invoke, so the writes must be finished and
    // reported by the time it returns.
    sessions.Invoke(VaneSessionState::may_stop);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Stored("file" + std::to_string(i)), "record " + std::to_string(i));
        ASSERT_EQ(members[static_cast<std::size_t>(i)]->Results.size(), 1u);
        EXPECT_TRUE(members[static_cast<std::size_t>(i)]->Results[0].IsSuccess());
    }
    ASSERT_EQ(members[8]->Results.size(), 1u);
    EXPECT_EQ(members[8]->Results[0].FailureReason(), LocalDataStorage::WriteFailureReason::DataIsEmpty);
    EXPECT_EQ(members[9]->Asked, 1);
    EXPECT_TRUE(members[9]->Results.empty());

    // A second saving state writes again though the text is unchanged, hence two results.
    sessions.Invoke(VaneSessionState::stopped);
    EXPECT_EQ(members[0]->Results.size(), 2u);
}

TEST_F(SessionSavesTest, AMemberThatLeftIsNotAskedNorTold) {
    FakeMember first(PathOf("first"), "one");
    auto second = std::make_unique<FakeMember>(PathOf("second"), "two");
    FakeMember third(PathOf("third"), "three");
    first.Token = saves.Join(first);
    second->Token = saves.Join(*second);
    third.Token = saves.Join(third);
    // The first one's turn destroys the second before its own turn.
    first.OnAsked = [&] { second.reset(); };
    // The third leaves before the save begins, the second during it. The loop has to look at the
    // membership anew before each turn, or it would call into a destroyed member.
    third.Token.Reset();

    saves.SaveAll();
    EXPECT_EQ(Stored("first"), "one");
    EXPECT_FALSE(storage.IO()->IsExists(PathOf("second")));
    EXPECT_FALSE(storage.IO()->IsExists(PathOf("third")));
    EXPECT_EQ(third.Asked, 0);
    EXPECT_EQ(first.Results.size(), 1u);
}

TEST_F(SessionSavesTest, ATokenMayOutliveTheSaves) {
    FakeMember member(PathOf("late"), "late");
    {
        SessionSaves shortLived{storage.IO(), sessions};
        member.Token = shortLived.Join(member);
    }
    // Resetting here must not reach into the destroyed saves. The fixture's own saves still hears
    // may_stop, but this member never joined it.
    member.Token.Reset();
    sessions.Invoke(VaneSessionState::may_stop);
    EXPECT_EQ(member.Asked, 0);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Shared
