#pragma once

#include "AppKit/ViewController.h"
#include "ZKPollingWindows/TeamType.h"

#include <QFont>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class ZRThemeButtonCell;

// The sheet that asks how many teams to form (2 to 25) and how to name them. Start hands both
// to the handler; Cancel and Close only close the sheet.
class ZRStartTeamsViewController : public ViewController
{
    Q_OBJECT

public:
    using StartHandler = std::function<void(int count, TeamType type)>;

    static constexpr int kMinimumTeams = 2;
    static constexpr int kMaximumTeams = 25;
    static constexpr int kHeaderTag = 1000;

    explicit ZRStartTeamsViewController(QWidget* parent = nullptr);

    int numberOfTeam() const { return m_numberOfTeam; }
    // Called at most once, by Start.
    void setHandlerForStartTeam(StartHandler handler) { m_handlerForStartTeam = std::move(handler); }

    void btnStartClicked();
    void btnCancelClicked();
    void btnCloseClicked();
    void btnDecreaseClicked();
    void btnIncreaseClicked();

protected:
    void viewDidLoad() override;

private:
    void setupUI();
    void updateTeamCountLabel();
    void closeWindow();

    QComboBox* m_popUpButtonTeamNames;
    ZRThemeButtonCell* m_btnStart;
    ZRThemeButtonCell* m_btnCancel;
    QPushButton* m_btnDecrease;
    QPushButton* m_btnIncrease;
    QPushButton* m_btnClose;
    QLabel* m_lblNumberOfTeam;
    int m_numberOfTeam = kMinimumTeams;
    const QFont m_menuItemHeaderFont;
    StartHandler m_handlerForStartTeam;
};
