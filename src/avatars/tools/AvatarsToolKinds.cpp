/*
 * Wraps a container reader as a kind's Show function: the closure keeps its own copy of the
 * reader, returns the JSON it fills, and turns a failed read into BadInput with a fixed message.
 */
#include "avatars/tools/AvatarsToolKinds.h"

#include <nlohmann/json.hpp>

namespace Corvane::Avatars::Tools::Detail {

Kind::ShowFunction Showing(Serialization::ContainerJsonReader read) {
    return [read](std::span<const std::uint8_t> bytes) -> Base::Result<nlohmann::ordered_json, KindFailure> {
        nlohmann::ordered_json json;
        if (!read(bytes, json)) {
            // The reader's account is about its buffer, not for a user.
            return Base::Fail(KindFailure::BadInput,
                              std::string("its bytes do not read as one (cut short, or "
                                          "not written by the game)"));
        }
        return json;
    };
}

} // namespace Corvane::Avatars::Tools::Detail
