/*
 * Turns a balance, enemies or restarts record from JSON into container bytes. The three functions
 * differ in the record type they give to one shared template, which reads the JSON into the record
 * and then serializes it.
 */
#include "tools/events/snakes_and_ladders/SnlPackEncode.h"

#include "storage/serialization/GeneratedContainer.h"
#include "tools/events/snakes_and_ladders/SnlRecordNames.h"

#include <utility>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools::Pack {

namespace {

using Bytes = std::vector<std::uint8_t>;

template <class T>
Base::Result<Bytes, SnlToolFailure> Encode(const nlohmann::ordered_json& json, const std::string& where) {
    T record;
    // FromJson reports a wrong shape by throwing; it becomes a BadSource result here, since
    // PackLevels looks at results and catches nothing.
    try {
        record = Serialization::FromJson<T>(json);
    } catch (const Serialization::JsonShapeError& e) {
        return Base::Fail(SnlToolFailure::BadSource, where + ": " + e.what());
    }
    auto bytes = Serialization::GeneratedContainer<T>::SerializeContainerSafe(record);
    if (!bytes) {
        // The JSON was well formed by now, so this is NotWritten, not the source's BadSource.
        return Base::Fail(SnlToolFailure::NotWritten, where + ": " + bytes.Error().message);
    }
    return std::move(*bytes);
}

} // namespace

Encoded EncodeBalance(const nlohmann::ordered_json& json, const std::string& where) {
    return Encode<SnakesAndLaddersEventBalanceData>(json, where);
}

Encoded EncodeEnemies(const nlohmann::ordered_json& json, const std::string& where) {
    return Encode<SnakesAndLaddersEventBalanceEnemiesData>(json, where);
}

Encoded EncodeRestarts(const nlohmann::ordered_json& json, const std::string& where) {
    return Encode<SnakesAndLaddersEventBalanceRestartsData>(json, where);
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools::Pack
