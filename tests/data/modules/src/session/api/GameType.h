/*
 * Names the game types by the same numbers as the modules' EventTypeId constants, 901 and 902.
 */
#pragma once
enum class GameType { Alpha = 901, Beta = 902 };
