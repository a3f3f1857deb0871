/*
 * Keeps a button's icon in step with its name and title colour. The colour is fixed when an icon
 * is made, so a new icon is made whenever the name or the enabled state changes.
 */
#include "ZKUI/ZRImageThemeButtonCell.h"

#include "ZKUI/ZRIconEngine.h"

#include <QEvent>

ZRImageThemeButtonCell::ZRImageThemeButtonCell(const QString& imageName, const QString& title, QWidget* parent)
    : ZRThemeButtonCell(title, parent)
{
    setIconSize({18, 18});
    setImageName(imageName);
}

QString ZRImageThemeButtonCell::imageName() const
{
    return m_imageName;
}

void ZRImageThemeButtonCell::setImageName(const QString& imageName)
{
    m_imageName = imageName;
    updateIcon();
}

void ZRImageThemeButtonCell::changeEvent(QEvent* event)
{
    ZRThemeButtonCell::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        updateIcon();
}

void ZRImageThemeButtonCell::updateIcon()
{
    // An empty name means no icon and skips the lookup, which would log an error.
    setIcon(m_imageName.isEmpty() ? QIcon() : ZRIconEngine::icon(m_imageName, titleColor()));
}
