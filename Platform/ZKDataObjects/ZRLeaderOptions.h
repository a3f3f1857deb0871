#pragma once

#include <QString>

// The options of a participant-leader, team-leader or team-ranking slide.
//
// Text form (see ZRKeyValueText): "pageSize=<rows>&animation=<effect>", for example
// "pageSize=5&animation=Fade". The key "pageSize" is what tells leader options apart from an
// answer shape position in a slide's report. The number of rows to show (itemsToDisplay) is a
// whole number of at least 1; a missing, unreadable or smaller one gives 5. The animation is
// the reveal effect's name as text (empty when missing). Any text gives options.
class ZRLeaderOptions
{
public:
    static constexpr int kDefaultItemsToDisplay = 5;

    ZRLeaderOptions() = default;
    ZRLeaderOptions(int itemsToDisplay, QString animation);
    explicit ZRLeaderOptions(const QString& powerPointString);

    int itemsToDisplay() const { return m_itemsToDisplay; }
    const QString& animation() const { return m_animation; }

    QString powerPointString() const;

    friend bool operator==(const ZRLeaderOptions&, const ZRLeaderOptions&) = default;

private:
    int m_itemsToDisplay = kDefaultItemsToDisplay;
    QString m_animation;
};
