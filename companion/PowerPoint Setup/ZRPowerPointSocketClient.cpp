#include "ZRPowerPointSocketClient.h"

#include "ZRPowerPointSocketMessage.h"
#include "ZRSocketConnection.h"

#include <utility>

ZRPowerPointSocketClient::ZRPowerPointSocketClient(std::shared_ptr<ZRSocketConnection> clientSocket,
    std::weak_ptr<ZRPowerPointSocketServerDelegate> socketServerDelegate, ZRLoggerProtocol& logger)
    : m_clientSocket(std::move(clientSocket))
    , m_socketServerDelegate(std::move(socketServerDelegate))
    , m_logger(logger)
{
}

void ZRPowerPointSocketClient::processData(const QByteArray& data)
{
    m_dataParser.processData(data);
    if (m_dataParser.messages().isEmpty()) {
        if (m_dataParser.bufferedByteCount() > kMaximumUnfinishedFrameSize) {
            m_logger.log(QStringLiteral("Unfinished frame larger than 16 MiB, closing the connection"),
                QStringLiteral("ZRPowerPointSocketClient"), ZRLogLevel::error);
            m_clientSocket->disconnect();
        }
        return;
    }
    const QList<QByteArray> blocks = m_dataParser.takeMessages();
    for (const QByteArray& block : blocks) {
        const auto message = ZRPowerPointSocketMessage::fromFrameContent(block);
        if (!message)
            continue;
        if (const auto delegate = m_socketServerDelegate.lock())
            delegate->handleMessage(message->messageID, message->messageString);
    }
    m_clientSocket->disconnect();
}
