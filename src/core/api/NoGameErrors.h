#pragma once

#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"

#include <memory>
#include <utility>

namespace Corvane::Platform {

// No handled-error reports: every report is dropped. What a class holds when
// its owner gave it no sender.
class NoGameErrors final : public IGameErrorsAndExceptionsAnalyticsSender {
public:
    void SendGameHandledException(std::string_view, ExceptionReason, std::optional<std::string_view>,
                                  std::optional<std::string_view>) override {}

    // `sender`, or a NoGameErrors when it is null.
    static std::shared_ptr<IGameErrorsAndExceptionsAnalyticsSender>
    Or(std::shared_ptr<IGameErrorsAndExceptionsAnalyticsSender> sender) {
        return sender ? std::move(sender) : std::make_shared<NoGameErrors>();
    }
};

} // namespace Corvane::Platform
