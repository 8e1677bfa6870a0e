/*
 * Builds the inputs of the tournament tests at two levels: raw container bytes laid out by hand,
 * and reply objects filled with valid values. The number helpers read and write low byte first at
 * a given offset, and the container builder uses them for its header before it appends the parts.
 * The object builders nest, with rows and a description going into a whole tournament that a test
 * then changes where it needs to. Nothing is shared between calls.
 */
#pragma once

#include "tournaments/data/TournamentsSerializerFacade.h"

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {

using Bytes = std::vector<std::uint8_t>;

// Overwrites two bytes that must already exist, since nothing here grows the vector. For example,
// 0x0102 is stored as 02 01.
inline void PutU16(Bytes& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}
inline void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}
// The top byte is widened to unsigned before the shift, because as a plain int a byte of 128 or
// more would be shifted into the sign bit.
inline std::uint32_t U32At(const Bytes& bytes, std::size_t at) {
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}
inline std::uint16_t U16At(const Bytes& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// A container written by hand: version 1, a header that agrees with the
// parts, the description block, the root marker and the content.
inline Bytes Container(std::uint16_t payload, const Bytes& description, std::uint8_t marker,
                       const Bytes& content) {
    // The header fields take 1 + 2 + 2 + 4 + 2 + 4 + 4 = 19 bytes, and 19 is also the offset where
    // the description starts.
    Bytes bytes(19, 0);
    bytes[0] = 1;
    PutU16(bytes, 1, payload);
    PutU16(bytes, 3, 1);
    PutU32(bytes, 5, 19);
    PutU16(bytes, 9, static_cast<std::uint16_t>(description.size()));
    // This is the offset of the root marker: with a 6-byte description it is 25, and the content
    // starts at 26. The content length that follows leaves the marker out.
    PutU32(bytes, 11, static_cast<std::uint32_t>(19 + description.size()));
    PutU32(bytes, 15, static_cast<std::uint32_t>(content.size()));
    bytes.insert(bytes.end(), description.begin(), description.end());
    bytes.push_back(marker);
    bytes.insert(bytes.end(), content.begin(), content.end());
    return bytes;
}

// The message of what the plain reader throws; empty when it reads.
template <class T> std::string ReadError(const Bytes& bytes) {
    try {
        (void)Serialization::GeneratedContainer<T>::DeserializeContainer(bytes);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

inline TournamentsResponseTournamentLeaderboardData Row(std::string name, bool player,
                                                        std::int32_t score = 10) {
    TournamentsResponseTournamentLeaderboardData row;
    row.U = std::move(name);
    row.P = player;
    row.Ms = score;
    row.Mt = 1700000000;
    // The total is derived from the score, so the default of 10 gives 30.
    row.Ts = score * 3;
    row.Tt = 1700000100;
    row.AvatarId = 7;
    return row;
}

inline TournamentsResponseTournamentInfoData ValidInfo() {
    TournamentsResponseTournamentInfoData info;
    info.Name = "Spring cup";
    info.Cgas = "tn_spring";
    info.IsSilent = true;
    info.StartTime = 1700000000;
    info.EndTime = 1700600000;
    info.HasMaxScore = true;
    info.Trophies.push_back({77, "max_score", "gold", 1});
    info.Avatars.push_back({5, "total_score", 3, 0, 2});
    info.HasTotalScore = true;
    return info;
}

// A valid tournament with every field set and `rows` leaderboard rows, the
// first of them the player's.
inline TournamentsResponseTournamentData FullTournament(std::size_t rows = 2) {
    TournamentsResponseTournamentData tournament;
    tournament.Uuid = "t-1";
    tournament.Status = "active";
    tournament.GamesLeft = 2;
    tournament.TimeZone = -5;
    tournament.ScoreGroup = 4;
    const auto info = ValidInfo();
    tournament.SetInfo(&info);
    for (std::size_t i = 0; i < rows; ++i) {
        // The row's index is its score, so the player in row 0 has the lowest one. With two rows
        // the totals are 0 and 3; with none there is no player row.
        tournament.Scores.push_back(Row("player " + std::to_string(i), i == 0, static_cast<std::int32_t>(i)));
    }
    tournament.Achievements.push_back({"trophy-1", 77, "max_score", "silver", true, 1700000500});
    tournament.AchievedAvatars.push_back({5, "total_score", 1700000600, 1});
    return tournament;
}

} // namespace Corvane::Tallyrun::Tournaments::Testing
