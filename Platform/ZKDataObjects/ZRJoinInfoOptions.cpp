/*
 * Converts the three display flags to and from one line of key=value text, leaving the parsing and
 * writing to ZRKeyValueText.
 */
#include "ZKDataObjects/ZRJoinInfoOptions.h"

#include "ZKDataObjects/ZRKeyValueText.h"

ZRJoinInfoOptions::ZRJoinInfoOptions(bool joinCode, bool qrCode, bool clickerChannel)
    : m_joinCode(joinCode)
    , m_qrCode(qrCode)
    , m_clickerChannel(clickerChannel)
{
}

ZRJoinInfoOptions::ZRJoinInfoOptions(const QString& powerPointString)
{
    const ZRKeyValueText text(powerPointString);
    // Each member still holds its in-class default here, so value_or keeps that default when the
    // flag is absent or unreadable; "qrCode=0" alone changes only m_qrCode.
    m_joinCode = text.flag(QStringLiteral("joinCode")).value_or(m_joinCode);
    m_qrCode = text.flag(QStringLiteral("qrCode")).value_or(m_qrCode);
    m_clickerChannel = text.flag(QStringLiteral("clickerChannel")).value_or(m_clickerChannel);
}

QString ZRJoinInfoOptions::powerPointString() const
{
    ZRKeyValueText text;
    text.setFlag(QStringLiteral("joinCode"), m_joinCode);
    text.setFlag(QStringLiteral("qrCode"), m_qrCode);
    text.setFlag(QStringLiteral("clickerChannel"), m_clickerChannel);
    return text.text();
}
