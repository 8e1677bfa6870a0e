/*
 * Builds an error text token by token, an unset builder standing for no error.
 */
#include "events/shared/StringBuilderHelper.h"

namespace Corvane::Tallyrun::Events::Shared {

void StringBuilderHelper::CreateAndAppend(std::optional<std::string>& builder, std::string_view text) {
    if (!builder) {
        builder.emplace();
    }
    builder->append(text);
}

std::optional<std::string> StringBuilderHelper::Finish(std::optional<std::string> builder) {
    if (!builder || builder->empty()) {
        return std::nullopt;
    }
    // Defined only on a non-empty string, hence the check above: "id,name," becomes "id,name".
    builder->pop_back();
    return builder;
}

} // namespace Corvane::Tallyrun::Events::Shared
