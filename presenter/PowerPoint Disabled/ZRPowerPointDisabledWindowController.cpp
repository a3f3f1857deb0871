#include "ZRPowerPointDisabledWindowController.h"

#include "ZRProductConstants.h"

#include <QDialog>

ZRPowerPointDisabledWindowController::ZRPowerPointDisabledWindowController(QObject* parent)
    : WindowController(new QDialog, parent)
{
    window()->setObjectName(QStringLiteral("powerPointDisabledWindow"));
    window()->setWindowTitle(kAppName.toString());
}
