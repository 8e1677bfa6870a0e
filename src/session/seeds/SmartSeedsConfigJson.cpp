/*
 * Turns the readable JSON of the two smart-seed configurations into their records. Both readers
 * parse the text with limits, require an object at the top and then check field by field. The
 * first problem ends the read with an Invalid failure whose message describes it, so a partly
 * filled record is not returned. Keys that the readers do not look up are ignored.
 */
#include "session/seeds/SmartSeedsConfigJson.h"

#include "core/json/LimitedJson.h"
#include "storage/serialization/VaneSerializer.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Gameplay::SmartSeeds::ConfigJson {

namespace {

Base::Failure<Failure> Invalid(std::string message) {
    return Base::Fail(Failure::Invalid, std::move(message));
}

} // namespace

Base::Result<Data::SeedsSequenceConfig, Failure> SequenceFromJson(const std::string& text) {
    const auto json = Json::ParseLimited(text);
    // Valid JSON of another shape is refused too, for example a bare [["seed"]] without the
    // enclosing object.
    if (json.is_discarded() || !json.is_object()) {
        return Invalid("the text is not a JSON object");
    }
    Data::SeedsSequenceConfig config;
    const auto sequences = json.find("Sequences");
    // A record without sequences would ship a package that seeds nothing.
    if (sequences == json.end()) {
        return Invalid("it has no \"Sequences\" list of seed-text lists");
    }
    // A "Sequences" key with the value null ends here, since the key itself is present.
    if (!sequences->is_array()) {
        return Invalid("\"Sequences\" is not an array");
    }
    // Only the outer list must have an entry: [[]] passes and gives one sequence without seeds.
    if (sequences->empty()) {
        return Invalid("\"Sequences\" holds no sequence");
    }
    for (const auto& sequence : *sequences) {
        if (!sequence.is_array()) {
            return Invalid("a sequence is not an array of seed texts");
        }
        // The reference stays valid through the inner loop because the outer list does not grow
        // until the next sequence.
        auto& seeds = config.Sequences.emplace_back();
        for (const auto& seed : sequence) {
            // The type is tested first because get_ref throws on a value that is not a string.
            if (!seed.is_string()) {
                return Invalid("a sequence holds something other than a seed text");
            }
            // The record holds texts of up to Limit bytes: say so here, not
            // as the writer's error.
            if (seed.get_ref<const std::string&>().size() >
                static_cast<std::size_t>(Serialization::VaneSerializer::Limit)) {
                return Invalid("a seed text is longer than " +
                               std::to_string(Serialization::VaneSerializer::Limit) + " bytes");
            }
            // Only type and length have been checked by now; whether the text is a valid seed is
            // not tested here.
            seeds.push_back(seed.get<std::string>());
        }
    }
    return config;
}

Base::Result<Data::SeedsAutoBalanceConfig, Failure> AutoBalanceFromJson(const std::string& text) {
    const auto json = Json::ParseLimited(text);
    if (json.is_discarded() || !json.is_object()) {
        return Invalid("the text is not a JSON object");
    }
    Data::SeedsAutoBalanceConfig config;
    // Accepts non-negative whole numbers, so -1, 5.0 and "5" are refused. The range is tested on
    // the 64-bit value before narrowing, as 300 would otherwise be stored as 44. On false the
    // field keeps its old value.
    const auto byte = [&json](const char* key, std::uint8_t& field) {
        const auto value = json.find(key);
        if (value == json.end() || !value->is_number_unsigned() || value->get<std::uint64_t>() > 255) {
            return false;
        }
        field = static_cast<std::uint8_t>(value->get<std::uint64_t>());
        return true;
    };
    // Refuses a missing key or another type; an empty string passes.
    const auto name = [&json](const char* key, std::string& field) {
        const auto value = json.find(key);
        if (value == json.end() || !value->is_string()) {
            return false;
        }
        field = value->get<std::string>();
        return true;
    };
    // The order of these checks decides which field the message names when several are wrong.
    if (!byte("TierCalculationWindowSize", config.TierCalculationWindowSize)) {
        return Invalid("\"TierCalculationWindowSize\" must be a number from 0 to 255");
    }
    if (!byte("MediumThreshold", config.MediumThreshold)) {
        return Invalid("\"MediumThreshold\" must be a number from 0 to 255");
    }
    if (!byte("HardThreshold", config.HardThreshold)) {
        return Invalid("\"HardThreshold\" must be a number from 0 to 255");
    }
    if (!name("LightDbId", config.LightDbId)) {
        return Invalid("\"LightDbId\" must be a text");
    }
    if (!name("MediumDbId", config.MediumDbId)) {
        return Invalid("\"MediumDbId\" must be a text");
    }
    if (!name("HardDbId", config.HardDbId)) {
        return Invalid("\"HardDbId\" must be a text");
    }
    return config;
}

} // namespace Corvane::Tallyrun::Gameplay::SmartSeeds::ConfigJson
