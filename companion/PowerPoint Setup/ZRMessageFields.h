#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The fields of one message text from the add-in and the rules that read them. The text is cut
// at every "|*#*|"; empty fields count, and a text without the separator is one field. Reading
// a field past the end gives the empty text, so a record can be built from any message.
class ZRMessageFields
{
public:
    static inline const QString kFieldSeparator = QStringLiteral("|*#*|");

    explicit ZRMessageFields(const QString& messageText);
    explicit ZRMessageFields(QStringList fields);

    qsizetype count() const { return m_fields.size(); }
    const QStringList& fields() const { return m_fields; }

    // The field as sent.
    QString text(qsizetype index) const;
    // A slide identifier in the hyphenated form the polling session keys questions by.
    QString hyphenated(qsizetype index) const;
    // Free text with the add-in's encoding undone.
    QString decoded(qsizetype index) const;
    // Decoded answer lines, every carriage return turned into a line feed.
    QString decodedAnswerText(qsizetype index) const;
    std::optional<long long> integer(qsizetype index) const;
    bool boolean(qsizetype index) const;

    // An optional '+' or '-' and ASCII digits only, within the signed 64-bit range.
    static std::optional<long long> integerFromText(QStringView text);
    // True exactly for "True" in any letter case.
    static bool booleanFromText(const QString& text);
    // The whole text read as a 32-bit float by the C library's locale-independent conversion,
    // with no leading white space.
    static std::optional<double> numberFromText(const QString& text);
    // Whether text holds word, ignoring letter case and diacritics.
    static bool containsIgnoringCaseAndDiacritics(const QString& text, const QString& word);

private:
    QStringList m_fields;
};
