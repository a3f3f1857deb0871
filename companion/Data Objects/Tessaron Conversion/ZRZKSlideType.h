#pragma once

#include "Data Objects/Tessaron Conversion/ZRUnsupportedFeatureImportance.h"

#include <QString>

// The older product's slide kinds; each case's value is its slide-type code.
enum class ZRZKSlideType {
    unknown = -1,
    multiChoice = 101,
    shortAnswer = 102,
    numeric = 103,
    essay = 104,
    momentToMoment = 105,
    trueFalse = 106,
    wager = 301,
    rankingData = 302,
    rankingChart = 303,
    groupAssignment = 401,
    demographicComparison = 1002,
    comparativeLink = 1003,
    wordCloud = 1050,
    teamLeaderboard = 1101,
    participantLeaderboard = 1102,
    teamMVP = 1103,
    fastestResponder = 1104,
    racing = 1105,
    racingAlternate = 1201,
    rfChannel = 2001,
    vocalis = 2002,
};

struct ZRZKSlideTypeMessage {
    QString text;
    ZRUnsupportedFeatureImportance importance;
};

// A tag that is wholly a decimal integer (a sign allowed) is a code, any other tag a tag name;
// no match gives unknown.
ZRZKSlideType slideType(const QString& forTagValue);
// The localised message for a slide of the kind.
ZRZKSlideTypeMessage unsupportedMessage(ZRZKSlideType slideType);
