#pragma once

#include "ZKUI/ZRThemeButtonCell.h"

// A theme button with a named icon, tinted with the title's colour.
class ZRImageThemeButtonCell : public ZRThemeButtonCell
{
    Q_OBJECT

public:
    explicit ZRImageThemeButtonCell(const QString& imageName, const QString& title = {}, QWidget* parent = nullptr);

    QString imageName() const;
    void setImageName(const QString& imageName);

protected:
    void changeEvent(QEvent* event) override;

private:
    void updateIcon();

    QString m_imageName;
};
