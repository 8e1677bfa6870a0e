#pragma once

namespace Corvane::Engine {
class Transform;
}
namespace Corvane::Tallyrun::Tournaments {
class TournamentsWidgetController;
}

// The result screen's tournament card, built under `parent`: title, the
// calibration face, the places face (two rows and the score row) and
// "See all".
namespace Corvane::Tallyrun::Tournaments::TournamentsWidgetTemplate {

TournamentsWidgetController* Build(Engine::Transform* parent);

} // namespace Corvane::Tallyrun::Tournaments::TournamentsWidgetTemplate
