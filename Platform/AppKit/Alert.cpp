#include "AppKit/Alert.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

int Alert::runModal() const
{
    QMessageBox box;
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(message);
    const QStringList labels =
        buttons.isEmpty() ? QStringList{QCoreApplication::translate("Alert", "OK", "button text")} : buttons;
    QList<QAbstractButton*> added;
    for (const QString& label : labels)
        added.append(box.addButton(label, QMessageBox::AcceptRole));
    box.setDefaultButton(static_cast<QPushButton*>(added.first()));
    box.setEscapeButton(added.last());
    box.exec();
    return static_cast<int>(added.indexOf(box.clickedButton()));
}
