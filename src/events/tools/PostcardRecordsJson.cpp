#include "events/tools/PostcardRecordsJson.h"

#include "events/tools/PostcardRecordNames.h"
#include "storage/serialization/GeneratedContainer.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <vector>

namespace Corvane::Tallyrun::Events::Tools {

namespace {

using Bytes = std::span<const std::uint8_t>;

// Where the header keeps the payload type and the description's length.
constexpr std::size_t PayloadAt = 1;
constexpr std::size_t DescriptionLengthAt = 9;
constexpr std::size_t DescriptionAt = 19;

struct Kind {
    std::uint16_t PayloadType;
    std::vector<std::uint8_t> Description;
    std::function<PostcardDump(Bytes)> Dump;
};

std::string MessageOf(const std::exception_ptr& error, const std::string& fallback) {
    if (!error) {
        return fallback;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

// The description of an empty record is the one every record of T writes.
template <class T> Kind KindOf(const T& sample) {
    using Container = Serialization::GeneratedContainer<T>;
    const std::vector<std::uint8_t> written = Container::SerializeContainer(sample);
    const auto description = written.begin() + DescriptionAt;
    return {Serialization::ContainerTraits<T>::ContainerId,
            {description, description + Container::DescriptionLength()}, [](Bytes bytes) {
                auto read = Container::DeserializeContainerSafe(bytes);
                if (!read) {
                    return PostcardDump{std::nullopt, MessageOf(read.Error().exception, read.Error().message)};
                }
                return PostcardDump{DumpedRecord{Serialization::RecordTraits<T>::Name, Serialization::ToJson(*read)},
                                    {}};
            }};
}

std::uint16_t U16(Bytes bytes, std::size_t at) { return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8)); }

bool HasDescription(Bytes bytes, const std::vector<std::uint8_t>& description) {
    if (bytes.size() < DescriptionAt + description.size() || U16(bytes, DescriptionLengthAt) != description.size()) {
        return false;
    }
    return std::ranges::equal(bytes.subspan(DescriptionAt, description.size()), description);
}

std::vector<Kind> Kinds() {
    Postcard::PostcardEventBalanceData balance;
    balance.Meta = std::make_shared<Postcard::PostcardEventBalanceMeta>();
    Postcard::PostcardEventData event;
    event.ProgressData = std::make_shared<Postcard::PostcardEventProgressData>();
    return {KindOf(balance), KindOf(Postcard::PostcardCommonData{}), KindOf(Postcard::PostcardFinishData{}),
            KindOf(event), KindOf(Postcard::SyncData::PostcardSyncData{})};
}

} // namespace

std::optional<PostcardDump> DumpPostcardRecord(const std::string& path, Bytes bytes) {
    if (bytes.size() < PayloadAt + 2) {
        return std::nullopt;
    }
    const std::uint16_t payload = U16(bytes, PayloadAt);
    const bool inPostcardFolder = path.find("com.corvane.events.postcard") != std::string::npos;
    for (const Kind& kind : Kinds()) {
        if (kind.PayloadType == payload && (inPostcardFolder || HasDescription(bytes, kind.Description))) {
            return kind.Dump(bytes);
        }
    }
    return std::nullopt;
}

} // namespace Corvane::Tallyrun::Events::Tools
