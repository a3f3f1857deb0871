#include "AppKit/OpenPanel.h"

#include <QFileDialog>

void OpenPanel::beginSheetModal(QWidget* parent, const QString& filter, const Completion& completion)
{
    auto* panel = new QFileDialog(parent, QString(), QString(), filter);
    panel->setObjectName(kObjectName);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setAcceptMode(QFileDialog::AcceptOpen);
    panel->setFileMode(QFileDialog::ExistingFile);
    // The handlers read nothing of the panel, which may be part destroyed when it is rejected.
    QObject::connect(panel, &QFileDialog::fileSelected, panel, [completion](const QString& file) {
        completion(file.isEmpty() ? std::nullopt : std::optional<QString>(file));
    });
    QObject::connect(panel, &QDialog::rejected, panel, [completion] { completion(std::nullopt); });
    panel->open();
}
