/*
 * Lets the user pick a number of teams and a naming scheme, and passes both to a handler. The
 * constructor builds the widgets and connects the buttons; viewDidLoad then fills the pop-up and
 * shows the first count. The step buttons change m_numberOfTeam within its limits and renew the
 * label. Start turns the pop-up's item data back into a team type, takes the handler out, calls it
 * and closes the surrounding window. Cancel and Close go straight to closing.
 */
#include "ZKPollingWindows/ZRStartTeamsViewController.h"

#include "ZKUI/ZRThemeButtonCell.h"
#include "ZKUI/ZRWindowLook.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QFont semiboldSystemFont()
{
    QFont font;
    font.setPointSize(13);
    font.setWeight(QFont::DemiBold);
    return font;
}

QPushButton* stepButton(const QString& name, const QString& title, const QString& toolTip, QWidget* parent)
{
    auto* button = new QPushButton(title, parent);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    // The title is only a plus or minus sign, so the tool tip text also serves as the name that
    // screen readers announce.
    button->setAccessibleName(toolTip);
    ZRWindowLook::makeSecondary(button);
    button->setFixedWidth(36);
    return button;
}

} // namespace

ZRStartTeamsViewController::ZRStartTeamsViewController(QWidget* parent)
    : ViewController(parent)
    , m_popUpButtonTeamNames(new QComboBox(this))
    , m_btnStart(new ZRThemeButtonCell(tr("Start", "start teams sheet button"), this))
    , m_btnCancel(new ZRThemeButtonCell(tr("Cancel", "start teams sheet button"), this))
    , m_btnDecrease(stepButton(QStringLiteral("btnDecrease"), QStringLiteral("\u2212"),
                               tr("One team fewer", "start teams sheet button"), this))
    , m_btnIncrease(stepButton(QStringLiteral("btnIncrease"), QStringLiteral("+"),
                               tr("One team more", "start teams sheet button"), this))
    , m_btnClose(new QPushButton(QStringLiteral("\u00D7"), this))
    , m_lblNumberOfTeam(new QLabel(this))
    , m_menuItemHeaderFont(semiboldSystemFont())
{
    m_popUpButtonTeamNames->setObjectName(QStringLiteral("popUpButtonTeamNames"));
    m_btnStart->setObjectName(QStringLiteral("btnStart"));
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnClose->setObjectName(QStringLiteral("btnClose"));
    m_lblNumberOfTeam->setObjectName(QStringLiteral("lblNumberOfTeam"));
    setWindowTitle(tr("Start Teams", "start teams sheet title"));

    auto* title = new QLabel(tr("Start Teams", "start teams sheet title"), this);
    ZRWindowLook::makeHeader(title);
    m_btnClose->setToolTip(tr("Close", "start teams sheet button"));
    m_btnClose->setAccessibleName(tr("Close", "start teams sheet button"));
    m_btnClose->setFlat(true);
    m_btnClose->setFixedSize(28, 28);

    auto* countCaption = new QLabel(tr("Number of teams", "start teams sheet caption"), this);
    countCaption->setTextFormat(Qt::PlainText);
    auto* schemeCaption = new QLabel(tr("Team names", "start teams sheet caption"), this);
    schemeCaption->setTextFormat(Qt::PlainText);
    m_lblNumberOfTeam->setTextFormat(Qt::PlainText);
    m_lblNumberOfTeam->setAlignment(Qt::AlignCenter);
    m_lblNumberOfTeam->setMinimumWidth(40);
    // Changing a copy of the label's own font keeps its family and weight and alters only the
    // size.
    QFont figure = m_lblNumberOfTeam->font();
    figure.setPointSize(20);
    m_lblNumberOfTeam->setFont(figure);

    auto* header = new QHBoxLayout;
    header->addWidget(title, 1);
    header->addWidget(m_btnClose);

    auto* count = new QHBoxLayout;
    count->setSpacing(8);
    count->addWidget(countCaption, 1);
    count->addWidget(m_btnDecrease);
    count->addWidget(m_lblNumberOfTeam);
    count->addWidget(m_btnIncrease);

    auto* scheme = new QHBoxLayout;
    scheme->setSpacing(8);
    scheme->addWidget(schemeCaption, 1);
    scheme->addWidget(m_popUpButtonTeamNames);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(m_btnCancel);
    buttons->addWidget(m_btnStart);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addLayout(header);
    layout->addLayout(count);
    layout->addLayout(scheme);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setMinimumWidth(320);

    connect(m_btnStart, &QPushButton::clicked, this, &ZRStartTeamsViewController::btnStartClicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &ZRStartTeamsViewController::btnCancelClicked);
    connect(m_btnClose, &QPushButton::clicked, this, &ZRStartTeamsViewController::btnCloseClicked);
    connect(m_btnDecrease, &QPushButton::clicked, this, &ZRStartTeamsViewController::btnDecreaseClicked);
    connect(m_btnIncrease, &QPushButton::clicked, this, &ZRStartTeamsViewController::btnIncreaseClicked);
}

