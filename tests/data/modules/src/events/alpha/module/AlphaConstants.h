/*
 * Gives the alpha module its event type id, 901, as a compile-time constant.
 */
#pragma once
namespace Alpha {
inline constexpr unsigned EventTypeId = 901;
}
