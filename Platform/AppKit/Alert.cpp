#include "AppKit/Alert.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

void Alert::open(std::function<void(int button)> completion) const
{
    auto* box = new QMessageBox;
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    // Above the floating strips and side windows, which stay on top: a modal alert behind them
    // would block every window without being seen.
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->setWindowTitle(title);
    box->setTextFormat(Qt::PlainText);
    box->setText(message);
    const QStringList labels =
        buttons.isEmpty() ? QStringList{QCoreApplication::translate("Alert", "OK", "button text")} : buttons;
    QList<QAbstractButton*> added;
    for (const QString& label : labels)
        added.append(box->addButton(label, QMessageBox::AcceptRole));
    box->setDefaultButton(static_cast<QPushButton*>(added.first()));
    box->setEscapeButton(added.last());
    QObject::connect(box, &QDialog::finished, box, [box, added, completion = std::move(completion)] {
        if (completion)
            completion(static_cast<int>(added.indexOf(box->clickedButton())));
    });
    box->show();
}
