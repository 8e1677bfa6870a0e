#pragma once

#include "events/framework/contract/EventTypeFeatures.h"
#include "events_framework/FakeEventType.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Fakes {

// One event module for the whole start-up that takes every deep link the
// framework hands it, keeping each link as it came. Header-only: a program
// that uses it links the events framework.
class FakeLinkEvents {
public:
    using IEventTypeController = Tallyrun::Events::Core::IEventTypeController;

    FakeLinkEvents() {
        _module->Type.RegisterFeatures = [links =
                                              _links](Tallyrun::Events::Core::Testing::FakeEventType& type) {
            type.Add<Tallyrun::Events::Core::IEventTypeFeatureDeeplink>(links);
        };
    }

    // What start-up's setup hands the framework; the type keeps its log
    // alive for as long as the framework holds it.
    std::vector<std::shared_ptr<IEventTypeController>> Types() const {
        return {std::shared_ptr<IEventTypeController>(_module, &_module->Type)};
    }
    const std::vector<std::string>& Offered() const { return _links->Offered; }

private:
    struct Links final : Tallyrun::Events::Core::IEventTypeFeatureDeeplink {
        bool TryOpenByDeeplink(const Tallyrun::Events::Core::EventDeeplink& link) override {
            Offered.push_back(link.OriginalDeeplink());
            return true;
        }
        std::vector<std::string> Offered;
    };

    struct Module {
        std::vector<std::string> Log;
        Tallyrun::Events::Core::Testing::FakeEventType Type{"links", 107, "1.0.0", Log};
    };

    std::shared_ptr<Links> _links = std::make_shared<Links>();
    std::shared_ptr<Module> _module = std::make_shared<Module>();
};

} // namespace Corvane::Fakes
