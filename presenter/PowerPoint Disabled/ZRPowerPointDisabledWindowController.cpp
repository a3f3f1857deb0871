/*
 * Creates a QDialog without a parent widget, hands it to the WindowController base, and names and
 * titles it.
 */
#include "PowerPoint Disabled/ZRPowerPointDisabledWindowController.h"

#include "ZKDataObjects/ZRProductConstants.h"

#include <QDialog>

ZRPowerPointDisabledWindowController::ZRPowerPointDisabledWindowController(QObject* parent)
    : WindowController(new QDialog, parent)
{
    window()->setObjectName(QStringLiteral("powerPointDisabledWindow"));
    window()->setWindowTitle(kAppName.toString());
}
