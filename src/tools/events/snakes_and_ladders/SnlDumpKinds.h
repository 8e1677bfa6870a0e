#pragma once

#include "storage/serialization/GeneratedContainer.h"
#include "tools/events/snakes_and_ladders/SnlRecordNames.h"

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The containers tallyrun-snl prints, their tables in two units (the
// balance's and the saved files'): each record type instantiates its JSON
// and container code, which in one unit was too slow to compile.
namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools::Dump {

// One kind of container the tool prints.
struct Kind {
    std::uint16_t PayloadType;
    std::string_view Name;
    std::function<std::optional<nlohmann::ordered_json>(std::span<const std::uint8_t>)> Show;
};

template <class T> Kind KindOf(std::string_view name) {
    return {Serialization::ContainerTraits<T>::ContainerId, name,
            [](std::span<const std::uint8_t> bytes) -> std::optional<nlohmann::ordered_json> {
                auto read = Serialization::GeneratedContainer<T>::DeserializeContainerSafe(bytes);
                if (!read) {
                    return std::nullopt;
                }
                return Serialization::ToJson(*read);
            }};
}

// The balance package's containers: balance, opponents, restarts.
std::vector<Kind> BalanceKinds();

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools::Dump
