#include "ZKDataObjects/ZRImageSaving.h"

#include "Foundation/PrivateDirectory.h"

#include <QFileInfo>
#include <QSaveFile>

bool saveAsPNG(const QImage& image, const QString& withName)
{
    if (image.isNull() || withName.isEmpty())
        return false;
    const QString folder = QFileInfo(withName).absolutePath();
    if (!QFileInfo(folder).isDir() && !makePrivateDirectories(folder))
        return false;
    QSaveFile file(withName);
    // Owner-only before it is renamed to its name.
    return file.open(QIODevice::WriteOnly) && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        && image.save(&file, "PNG") && file.commit();
}
