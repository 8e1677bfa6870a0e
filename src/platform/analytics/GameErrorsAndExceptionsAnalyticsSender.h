#pragma once

#include "core/di/Bindable.h"
#include "platform/api/IGameErrorsAndExceptionsAnalyticsSender.h"

namespace Corvane::Platform {

// The game's handled-error reports as the "game_handled_exception" event of
// module "game", texts cut to 128 characters.
class GameErrorsAndExceptionsAnalyticsSender final : public virtual Core::Bindable,
                                                     public IGameErrorsAndExceptionsAnalyticsSender {
public:
    static constexpr std::size_t MaxTextLength = 128;

    void SendGameHandledException(std::string_view source, ExceptionReason reason,
                                  std::optional<std::string_view> object,
                                  std::optional<std::string_view> message) override;
};

} // namespace Corvane::Platform
