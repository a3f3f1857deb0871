#pragma once

#include <QString>

#include <optional>

// Who sends a chat message or answers polls.
enum class ZRVelaParticipantRole { learner = 0, instructor = 1 };

// One participant of a polling session, as the service reports them.
struct ZRVelaParticipant {
    QString id;
    QString firstName;
    QString lastName;
    QString email;
    // Absent counts as online.
    std::optional<bool> online;
    std::optional<QString> clickerId;
    std::optional<QString> teamId;
    ZRVelaParticipantRole role = ZRVelaParticipantRole::learner;

    // First and last name; the email when both are empty; then the clicker identifier.
    QString displayName() const;

    bool operator==(const ZRVelaParticipant&) const = default;
};
