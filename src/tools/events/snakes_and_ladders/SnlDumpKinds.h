#pragma once

#include "storage/serialization/ContainerJson.h"
#include "storage/serialization/GeneratedContainer.h"
#include "tools/events/snakes_and_ladders/SnlRecordNames.h"

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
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
    using ShowFunction = std::function<std::optional<nlohmann::ordered_json>(std::span<const std::uint8_t>)>;

    std::uint16_t PayloadType;
    std::string_view Name;
    ShowFunction Show;
};

// A kind's Show over `read`.
Kind::ShowFunction Showing(Serialization::ContainerJsonReader read);

template <class T> Kind KindOf(std::string_view name) {
    return {Serialization::ContainerTraits<T>::ContainerId, name,
            Showing(&Serialization::ContainerToJson<T>)};
}

// The balance package's containers: balance, opponents, restarts.
std::vector<Kind> BalanceKinds();

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools::Dump
