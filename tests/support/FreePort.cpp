/*
 * Listens on port 0 so the system picks one, released on return.
 */
#include "support/FreePort.h"

#include <QHostAddress>
#include <QTcpServer>

int freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}
