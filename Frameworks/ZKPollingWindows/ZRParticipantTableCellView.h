#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// One row of the participants window: avatar, name, email or clicker identifier, offline icon,
// and the participant's team with its symbol.
class ZRParticipantTableCellView : public QWidget
{
    Q_OBJECT

public:
    explicit ZRParticipantTableCellView(QWidget* parent = nullptr);

    QLabel* imgParticipant() const { return m_imgParticipant; }
    QLabel* imgTeamSymbol() const { return m_imgTeamSymbol; }
    QLabel* imgOffline() const { return m_imgOffline; }
    QLabel* lblName() const { return m_lblName; }
    QLabel* lblEmail() const { return m_lblEmail; }
    QLabel* lblTeamName() const { return m_lblTeamName; }

    // Draws the picture and texts at full strength when online, faded when not.
    void setOnline(bool online);
    bool isOnline() const { return m_online; }

    // The participant the row shows now; a late team symbol for another one is dropped.
    const QString& participantId() const { return m_participantId; }
    void setParticipantId(const QString& participantId) { m_participantId = participantId; }

    static constexpr double kOfflineOpacity = 0.7;

private:
    QLabel* m_imgParticipant;
    QLabel* m_imgTeamSymbol;
    QLabel* m_imgOffline;
    QLabel* m_lblName;
    QLabel* m_lblEmail;
    QLabel* m_lblTeamName;
    QString m_participantId;
    bool m_online = true;
};
