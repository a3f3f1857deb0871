/*
 * Feeds each read of one add-in connection to the frame parser, passes the decoded messages on,
 * and closes the connection once a read has completed a frame or left too much unfinished.
 */
#include "PowerPoint Setup/ZRPowerPointSocketClient.h"

#include "PowerPoint Setup/ZRPowerPointSocketMessage.h"
#include "PowerPoint Setup/ZRSocketConnection.h"

#include <utility>

ZRPowerPointSocketClient::ZRPowerPointSocketClient(std::shared_ptr<ZRSocketConnection> clientSocket,
                                                   std::weak_ptr<ZRPowerPointSocketServerDelegate> socketServerDelegate,
                                                   ZRLoggerProtocol& logger)
    : m_clientSocket(std::move(clientSocket))
    , m_socketServerDelegate(std::move(socketServerDelegate))
    , m_logger(logger)
{
}

void ZRPowerPointSocketClient::processData(QByteArrayView data)
{
    bool completedFrame = false;
    m_dataParser.processData(data, [this, &completedFrame](QByteArrayView content) {
        completedFrame = true;
        const auto message = ZRPowerPointSocketMessage::fromFrameContent(content);
        // Content that is not valid UTF-8 is dropped, yet it has already counted as a completed
        // frame, so the connection still closes.
        if (!message)
            return;
        if (const auto delegate = m_socketServerDelegate.lock())
            delegate->handleMessage(message->messageID, message->messageString);
    });
    // Checked after the whole read is parsed, so several frames that arrive together are all
    // handled before the connection closes.
    if (completedFrame) {
        m_clientSocket->disconnect();
    } else if (m_dataParser.bufferedByteCount() > kMaximumUnfinishedFrameSize) {
        m_logger.log(QStringLiteral("Unfinished frame larger than 16 MiB, closing the connection"),
                     QStringLiteral("ZRPowerPointSocketClient"), ZRLogLevel::error);
        m_clientSocket->disconnect();
    }
}
