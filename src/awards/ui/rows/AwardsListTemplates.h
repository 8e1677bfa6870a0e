#pragma once

#include "awards/ui/tabs/AwardsTabList.h"

namespace Corvane::Engine {
class Transform;
}

namespace Corvane::Awards::UI {

class IAwardsListServices;
class ChallengeRowView;
class EventRowView;

// The rows of both awards lists, made from their templates. Each row's
// ObjectType is its template's name.
struct AwardsListTemplates {
    AScrollerRowItem* Space = nullptr;
    AScrollerRowItem* Header = nullptr;
    ChallengeRowView* CupRow = nullptr;
    EventRowView* TrophyRow = nullptr;
    EmptyRowView* Empty = nullptr;
    RetryRowView* Retry = nullptr;

    TabRowTemplates ForTab(AwardsTab tab) const;
};

// The template names, registered by RegisterAwardsListTemplates.
namespace AwardsTemplateNames {
inline constexpr const char* Space = "awards_space";
inline constexpr const char* Header = "awards_header";
inline constexpr const char* CupRow = "awards_cup_row";
inline constexpr const char* TrophyRow = "awards_trophy_row";
inline constexpr const char* CupCell = "awards_cup_cell";
inline constexpr const char* TrophyCell = "awards_trophy_cell";
inline constexpr const char* Crown = "awards_crown";
inline constexpr const char* Empty = "awards_empty_row";
inline constexpr const char* Retry = "awards_retry_row";
} // namespace AwardsTemplateNames

// Registers the awards lists' templates by name; each builder makes its
// view over `services`, which must outlive every view made.
void RegisterAwardsListTemplates(IAwardsListServices& services);

// Builds every row template under `holder`, which the caller keeps inactive.
// The palette of `services` must be configured.
AwardsListTemplates BuildAwardsListTemplates(Engine::Transform* holder, IAwardsListServices& services);

} // namespace Corvane::Awards::UI
