#pragma once

#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "core/di/Bindable.h"

#include <string>

namespace Corvane::Platform {

// The game's handled-error reports as the "game_handled_exception" event of
// module "game". Source and message are shortened by TrimString; the object
// goes out unchanged.
class GameErrorsAndExceptionsAnalyticsSender final : public virtual Core::Bindable,
                                                     public IGameErrorsAndExceptionsAnalyticsSender {
public:
    // Counted in UTF-16 units, as the reports' readers count characters.
    static constexpr std::size_t MaxTextLength = 128;

    // A text of at most MaxTextLength units unchanged; a longer one its first
    // 127 units and "…". The cut falls between code points, so a character
    // outside the basic plane that would straddle it is left out whole (126
    // units then). No text is "<null>".
    static std::string TrimString(std::optional<std::string_view> text);

    void SendGameHandledException(std::string_view source, ExceptionReason reason,
                                  std::optional<std::string_view> object,
                                  std::optional<std::string_view> message) override;
};

} // namespace Corvane::Platform
