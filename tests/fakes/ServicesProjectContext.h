#pragma once

#include "core/di/ProjectContext.h"

#include <memory>

namespace Corvane::Fakes {

// A project context that holds one services object of a window, bound under
// its own type. Install makes a fresh project context holding `services`;
// the test resets the project context when it ends.
template <typename T> class ServicesProjectContext final : public Core::DI::ProjectContext {
public:
    static void Install(std::shared_ptr<T> services) {
        Current() = std::move(services);
        Core::DI::ProjectContext::ResetForTesting();
        Core::DI::ProjectContext::SetTemplate([] { return std::make_shared<ServicesProjectContext>(); });
        Core::DI::ProjectContext::GetInstance<T>();
        Current().reset();
    }

protected:
    void InitContainer() override { Bind<T>(Current()); }

private:
    static std::shared_ptr<T>& Current() {
        static std::shared_ptr<T> current;
        return current;
    }
};

} // namespace Corvane::Fakes
