#pragma once

#include "ZKPollingWindows/ZRResponsesSnapshot.h"
#include "ZKWebService/ZRVelaParticipant.h"

#include <QAbstractListModel>
#include <QList>

// The rows of the responses window: one per participant, with that participant's response to
// the question of the snapshot. No rows while no question is selected. Main thread only.
class ZRResponsesTableModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum class Status { none = 0, correct = 1, incorrect = 2, noResponse = 3 };

    enum Role {
        // Qt::DisplayRole: the display name.
        DetailRole = Qt::UserRole + 1, // the email, or "Clicker ID: " and the clicker identifier
        EmailRole,
        FirstNameRole,
        // The last name given to the avatar service: empty for a clicker-only participant.
        AvatarLastNameRole,
        ResponseRole, // "Response: ...", "Anonymous" or empty
        StatusRole, // Status as int
        StatusTextRole,
    };

    using QAbstractListModel::QAbstractListModel;

    // Ascending by display name in plain string order (case-sensitive), ties kept in order.
    static QList<ZRVelaParticipant> sortedByDisplayName(const QList<ZRVelaParticipant>& participants);

    const QList<ZRVelaParticipant>& participants() const { return m_participants; }
    // Both reset the model.
    void setParticipants(QList<ZRVelaParticipant> participants);
    void setSnapshot(ZRResponsesSnapshot snapshot);
    // A polled question is selected; without one there are no rows.
    bool showsQuestion() const { return m_snapshot.selectedIndex.has_value(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<ZRVelaParticipant> m_participants;
    ZRResponsesSnapshot m_snapshot;
};
