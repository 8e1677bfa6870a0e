#pragma once

#include "core/di/ProjectContext.h"

#include <functional>
#include <memory>
#include <utility>

namespace Corvane::UiElements::Testing {

namespace Detail {
class Binder final : public Core::DI::ProjectContext {
public:
    explicit Binder(std::function<void(Binder&)> bind) : _bind(std::move(bind)) {}
    template <typename T, typename U> void BindService(const std::shared_ptr<U>& service) {
        ProjectContext::Bind<T>(service);
    }

protected:
    void InitContainer() override { _bind(*this); }

private:
    std::function<void(Binder&)> _bind;
};
} // namespace Detail

// Makes the runtime's project context, binding `service` under T as the
// shell's contexts do at start-up; once per runtime (per test).
template <typename T, typename U> void BindServices(std::shared_ptr<U> service) {
    Core::DI::ProjectContext::SetTemplate([service] {
        return std::make_shared<Detail::Binder>(
            [service](Detail::Binder& binder) { binder.template BindService<T>(service); });
    });
    Core::DI::ProjectContext::GetInstance<T>(); // makes and initialises the project context
}

} // namespace Corvane::UiElements::Testing