void ZRStartTeamsViewController::viewDidLoad()
{
    // setupUI appends to the pop-up, so it must run once only; a second run would list the names
    // twice.
    setupUI();
}

void ZRStartTeamsViewController::setupUI()
{
    m_btnCancel->setPrimary(false);
    // In a dialog, the default button is the one that Enter presses.
    m_btnStart->setDefault(true);
    // The heading is an ordinary item that can be chosen. Its tag of 1000 is meant to lie past the
    // last index of allTeamTypes, so that btnStartClicked turns it down.
    m_popUpButtonTeamNames->addItem(tr("Select team name...", ""), kHeaderTag);
    const QList<TeamType>& types = allTeamTypes();
    for (qsizetype index = 0; index < types.size(); ++index) {
        // The raw value doubles as the source text for translation. The temporary byte array made
        // from it below lives until the end of that statement, long enough for tr.
        const QString rawValue = teamTypeRawValue(types.at(index));
        m_popUpButtonTeamNames->addItem(tr(rawValue.toUtf8().constData(), ""), int(index));
        // The heading takes row 0, so the type at index 0 sits in row 1. The item data holds the
        // index, not the row.
        m_popUpButtonTeamNames->setItemData(int(index) + 1, m_menuItemHeaderFont, Qt::FontRole);
    }
    // The pop-up itself shows the chosen item's title.
    m_popUpButtonTeamNames->setCurrentIndex(1);
    // Until a step button is pressed this shows kMinimumTeams, which is 2.
    updateTeamCountLabel();
}

void ZRStartTeamsViewController::updateTeamCountLabel()
{
    m_lblNumberOfTeam->setText(QString::number(m_numberOfTeam));
}

void ZRStartTeamsViewController::btnDecreaseClicked()
{
    // At 2 teams the click does nothing; the button itself stays enabled.
    if (m_numberOfTeam <= kMinimumTeams)
        return;
    --m_numberOfTeam;
    updateTeamCountLabel();
}

void ZRStartTeamsViewController::btnIncreaseClicked()
{
    // From 24 the count goes to 25, and further clicks leave it there.
    if (m_numberOfTeam >= kMaximumTeams)
        return;
    ++m_numberOfTeam;
    updateTeamCountLabel();
}

void ZRStartTeamsViewController::btnStartClicked()
{
    // With no handler or no chosen item, Start does nothing and the sheet stays open.
    if (!m_handlerForStartTeam || m_popUpButtonTeamNames->currentIndex() < 0)
        return;
    const int tag = m_popUpButtonTeamNames->currentData().toInt();
    const QList<TeamType>& types = allTeamTypes();
    // With the heading chosen the tag is 1000, so this returns before types.at could be given an
    // index out of range. The handler is still in place for another try.
    if (tag < 0 || tag >= types.size())
        return;
    // The member is emptied before the call, so a second click during the handler finds nothing to
    // run. The local copy keeps the function alive meanwhile. The handler must not delete this
    // controller, because closeWindow still runs on it.
    const StartHandler handler = std::exchange(m_handlerForStartTeam, {});
    handler(m_numberOfTeam, types.at(tag));
    closeWindow();
}

void ZRStartTeamsViewController::btnCancelClicked()
{
    // The handler is neither called nor cleared, so a later Start can still use it.
    closeWindow();
}

void ZRStartTeamsViewController::btnCloseClicked()
{
    closeWindow();
}

void ZRStartTeamsViewController::closeWindow()
{
    // window() returns this widget itself when it is not inside another window; in that case
    // nothing is closed here.
    if (QWidget* shown = window(); shown != this)
        shown->close();
}
