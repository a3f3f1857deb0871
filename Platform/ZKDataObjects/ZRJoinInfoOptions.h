#pragma once

#include <QString>

// What a join-information slide shows: the join code, the QR code, the clicker channel.
//
// Text form (see ZRKeyValueText): "joinCode=<flag>&qrCode=<flag>&clickerChannel=<flag>", for
// example "joinCode=1&qrCode=1&clickerChannel=0". A missing or unreadable flag takes its
// default: join code and QR code shown, clicker channel not. Any text gives options.
class ZRJoinInfoOptions
{
public:
    ZRJoinInfoOptions() = default;
    ZRJoinInfoOptions(bool joinCode, bool qrCode, bool clickerChannel);
    explicit ZRJoinInfoOptions(const QString& powerPointString);

    bool joinCode() const { return m_joinCode; }
    bool qrCode() const { return m_qrCode; }
    bool clickerChannel() const { return m_clickerChannel; }

    QString powerPointString() const;

    friend bool operator==(const ZRJoinInfoOptions&, const ZRJoinInfoOptions&) = default;

private:
    bool m_joinCode = true;
    bool m_qrCode = true;
    bool m_clickerChannel = false;
};
