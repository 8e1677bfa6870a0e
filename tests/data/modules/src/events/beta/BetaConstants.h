/*
 * Gives the beta module its event type id, 902, as a compile-time constant.
 */
#pragma once
namespace Beta {
inline constexpr unsigned EventTypeId = 902;
}
