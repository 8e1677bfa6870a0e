#pragma once

#include "core/di/ProjectContext.h"

#include <memory>

namespace Corvane::Fakes {

// A project context that holds one services object of a window, bound under
// its own type. Install makes the runtime's project context hold `services`;
// each test has a runtime of its own, so each starts afresh.
template <typename T> class ServicesProjectContext final : public Core::DI::ProjectContext {
public:
    explicit ServicesProjectContext(std::shared_ptr<T> services) : _services(std::move(services)) {}

    static void Install(std::shared_ptr<T> services) {
        Core::DI::ProjectContext::SetTemplate(
            [s = std::move(services)] { return std::make_shared<ServicesProjectContext>(s); });
        Core::DI::ProjectContext::GetInstance<T>();
    }

protected:
    void InitContainer() override { Bind<T>(_services); }

private:
    std::shared_ptr<T> _services;
};

} // namespace Corvane::Fakes
