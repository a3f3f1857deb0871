#pragma once

#include "AppKit/ViewController.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The sign-in window's content (stand-in): the service form (region, e-mail, password), which
// reports that the service is not reachable, and "Work offline" (first name, last name,
// e-mail), which signs a local account in through ZRSignInController. Main thread.
class ZRSignInViewController : public ViewController
{
    Q_OBJECT

public:
    explicit ZRSignInViewController(QWidget* parent = nullptr);

Q_SIGNALS:
    // The presenter closed the window without signing in.
    void cancelled();

protected:
    void viewDidLoad() override;

private:
    void signInAtService();
    void workOffline();

    QComboBox* m_regionPopUp;
    QLineEdit* m_emailField;
    QLineEdit* m_passwordField;
    QPushButton* m_signInButton;
    QLabel* m_serviceStatusLabel;
    QLineEdit* m_firstNameField;
    QLineEdit* m_lastNameField;
    QLineEdit* m_offlineEmailField;
    QPushButton* m_workOfflineButton;
    QLabel* m_offlineStatusLabel;
    QPushButton* m_cancelButton;
};
