#pragma once

#include "storage/serialization/GeneratedContainer.h"
#include "storage/serialization/RecordJson.h"
#include "tools/events/holiday/HolidayRecordsJson.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Printing a module's containers whose payload types overlap other modules':
// a file is the module's when its description block is exactly one the
// module writes, or when it lies under the module's folder.
namespace Corvane::Tallyrun::Events::Tools {

struct ModuleDump {
    std::optional<DumpedRecord> Record; // none: Error says why the reader refused it
    std::string Error;
};

struct ContainerKind {
    std::uint16_t PayloadType;
    std::vector<std::uint8_t> Description;
    std::function<ModuleDump(std::span<const std::uint8_t>)> Dump;
};

namespace ModuleRecordDetail {
inline constexpr std::size_t DescriptionAt = 19;
std::string MessageOf(const std::exception_ptr& error, const std::string& fallback);
} // namespace ModuleRecordDetail

// T's kind, with the description block T's container writes.
template <class T> ContainerKind KindOf() {
    using Container = Serialization::GeneratedContainer<T>;
    const auto& description = Container::Info().Description();
    return {Serialization::ContainerTraits<T>::ContainerId,
            {description.begin(), description.end()},
            [](std::span<const std::uint8_t> bytes) {
                auto read = Container::DeserializeContainerSafe(bytes);
                if (!read) {
                    return ModuleDump{std::nullopt, ModuleRecordDetail::MessageOf(read.Error().exception,
                                                                                  read.Error().message)};
                }
                return ModuleDump{
                    DumpedRecord{Serialization::RecordTraits<T>::Name,
                                 std::make_shared<nlohmann::ordered_json>(Serialization::ToJson(*read))},
                    {}};
            }};
}

// None when the file is none of the kinds' under those rules.
std::optional<ModuleDump> DumpModuleRecord(const std::string& path, std::span<const std::uint8_t> bytes,
                                           std::string_view moduleFolder,
                                           const std::vector<ContainerKind>& kinds);

} // namespace Corvane::Tallyrun::Events::Tools
