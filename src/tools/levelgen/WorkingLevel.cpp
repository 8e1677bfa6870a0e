/*
 * Converts the tool's two small JSON records, the working level and the level meta data, to and
 * from text. Both readers parse without exceptions and check a number's range before narrowing it
 * to 32 bits. They differ in how they fail: ReadWorkingLevel gives none for content it can't
 * accept, while LevelMetaData::FromJson throws FormatException.
 */
#include "tools/levelgen/WorkingLevel.h"

#include "base/Exceptions.h"
#include "tools/levelgen/LevelGenCommands.h"
#include "tools/levelgen/LevelMetaData.h"
#include "tools/playtest/TextLines.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Tools::LevelGen {
namespace {

// A non-negative 32-bit integer field.
std::optional<std::int32_t> IntField(const nlohmann::json& value) {
    // Goes by how the number is written: 5 passes, 5.0 is a floating-point value and gives none.
    if (!value.is_number_integer()) {
        return std::nullopt;
    }
    // The parser keeps non-negative literals as unsigned, so they are compared as 64-bit unsigned
    // before the cast. Without the check 4294967297 would narrow to 1.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                   ? std::optional<std::int32_t>(static_cast<std::int32_t>(u))
                   : std::nullopt;
    }
    // Negative literals such as -1 arrive here and give none.
    const auto v = value.get<std::int64_t>();
    return v >= 0 && v <= std::numeric_limits<std::int32_t>::max()
               ? std::optional<std::int32_t>(static_cast<std::int32_t>(v))
               : std::nullopt;
}

// An absent field and an unusable one both give none, so callers need a single test.
std::optional<std::int32_t> IntField(const nlohmann::json& document, const char* name) {
    const auto it = document.find(name);
    return it == document.end() ? std::nullopt : IntField(*it);
}

} // namespace

std::string WorkingLevel::ToJson() const {
    return nlohmann::json{{"Level", Level},
                          {"PaintedCells", PaintedCells},
                          {"Adds", Adds},
                          {"Tries", Tries},
                          {"TargetWins", TargetWins}}
        .dump();
}

std::optional<WorkingLevel> ReadWorkingLevel(const std::filesystem::path& path) {
    std::error_code error;
    // With an error code the check reports false instead of throwing when the path can't be
    // examined.
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    // The last argument turns parse exceptions off; bad text comes back as a discarded value,
    // tested next.
    const auto document = nlohmann::json::parse(PlayTest::ReadAllText(path), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        return std::nullopt;
    }
    const auto level = IntField(document, "Level");
    const auto adds = IntField(document, "Adds");
    const auto tries = IntField(document, "Tries");
    const auto targetWins = IntField(document, "TargetWins");
    const auto cells = document.find("PaintedCells");
    // Only the level has a range of its own, 1 to MaxLevelNumber. For the other numbers zero is
    // accepted, since IntField refuses just negative and too large values.
    if (!level || *level < 1 || *level > MaxLevelNumber || !adds || !tries || !targetWins ||
        cells == document.end() || !cells->is_array()) {
        return std::nullopt;
    }
    WorkingLevel working{*level, {}, *adds, *tries, *targetWins};
    // One bad entry rejects the whole file rather than dropping a cell. Order and duplicates are
    // kept, and an index is not compared with the size of a grid here.
    for (const auto& cell : *cells) {
        const auto index = IntField(cell);
        if (!index) {
            return std::nullopt;
        }
        working.PaintedCells.push_back(*index);
    }
    return working;
}

} // namespace Corvane::Tallyrun::Tools::LevelGen

namespace Corvane::Tallyrun::Tools::LevelGen {

std::string LevelMetaData::ToJson() const {
    return nlohmann::json{{"PairsCount", PairsCount}}.dump();
}

LevelMetaData LevelMetaData::FromJson(std::string_view json) {
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        throw Base::FormatException("The level meta data is not a JSON object");
    }
    LevelMetaData meta;
    const auto pairs = document.find("PairsCount");
    // A missing PairsCount is no error: the member keeps its default. Other keys are ignored.
    if (pairs != document.end()) {
        if (!pairs->is_number_integer()) {
            throw Base::FormatException("PairsCount is not an integer");
        }
        constexpr auto Max = std::numeric_limits<std::int32_t>::max();
        // Values above the 32-bit maximum are caught while still unsigned, because one beyond the
        // signed 64-bit range would change its value in get<std::int64_t>. For 3000000000 tooBig
        // is true, value is a placeholder 0 and the next test throws; -5 is in range and is kept.
        const bool tooBig =
            pairs->is_number_unsigned() && pairs->get<std::uint64_t>() > static_cast<std::uint64_t>(Max);
        const auto value = tooBig ? std::int64_t{0} : pairs->get<std::int64_t>();
        if (tooBig || value < std::numeric_limits<std::int32_t>::min() || value > Max) {
            throw Base::FormatException("PairsCount is out of range");
        }
        meta.PairsCount = static_cast<std::int32_t>(value);
    }
    return meta;
}

} // namespace Corvane::Tallyrun::Tools::LevelGen
