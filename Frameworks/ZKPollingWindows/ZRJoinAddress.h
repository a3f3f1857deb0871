#pragma once

#include "ZKPolling/ZRJoinInformation.h"

#include <QString>

class ZRSystemSettings;

// Where a session's join QR code leads.
class ZRJoinAddress
{
public:
    // shortCutServer + "/c/" + the two path parts of the join information, each encoded as one
    // path segment, so that a "/", "?", "#" or space in it stays part of it.
    static QString joinAddress(const QString& shortCutServer, const ZRJoinInformation& joinInformation);

    // What the join QR code of a session carries: while the session allows simulated polling,
    // the polling service's public web address from the settings; otherwise the session's join
    // address on the current region's short-cut server.
    static QString qrCodeText(const ZRJoinInformation& joinInformation, bool allowSimulated,
                              const ZRSystemSettings& settings);
};
