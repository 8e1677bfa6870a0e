#include "events/tools/CrocoRecordsJson.h"

#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/tools/CrocoRecordNames.h"
#include "storage/serialization/GeneratedContainer.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <vector>

namespace Corvane::Tallyrun::Events::Tools {

namespace {

using Bytes = std::span<const std::uint8_t>;
namespace Croco = CrocoQuest;

// Where the header keeps the payload type and the description's length.
constexpr std::size_t PayloadAt = 1;
constexpr std::size_t DescriptionLengthAt = 9;
constexpr std::size_t DescriptionAt = 19;

struct Kind {
    std::uint16_t PayloadType;
    std::vector<std::uint8_t> Description;
    std::function<BookDump(Bytes)> Dump;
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

template <class T> Kind KindOf() {
    using Container = Serialization::GeneratedContainer<T>;
    const auto& description = Container::Info().Description();
    return {Serialization::ContainerTraits<T>::ContainerId,
            {description.begin(), description.end()}, [](Bytes bytes) {
                auto read = Container::DeserializeContainerSafe(bytes);
                if (!read) {
                    return BookDump{std::nullopt, MessageOf(read.Error().exception, read.Error().message)};
                }
                return BookDump{DumpedRecord{Serialization::RecordTraits<T>::Name, Serialization::ToJson(*read)}, {}};
            }};
}

std::uint16_t U16(Bytes bytes, std::size_t at) { return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8)); }

bool HasDescription(Bytes bytes, const std::vector<std::uint8_t>& description) {
    if (bytes.size() < DescriptionAt + description.size() || U16(bytes, DescriptionLengthAt) != description.size()) {
        return false;
    }
    return std::ranges::equal(bytes.subspan(DescriptionAt, description.size()), description);
}

} // namespace

std::optional<BookDump> DumpCrocoRecord(const std::string& path, Bytes bytes) {
    if (bytes.size() < PayloadAt + 2) {
        return std::nullopt;
    }
    const std::uint16_t payload = U16(bytes, PayloadAt);
    const std::array kinds = {KindOf<Croco::CrocoQuestCommonData>(), KindOf<Croco::CrocoQuestFinishData>(),
                              KindOf<Croco::CrocoQuestEventBalanceData>(), KindOf<Croco::CrocoQuestEventData>(),
                              KindOf<Croco::CrocoQuestEventSequenceData>()};
    const bool inModuleFolder = path.find(Croco::Constants::Module::Directory) != std::string::npos;
    for (const Kind& kind : kinds) {
        if (kind.PayloadType == payload && (inModuleFolder || HasDescription(bytes, kind.Description))) {
            return kind.Dump(bytes);
        }
    }
    return std::nullopt;
}

} // namespace Corvane::Tallyrun::Events::Tools
