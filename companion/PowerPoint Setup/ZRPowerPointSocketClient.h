#pragma once

#include "PowerPoint Setup/ZRPowerPointSocketMessageDataParser.h"
#include "PowerPoint Setup/ZRPowerPointSocketServerDelegate.h"
#include "ZKDataObjects/ZRLoggerProtocol.h"

#include <QByteArrayView>

#include <memory>

class ZRSocketConnection;

// One accepted connection of the add-in: parses its reads, hands complete messages to the
// delegate and closes the connection after a read that completed one.
class ZRPowerPointSocketClient
{
public:
    // A connection whose unfinished frame grows past this is closed.
    static constexpr qsizetype kMaximumUnfinishedFrameSize = 16 * 1024 * 1024;

    ZRPowerPointSocketClient(std::shared_ptr<ZRSocketConnection> clientSocket,
                             std::weak_ptr<ZRPowerPointSocketServerDelegate> socketServerDelegate,
                             ZRLoggerProtocol& logger);

    // One read of this connection, parsed in place.
    void processData(QByteArrayView data);

private:
    std::shared_ptr<ZRSocketConnection> m_clientSocket;
    std::weak_ptr<ZRPowerPointSocketServerDelegate> m_socketServerDelegate;
    ZRPowerPointSocketMessageDataParser m_dataParser;
    ZRLoggerProtocol& m_logger;
};
