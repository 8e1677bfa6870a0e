#pragma once

#include "tournaments/data/TournamentsResponseData.h"

#include <cstdint>
#include <memory>
#include <span>

namespace Corvane::Tallyrun::Tournaments {

class TournamentsManagerData;

// Reads a reply of the server and checks it against the stored one.
class SingleResponseBuilder {
public:
    explicit SingleResponseBuilder(TournamentsManagerData& data) : _data(&data) {}

    // Null for an empty, unreadable or refused body.
    std::shared_ptr<TournamentsResponseData> BuildResponseData(std::span<const std::uint8_t> body);

    // What is present must be valid.
    static bool IsValidFirstResponse(const TournamentsResponseData& reply);
    static bool IsValidResponse(const TournamentsResponseData& reply, const TournamentsResponseData& stored);

private:
    TournamentsManagerData* _data;
};

} // namespace Corvane::Tallyrun::Tournaments
