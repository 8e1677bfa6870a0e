/*
 * Keeps the stored record types in a single list that takes a macro as its parameter and applies
 * it to each type. This header expands the list with the extern macro and RecordValues.cpp expands
 * it with the maker macro, so the two sets cannot drift apart. A new record needs its header
 * included here and one X(...) line. Names are fully qualified because the list is expanded
 * outside any namespace, and each line of the define except the last must end in a backslash, or
 * the macro stops there.
 */
#pragma once

#include "board/records/BoardDataBinary.h"
#include "core/data/DataValue.h"
#include "records/api/GameProfileData.h"
#include "records/serialization/BannersHistoryData.h"
#include "records/serialization/CoinsData.h"
#include "records/serialization/DevelopProfileData.h"
#include "records/serialization/DigitCountingData.h"
#include "records/serialization/ExtraChallengeData.h"
#include "records/serialization/GameTimeData.h"
#include "records/serialization/GlobalParametersData.h"
#include "records/serialization/HighScoresData.h"
#include "records/serialization/HighScoresValuesData.h"
#include "records/serialization/ResourceProviderTags.h"
#include "records/serialization/StagesData.h"
#include "records/serialization/StoreUserData.h"
#include "records/serialization/UserProfileData.h"

// The records the game's record managers and repositories store, whose typed
// values are made once in DataProvider.cpp: the units that store them need no
// JSON library.
#define TALLYRUN_RECORDS_DATA_VALUES(X)                                                                      \
    X(Corvane::Tallyrun::Gameplay::Data::BoardDataBinary)                                                    \
    X(Corvane::Tallyrun::Data::GameProfileData)                                                              \
    X(Corvane::Tallyrun::Data::StagesData)                                                                   \
    X(Corvane::Tallyrun::UserData::DevelopProfileData)                                                       \
    X(Corvane::Tallyrun::UserData::UserProfileData)                                                          \
    X(Corvane::Tallyrun::GameData::GameTimeData)                                                             \
    X(Corvane::Tallyrun::Gameplay::CountingDigits::DigitCountingData)                                        \
    X(Corvane::Tallyrun::HighScores::HighScoresData)                                                         \
    X(Corvane::Tallyrun::HighScores::HighScoresValuesData)                                                   \
    X(Corvane::Tallyrun::Coins::CoinsData)                                                                   \
    X(Corvane::Tallyrun::ExtraChallenge::ExtraChallengeData)                                                 \
    X(Corvane::Tallyrun::UI::Store::StoreUserData)                                                           \
    X(Corvane::Tallyrun::UI::Banners::History::BannersHistoryData)                                           \
    X(Corvane::Tallyrun::GlobalParametersData)                                                               \
    X(Corvane::Tallyrun::Utils::ResourceProviderTags)
// Expands in each unit that includes this header; the first item becomes
// TALLYRUN_EXTERN_DATA_VALUE(Corvane::Tallyrun::Gameplay::Data::BoardDataBinary). The list puts no
// semicolon between items, so a macro passed to it has to produce complete declarations by itself.
TALLYRUN_RECORDS_DATA_VALUES(TALLYRUN_EXTERN_DATA_VALUE)
