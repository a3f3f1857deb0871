/*
 * Lays out the service form and the offline form side by side and passes what is typed to
 * ZRSignInController. The constructor creates and connects the widgets, and viewDidLoad() then
 * fills the region pop-up and hides the status labels. Each form has its own button, status label
 * and handler, and Return in a text field clicks the button of its form. Messages to show come
 * back from the controller as text; a successful offline sign-in gives none, and this view leaves
 * closing the window to others.
 */
#include "ZKSignIn/Window/ZRSignInViewController.h"

#include "ZKDataObjects/ZRProductConstants.h"
#include "ZKSignIn/ZRRegionsController.h"
#include "ZKSignIn/ZRSignInController.h"
#include "ZKUI/ZRWindowLook.h"
#include "ZKWebService/ZRServerURLs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit* makeField(const QString& name, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMinimumWidth(220);
    return field;
}

// The look function runs before the label is returned, so the member initializers receive labels
// that are already styled.
QLabel* makeLabel(const QString& name, QWidget* parent, void (*look)(QLabel*))
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    look(label);
    return label;
}

} // namespace

ZRSignInViewController::ZRSignInViewController(QWidget* parent)
    : ViewController(parent)
    , m_regionPopUp(new QComboBox(this))
    , m_emailField(makeField(QStringLiteral("emailField"), this))
    , m_passwordField(makeField(QStringLiteral("passwordField"), this))
    , m_signInButton(new QPushButton(tr("Sign In", "button text"), this))
    , m_serviceStatusLabel(makeLabel(QStringLiteral("serviceStatusLabel"), this, ZRWindowLook::makeStatus))
    , m_firstNameField(makeField(QStringLiteral("firstNameField"), this))
    , m_lastNameField(makeField(QStringLiteral("lastNameField"), this))
    , m_offlineEmailField(makeField(QStringLiteral("offlineEmailField"), this))
    , m_workOfflineButton(new QPushButton(tr("Work Offline", "button text"), this))
    , m_offlineStatusLabel(makeLabel(QStringLiteral("offlineStatusLabel"), this, ZRWindowLook::makeStatus))
    , m_cancelButton(new QPushButton(tr("Cancel", "button text"), this))
{
    // The title is set before the header label is made, because the header takes its text from
    // windowTitle().
    setWindowTitle(tr("Sign In to %1", "sign-in window title, parameter is the product name").arg(kAppName));
    m_regionPopUp->setObjectName(QStringLiteral("regionPopUp"));
    m_signInButton->setObjectName(QStringLiteral("signInButton"));
    m_workOfflineButton->setObjectName(QStringLiteral("workOfflineButton"));
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_passwordField->setEchoMode(QLineEdit::Password);
    m_emailField->setPlaceholderText(tr("name@example.org", "e-mail placeholder"));
    // Reading the text back from the first field keeps both placeholders the same in every
    // translation.
    m_offlineEmailField->setPlaceholderText(m_emailField->placeholderText());
    // Return in a form presses that form's button, so no button is the dialog's default.
    for (QPushButton* button : {m_signInButton, m_workOfflineButton, m_cancelButton})
        button->setAutoDefault(false);
    ZRWindowLook::makeSecondary(m_signInButton);
    ZRWindowLook::makePrimary(m_workOfflineButton);
    ZRWindowLook::makeSecondary(m_cancelButton);

    auto* header = new QLabel(windowTitle(), this);
    ZRWindowLook::makeHeader(header);

    auto* serviceBox = new QGroupBox(tr("Your account", "sign-in group title"), this);
    auto* serviceExplanation =
        new QLabel(tr("Sign in with your account at the polling service.", "sign-in explanation"));
    ZRWindowLook::makeExplanation(serviceExplanation);
    auto* serviceForm = new QFormLayout;
    serviceForm->addRow(tr("Region:", "field label"), m_regionPopUp);
    serviceForm->addRow(tr("E-mail:", "field label"), m_emailField);
    serviceForm->addRow(tr("Password:", "field label"), m_passwordField);
    auto* serviceLayout = new QVBoxLayout(serviceBox);
    serviceLayout->setSpacing(8);
    serviceLayout->addWidget(serviceExplanation);
    // Adding the form to the box's layout also moves its fields from this view to the box, which
    // becomes their parent.
    serviceLayout->addLayout(serviceForm);
    serviceLayout->addWidget(m_serviceStatusLabel);
    // The stretch takes up spare height, so the button stays at the bottom of its box when the
    // other box needs more room.
    serviceLayout->addStretch();
    serviceLayout->addWidget(m_signInButton, 0, Qt::AlignRight);

    auto* offlineBox = new QGroupBox(tr("Work offline", "sign-in group title"), this);
    auto* offlineExplanation =
        new QLabel(tr("Use %1 without the service: a local account on this computer, with simulated sessions.",
                      "offline explanation, parameter is the product name")
                       .arg(kAppName));
    ZRWindowLook::makeExplanation(offlineExplanation);
    auto* offlineForm = new QFormLayout;
    offlineForm->addRow(tr("First name:", "field label"), m_firstNameField);
    offlineForm->addRow(tr("Last name:", "field label"), m_lastNameField);
    offlineForm->addRow(tr("E-mail:", "field label"), m_offlineEmailField);
    auto* offlineLayout = new QVBoxLayout(offlineBox);
    offlineLayout->setSpacing(8);
    offlineLayout->addWidget(offlineExplanation);
    offlineLayout->addLayout(offlineForm);
    offlineLayout->addWidget(m_offlineStatusLabel);
    offlineLayout->addStretch();
    offlineLayout->addWidget(m_workOfflineButton, 0, Qt::AlignRight);

    auto* forms = new QHBoxLayout;
    forms->setSpacing(16);
    // Equal stretch factors share the extra width evenly between the two boxes.
    forms->addWidget(serviceBox, 1);
    forms->addWidget(offlineBox, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(16);
    layout->addWidget(header);
    layout->addLayout(forms);
    layout->addWidget(m_cancelButton, 0, Qt::AlignRight);

    connect(m_signInButton, &QPushButton::clicked, this, &ZRSignInViewController::signInAtService);
    connect(m_workOfflineButton, &QPushButton::clicked, this, &ZRSignInViewController::workOffline);
    // This connects signal to signal: the view announces the cancel, and whoever built the window
    // decides how to close it.
    connect(m_cancelButton, &QPushButton::clicked, this, &ZRSignInViewController::cancelled);
    // Return goes through click(), so it takes the same path as the mouse and does nothing while
    // the button is disabled.
    for (QLineEdit* field : {m_emailField, m_passwordField})
        connect(field, &QLineEdit::returnPressed, m_signInButton, &QPushButton::click);
    for (QLineEdit* field : {m_firstNameField, m_lastNameField, m_offlineEmailField})
        connect(field, &QLineEdit::returnPressed, m_workOfflineButton, &QPushButton::click);
}

// Items are appended without clearing the pop-up, so a second run would list the regions twice.
void ZRSignInViewController::viewDidLoad()
{
    // Before a region has been made current, the default region's id is the one to preselect.
    const QString current = ZRServerURLs::currentRegion().value_or(ZRServerURLs::defaultRegion()).id;
    for (const ZRRegion& region : ZRRegionsController::regions()) {
        m_regionPopUp->addItem(region.name, region.id);
        // The item just added is the last one: after the first addItem(), count() is 1 and the
        // index is 0. If no id matches, the combo box keeps its first item selected.
        if (region.id == current)
            m_regionPopUp->setCurrentIndex(m_regionPopUp->count() - 1);
    }
    // The status labels stay hidden until an attempt has a message to show.
    m_serviceStatusLabel->hide();
    m_offlineStatusLabel->hide();
    m_firstNameField->setFocus();
}

void ZRSignInViewController::signInAtService()
{
    // signIn() returns a message and no success value, so the label is filled and shown after each
    // attempt.
    m_serviceStatusLabel->setText(ZRSignInController::signIn(m_emailField->text(), m_passwordField->text()));
    m_serviceStatusLabel->show();
    // The password is cleared once the attempt has used it, so it does not stay in the field; the
    // e-mail address remains for another try.
    m_passwordField->clear();
    // Showing the label changes the space the content needs, so the window is fitted again.
    window()->adjustSize();
}

void ZRSignInViewController::workOffline()
{
    // An observer of the sign-in may release this window at once.
    const QPointer<ZRSignInViewController> self(this);
    // The sign-in is announced before signInOffline() returns, so this view may be gone by the
    // next line. No member may be touched until self has been tested.
    const std::optional<QString> error = ZRSignInController::signInOffline(
        m_firstNameField->text(), m_lastNameField->text(), m_offlineEmailField->text());
    if (!self)
        return;
    // A success also hides the message left by an earlier failed attempt.
    m_offlineStatusLabel->setVisible(error.has_value());
    if (error) {
        m_offlineStatusLabel->setText(*error);
        window()->adjustSize();
    }
}
