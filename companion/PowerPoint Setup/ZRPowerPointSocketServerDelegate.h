#pragma once

#include <QString>

// Receives the messages of the add-in's TCP channel, on the socket server's threads.
class ZRPowerPointSocketServerDelegate
{
public:
    virtual ~ZRPowerPointSocketServerDelegate() = default;

    virtual void handleMessage(long long messageID, const QString& messageString) = 0;
};
