// Each call below runs an event loop of its own; the check names every one.
void loops(QDialog& dialog, QMenu* menu)
{
    dialog.exec();
    menu->exec(QCursor::pos());
    QEventLoop loop;
    QFileDialog::getOpenFileName(nullptr, {}, {}, {});
    QColorDialog::getColor(Qt::white);
    QMessageBox::warning(nullptr, {}, {});
    // dialog.exec() in a comment is no call.
}
