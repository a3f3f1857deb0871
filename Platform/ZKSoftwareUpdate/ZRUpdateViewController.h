#pragma once

#include "AppKit/ViewController.h"
#include "ZKSoftwareUpdate/ZRServerProduct.h"

#include <QString>

#include <optional>

class QLabel;
class QPushButton;

// The software-update window's content: tells whether an update is available.
class ZRUpdateViewController : public ViewController
{
    Q_OBJECT

public:
    explicit ZRUpdateViewController(QString updateRootPath = {}, QWidget* parent = nullptr);

    // Which program shows the update window (0 the presenter); set at start-up.
    static int updateMode();
    static void setUpdateMode(int mode);

    const std::optional<ZRServerProduct>& serverProduct() const { return m_serverProduct; }
    void setServerProduct(std::optional<ZRServerProduct> product) { m_serverProduct = std::move(product); }

    void showAvailableUpdate();
    void checkForUpdates();

    QString statusText() const;

private:
    QString m_updateRootPath;
    std::optional<ZRServerProduct> m_serverProduct;
    QLabel* m_statusLabel;
    QPushButton* m_closeButton;
};
