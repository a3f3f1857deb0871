#pragma once

#include <QString>

// A picture of a join-information slide (QR code, phone, clicker channel), by file name.
struct ZRJoinInfoImage {
    QString fileName;

    friend bool operator==(const ZRJoinInfoImage&, const ZRJoinInfoImage&) = default;
};
