#include "StoreTestSupport.h"
#include "storage/serialization/GeneratedContainer.h"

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
    EXPECT_EQ(WithoutLists(_dir.List()), (std::vector<std::string>{"visits_back00", "visits_back01"}));
}

} // namespace
} // namespace Corvane::LocalDataStorage::Testing
