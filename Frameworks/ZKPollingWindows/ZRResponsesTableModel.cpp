/*
 * Joins the participant list with the snapshot of one question, matching them by participant id
 * when a role is read. The two parts are set independently, and either setter resets the model, so
 * attached views reread all rows. The delegate gets its texts and status through the roles, and
 * nothing is cached between calls.
 */
#include "ZKPollingWindows/ZRResponsesTableModel.h"

#include "ZKPollingWindows/ZRParticipantSortOrder.h"

#include <QCoreApplication>

namespace {

QString translated(const char* text, const char* comment)
{
    return QCoreApplication::translate("ZRResponsesViewController", text, comment);
}

// A participant with both an email and a clicker counts as an email participant. The check also
// guarantees that clickerId holds a value, which the dereference in data relies on.
bool isClickerOnly(const ZRVelaParticipant& participant)
{
    return participant.email.isEmpty() && participant.clickerId && !participant.clickerId->isEmpty();
}

} // namespace

QList<ZRVelaParticipant> ZRResponsesTableModel::sortedByDisplayName(const QList<ZRVelaParticipant>& participants)
{
    return ZRParticipantSortOrder().sorted(participants);
}

// Rows follow the given order, so the caller sorts first, for instance with sortedByDisplayName.
void ZRResponsesTableModel::setParticipants(QList<ZRVelaParticipant> participants)
{
    beginResetModel();
    m_participants = std::move(participants);
    endResetModel();
}

void ZRResponsesTableModel::setSnapshot(ZRResponsesSnapshot snapshot)
{
    beginResetModel();
    m_snapshot = std::move(snapshot);
    endResetModel();
}

int ZRResponsesTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row, and rows of a flat list have no children. Participants may be
    // loaded while no question is selected; 40 of them then still give 0 rows.
    if (parent.isValid() || !m_snapshot.selectedIndex)
        return 0;
    return static_cast<int>(m_participants.size());
}

QVariant ZRResponsesTableModel::data(const QModelIndex& index, int role) const
{
    // Checking against rowCount, not the list size, also rejects indexes kept from before the
    // question was deselected.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ZRVelaParticipant& participant = m_participants.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return participant.displayName();
    case DetailRole:
        return isClickerOnly(participant) ? QStringLiteral("Clicker ID: ") + *participant.clickerId : participant.email;
    case EmailRole:
        return participant.email;
    case FirstNameRole:
        return participant.firstName;
    case AvatarLastNameRole:
        return isClickerOnly(participant) ? QString() : participant.lastName;
    case ResponseRole: {
        // Tested before the lookup, since an anonymous snapshot has no responses and would
        // otherwise yield an empty text.
        if (m_snapshot.anonymous)
            return translated("Anonymous", "anonymous label");
        const auto response = m_snapshot.responseOf(participant.id);
        return response ? translated("Response: %1", "response label").arg(response->text) : QString();
    }
    case StatusRole:
    case StatusTextRole: {
        // Both roles derive from one status, so the colour and the wording cannot disagree. No
        // response gives noResponse, and a response marked false gives incorrect. A response to a
        // question without correct answers stays at none, so its text appears with no status
        // beside it.
        const auto response = m_snapshot.anonymous ? std::nullopt : m_snapshot.responseOf(participant.id);
        const bool answered = response.has_value();
        // An anonymous row shows no status at all.
        Status status = Status::none;
        if (!m_snapshot.anonymous && !answered)
            status = Status::noResponse;
        else if (!m_snapshot.anonymous && response->correct)
            status = *response->correct ? Status::correct : Status::incorrect;
        // The delegate casts this number back to Status, so it never depends on the translated
        // wording.
        if (role == StatusRole)
            return static_cast<int>(status);
        switch (status) {
        case Status::correct:
            return translated("Correct", "correct label");
        case Status::incorrect:
            return translated("Incorrect", "incorrect label");
        case Status::noResponse:
            return translated("No Response", "no response value");
        case Status::none:
            return QString();
        }
        return QString();
    }
    default:
        return {};
    }
}
