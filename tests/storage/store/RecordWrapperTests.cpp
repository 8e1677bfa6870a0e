#include "StoreTestSupport.h"
#include "core/data/ChecksumList.h"
#include "storage/serialization/GeneratedContainer.h"
#include "support/SavedFileHarm.h"

#include <algorithm>
#include <gtest/gtest.h>

// A module's wrapper as the modules write them: the record goes through its
// generated container, and a record that fails to encode gives no bytes.
namespace Corvane::LocalDataStorage::Testing {
namespace {

struct VisitsData {
    std::int32_t Visits = 0;
    std::string LastScreen;
};

} // namespace
} // namespace Corvane::LocalDataStorage::Testing

template <> struct Corvane::Serialization::RecordTraits<Corvane::LocalDataStorage::Testing::VisitsData> {
    using Record = Corvane::LocalDataStorage::Testing::VisitsData;
    static constexpr std::string_view Name = "VisitsData";
    static constexpr std::uint8_t ClassId = 61;
    static constexpr auto Fields = FieldList(Field(1, &Record::Visits), Field(2, &Record::LastScreen));
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::LocalDataStorage::Testing::VisitsData>
    : Container<61, RecordProfile::ValueForm> {};

namespace Corvane::LocalDataStorage::Testing {
namespace {

using Coder = Serialization::GeneratedContainer<VisitsData>;

class VisitsWrapper : public LazyDataWrapper<VisitsData> {
public:
    using LazyDataWrapper<VisitsData>::GetIO;

protected:
    std::shared_ptr<VisitsData> Create() override { return std::make_shared<VisitsData>(); }
    std::shared_ptr<VisitsData> TryDeserialize(std::span<const std::uint8_t> bytes) override {
        auto read = Coder::DeserializeContainerSafe(bytes);
        return read ? std::make_shared<VisitsData>(std::move(*read)) : nullptr;
    }
    Bytes Serialize(const VisitsData& data) override {
        return Coder::SerializeContainerSafe(data).ValueOr(Bytes{});
    }
    void ValidateDataAfterRead(std::shared_ptr<VisitsData>&) override {}
};

class RecordWrappers : public StoreTest {};

TEST_F(RecordWrappers, GeneratedContainerRecordsRoundTripAndTornCopiesFallBack) {
    const auto store = MakeStore(1);
    const std::string dir = _dir.Path().string();
    const auto writer = store->CreateDataWrapper<VisitsWrapper>(dir, "visits");
    writer->Data()->Visits = 3;
    writer->Data()->LastScreen = "menu";
    ASSERT_TRUE(writer->Write().IsSuccess());
    writer->Data()->Visits = 4;
    ASSERT_TRUE(writer->Write().IsSuccess());
    EXPECT_EQ(store->CreateDataWrapper<VisitsWrapper>(dir, "visits")->Data()->Visits, 4);

    // The newest copy cut short, as a plain write killed half-way would leave it.
    Bytes newest = ReadFileBytes(_dir / "visits_back01");
    newest.resize(newest.size() / 2);
    WriteFileBytes(_dir / "visits_back01", newest);
    const auto reader = store->CreateDataWrapper<VisitsWrapper>(dir, "visits");
    EXPECT_EQ(reader->Data()->Visits, 3);
    EXPECT_EQ(reader->Data()->LastScreen, "menu");
    // Its checksum list already tells it apart, before any decoding.
    EXPECT_EQ(ReportReasons(), (std::vector<std::string>{"read_failure", "restore_backup_success"}));

    // A string past the format's limit does not encode: nothing is written.
    ClearReports();
    reader->Data()->LastScreen = std::string(70000, 's');
    EXPECT_EQ(reader->Write().FailureReason(), WriteFailureReason::DataIsEmpty);
    // (The torn copy was set aside when it failed.)
    EXPECT_EQ(WithoutLists(_dir.List()), (std::vector<std::string>{"visits.corrupt", "visits_back00"}));
}

// A saved record's copies as the tournaments and rate-us keep theirs: the
// newest copy damaged in each way gives back the one before, set aside and
// told once; with no copy before, the record starts afresh, told at each start
// till the next save.
// The rows are the saved-file harms, with "refused" for a copy that checks
// against its list but does not decode.
struct CopyDamage {
    std::optional<Tests::Harm> Harm;
    bool OnlyCopy = false;
};

std::string NameOf(const testing::TestParamInfo<CopyDamage>& info) {
    return std::string(info.param.Harm ? Tests::NameOf(*info.param.Harm) : "refused") +
           (info.param.OnlyCopy ? "_OnlyCopy" : "_TwoCopies");
}

class DamagedNewestCopy : public StoreTest, public testing::WithParamInterface<CopyDamage> {};

TEST_P(DamagedNewestCopy, GivesBackTheOneBeforeToldOnce) {
    const Tests::ToldSaves told;
    const std::string dir = _dir.Path().string();
    const std::string file = (_dir / "visits").string();
    {
        const auto store = MakeStore(1);
        const auto writer = store->CreateDataWrapper<VisitsWrapper>(dir, "visits");
        writer->Data()->Visits = 3;
        ASSERT_TRUE(writer->Write().IsSuccess());
        if (!GetParam().OnlyCopy) {
            writer->Data()->Visits = 4;
            ASSERT_TRUE(writer->Write().IsSuccess());
        }
    }
    const auto newest = _dir / (GetParam().OnlyCopy ? "visits_back00" : "visits_back01");
    if (GetParam().Harm) {
        Tests::Inflict(newest, *GetParam().Harm);
    } else {
        const std::string text = "\x9c\x03\xf1 not a record";
        DataManagement::ChecksumList::WriteWithList(
            newest, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, {}, 1 << 20);
    }
    const std::int32_t before = GetParam().OnlyCopy ? 0 : 3;
    for (int start = 0; start < 2; ++start) {
        const auto store = MakeStore(1);
        EXPECT_EQ(store->CreateDataWrapper<VisitsWrapper>(dir, "visits")->Data()->Visits, before)
            << "start " << start;
    }
    // A damaged only copy stays, so that the record is still known to have
    // been there (no migration runs over it), and its bytes are kept aside
    // too, so that it is told once and not at each start until the next
    // save replaces it. A folder holds no record: it is set aside at once.
    const bool folder = GetParam().Harm == Tests::Harm::Folder;
    EXPECT_EQ(told.Damaged, std::vector<std::string>{file});
    EXPECT_TRUE(std::filesystem::exists(file + ".corrupt"));
    EXPECT_EQ(std::filesystem::exists(newest), GetParam().OnlyCopy && !folder);
    // A folder is reported as every copy that does not read is.
    if (GetParam().Harm) {
        const std::vector<std::string> reasons = ReportReasons();
        EXPECT_NE(std::find(reasons.begin(), reasons.end(), "read_failure"), reasons.end());
    }
    EXPECT_TRUE(told.Failed.empty());

    // The next save is read back as it was written.
    const auto store = MakeStore(1);
    const auto writer = store->CreateDataWrapper<VisitsWrapper>(dir, "visits");
    writer->Data()->Visits = 9;
    ASSERT_TRUE(writer->Write().IsSuccess());
    EXPECT_EQ(MakeStore(1)->CreateDataWrapper<VisitsWrapper>(dir, "visits")->Data()->Visits, 9);
}

std::vector<CopyDamage> AllCopyDamage() {
    std::vector<CopyDamage> rows;
    for (const bool only : {false, true}) {
        for (const Tests::Harm harm : Tests::Harms) {
            rows.push_back({harm, only});
        }
        rows.push_back({std::nullopt, only});
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(EachKind, DamagedNewestCopy, testing::ValuesIn(AllCopyDamage()), NameOf);

TEST_F(RecordWrappers, AFailedSaveIsToldAsTheGamesAre) {
    const Tests::ToldSaves told;
    Tests::WriteFileText(_dir / "folder", "a file where the folder goes");
    const auto store = MakeStore(1);
    const std::string file = (_dir / "folder" / "visits").string();
    const auto writer = store->CreateDataWrapper<VisitsWrapper>((_dir / "folder").string(), "visits");
    writer->Data()->Visits = 1;
    EXPECT_FALSE(writer->Write().IsSuccess());
    EXPECT_EQ(told.Failed, std::vector<std::string>{file});
    // The same through the worker queue.
    (void)writer->WriteAsync();
    writer->GetIO()->WaitQueueSync(file);
    DrainMainThread();
    EXPECT_EQ(told.Failed, (std::vector<std::string>{file, file}));
    EXPECT_TRUE(told.Damaged.empty());
}

} // namespace
} // namespace Corvane::LocalDataStorage::Testing
