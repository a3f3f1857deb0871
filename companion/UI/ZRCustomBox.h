#pragma once

#include <QWidget>

class QVBoxLayout;

// A section box: a small header strip with the title, a fading separator and a dotted right
// edge, drawn in place of a standard frame. Its content goes into contentLayout(), below the
// header.
class ZRCustomBox : public QWidget
{
    Q_OBJECT

public:
    explicit ZRCustomBox(QWidget* parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QVBoxLayout* contentLayout() const { return m_contentLayout; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    QVBoxLayout* m_contentLayout;
};
