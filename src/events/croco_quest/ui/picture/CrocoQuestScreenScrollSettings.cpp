/*
 * Turns an event's asset bytes into checked settings for the race picture. Read parses the bytes,
 * starts from default-built settings and lets ReadInto overwrite the fields the JSON holds; Breach
 * then tests the result, and only settings that pass are returned. Values of the wrong kind travel
 * as exceptions from the JSON library up to the capture in Read, while values outside their limits
 * come back as text from Breach.
 */
#include "events/croco_quest/ui/picture/CrocoQuestScreenScrollSettings.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestScreenScrollSettingsAsset {

namespace {

using Json = nlohmann::json;
using Outcome = Base::Result<CrocoQuestScreenScrollSettings, CrocoQuestScreenSettingsFailure>;

// The hash counts in the size: "#2E7DFF" has 7 characters and passes, "#FFF" has 4 and fails. The
// lambda takes an unsigned char because isxdigit is undefined for negative values.
bool IsColour(const std::string& text) {
    return (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
           std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// at() throws when the pair is not an array or has fewer than two entries; further entries are
// ignored.
Engine::Vector2 Point(const Json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

// Reads what the object holds into `settings`; throws the parser's errors
// for a value of the wrong kind.
void ReadInto(const Json& scroll, CrocoQuestScreenScrollSettings& settings) {
    CrocoQuestCrocodilesSettings& c = settings.Crocodiles;
    // The current field is the fallback, so a missing key keeps its default. A key that is present
    // with null is not missing: it throws.
    c.XPositions = scroll.value("XPositions", c.XPositions);
    c.DirectionPattern = scroll.value("DirectionPattern", c.DirectionPattern);
    c.DynamicIslandsLimiter = scroll.value("DynamicIslandsLimiter", c.DynamicIslandsLimiter);
    c.SpaceYItems = scroll.value("SpaceYItems", c.SpaceYItems);
    // A palette in the asset replaces the default one whole; the two are not merged.
    settings.Palette = scroll.value("Palette", settings.Palette);
    settings.MinimalFailedCountPerMove =
        scroll.value("MinimalFailedCountPerMove", settings.MinimalFailedCountPerMove);
    settings.FrameRate = scroll.value("FrameRate", settings.FrameRate);
    if (const auto lines = scroll.find("LinePatterns"); lines != scroll.end()) {
        settings.Lines.clear();
        // get_ref throws unless the value is an array. A plain loop over the JSON value would also
        // accept an object or a single number.
        for (const Json& line : lines->get_ref<const Json::array_t&>()) {
            CrocoQuestPictureLayout::LinePattern pattern;
            // A missing capacity becomes 0, which Breach later refuses, so the asset has to give
            // one for each line.
            pattern.LineMaxCapacity = line.value("LineMaxCapacity", 0);
            for (const Json& variant : line.at("Variants").get_ref<const Json::array_t&>()) {
                std::vector<Engine::Vector2> points;
                for (const Json& pair : variant.get_ref<const Json::array_t&>()) {
                    points.push_back(Point(pair));
                }
                pattern.Variants.push_back(std::move(points));
            }
            settings.Lines.push_back(std::move(pattern));
        }
    }
}

} // namespace

std::string Breach(const CrocoQuestScreenScrollSettings& settings) {
    if (settings.Palette.empty()) {
        return "Palette is empty";
    }
    for (const std::string& colour : settings.Palette) {
        if (!IsColour(colour)) {
            return "Palette has \"" + colour + "\", not a colour";
        }
    }
    if (settings.Crocodiles.XPositions < 2) {
        return "XPositions is " + std::to_string(settings.Crocodiles.XPositions) + ", below 2";
    }
    for (std::size_t i = 0; i < settings.Lines.size(); ++i) {
        const CrocoQuestPictureLayout::LinePattern& line = settings.Lines[i];
        // This must come before the loop below, which would run zero times for a capacity of 0 or
        // less and let the line pass.
        if (line.LineMaxCapacity < 1) {
            return "LinePatterns[" + std::to_string(i) + "] holds no marker";
        }
        // Variant k places k + 1 markers, up to the full line.
        for (std::int32_t k = 0; k < line.LineMaxCapacity; ++k) {
            const auto index = static_cast<std::size_t>(k);
            // The size test guards the index after it. A capacity of 3 needs at least three
            // variants, holding at least 1, 2 and 3 points in turn; surplus variants or points are
            // accepted.
            if (index >= line.Variants.size() || line.Variants[index].size() < index + 1) {
                return "LinePatterns[" + std::to_string(i) + "] has no position for " +
                       std::to_string(k + 1) + " markers";
            }
        }
    }
    // The field is unsigned, so a -1 in the asset arrives as 4294967295 and is refused here too.
    if (settings.MinimalFailedCountPerMove > 26) {
        return "MinimalFailedCountPerMove is " + std::to_string(settings.MinimalFailedCountPerMove) +
               ", above 26";
    }
    // Written as a negation so that NaN, which fails every comparison, is refused along with zero
    // and negatives.
    if (!(settings.FrameRate > 0)) {
        return "FrameRate is not above 0";
    }
    return {};
}

Outcome Read(std::span<const std::uint8_t> asset) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which is not
    // an object and so fails the next test.
    const Json json = Json::parse(asset.begin(), asset.end(), nullptr, false);
    if (!json.is_object()) {
        return Base::Fail(CrocoQuestScreenSettingsFailure::ParseError,
                          "screen settings are not a JSON object");
    }
    const auto scroll = json.find("ScrollSettings");
    if (scroll != json.end() && !scroll->is_object()) {
        return Base::Fail(CrocoQuestScreenSettingsFailure::InvalidValue, "ScrollSettings is not an object");
    }
    // A value of the wrong kind throws in the parser.
    auto read = Base::Capture(CrocoQuestScreenSettingsFailure::InvalidValue, [&] {
        // Built inside the capture, so a throw halfway through ReadInto drops the partly filled
        // settings.
        CrocoQuestScreenScrollSettings settings;
        if (scroll != json.end()) {
            ReadInto(*scroll, settings);
        }
        return settings;
    });
    if (!read) {
        return Base::Fail(CrocoQuestScreenSettingsFailure::InvalidValue,
                          "ScrollSettings has a value of the wrong kind: " + read.Error().message,
                          read.Error().exception);
    }
    CrocoQuestScreenScrollSettings settings = *read;
    std::string breach = Breach(settings);
    if (!breach.empty()) {
        return Base::Fail(CrocoQuestScreenSettingsFailure::InvalidValue, std::move(breach));
    }
    return settings;
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestScreenScrollSettingsAsset
