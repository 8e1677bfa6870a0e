#pragma once

#include "engine/Behaviour.h"

namespace Corvane::Tallyrun::ModulesImplementation {

// Moves a Me page's top edge up under the window's header when it is made:
// 24 on tablets, 32 on phones; the sides stay.
class MeContentOffset final : public Engine::Behaviour {
public:
    static constexpr float TabletTop = -24;
    static constexpr float PhoneTop = -32;

    static void DescribeCopy(Engine::CopyDescription<MeContentOffset>& d) { d.Base<Engine::Behaviour>(); }

    void Awake() override;
};

} // namespace Corvane::Tallyrun::ModulesImplementation
