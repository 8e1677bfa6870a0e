#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "core/di/ProjectContext.h"

namespace Corvane::UiElements::Testing {

// Makes a project context that binds what `bind` binds, as the shell's
// contexts do at start-up; forgets it again when destroyed.
class BoundServices {
public:
    template <typename T, typename U>
    static BoundServices Bind(std::shared_ptr<U> service) {
        BoundServices bound([service](Binder& binder) { binder.template BindService<T>(service); });
        Core::DI::ProjectContext::GetInstance<T>(); // makes and initialises the project context
        return bound;
    }
    BoundServices(BoundServices&& other) noexcept : _owner(std::exchange(other._owner, false)) {}
    BoundServices& operator=(BoundServices&&) = delete;
    ~BoundServices() {
        if (_owner) {
            Core::DI::ProjectContext::ResetForTesting();
        }
    }

private:
    class Binder final : public Core::DI::ProjectContext {
    public:
        static inline std::function<void(Binder&)> Current;
        template <typename T, typename U>
        void BindService(const std::shared_ptr<U>& service) {
            ProjectContext::Bind<T>(service);
        }

    protected:
        void InitContainer() override { Current(*this); }
    };

    bool _owner = true;

    explicit BoundServices(std::function<void(Binder&)> bind) {
        Core::DI::ProjectContext::ResetForTesting();
        Binder::Current = std::move(bind);
        Core::DI::ProjectContext::SetTemplate([] { return std::make_shared<Binder>(); });
    }
};

} // namespace Corvane::UiElements::Testing
