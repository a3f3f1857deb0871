/*
 * Pairs a line edit with an error label and runs the given check over the text whenever it
 * changes. The static functions make such checks and turn text into values and back; both trim and
 * parse alike, so text a check accepts can be parsed again later. Only recheck() sets m_error,
 * which isValid() reads.
 */
#include "ZKSettings/Window/ZRCheckedField.h"

#include "ZKUI/ZRWindowLook.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <utility>

ZRCheckedField::Check ZRCheckedField::wholeNumberIn(int minimum, int maximum)
{
    return [minimum, maximum](const QString& text) -> std::optional<QString> {
        const std::optional<int> number = wholeNumber(text);
        if (!number || *number < minimum || *number > maximum)
            return tr("Enter a whole number from %1 to %2.").arg(minimum).arg(maximum);
        return std::nullopt;
    };
}

ZRCheckedField::Check ZRCheckedField::color()
{
    return [](const QString& text) -> std::optional<QString> {
        if (!QColor::fromString(text.trimmed()).isValid())
            return tr("Enter a colour such as #1F5BD8.");
        return std::nullopt;
    };
}

ZRCheckedField::Check ZRCheckedField::colorList()
{
    return [](const QString& text) -> std::optional<QString> {
        // Empty parts are skipped but blank ones are not: "red," passes, while "red, " fails
        // because its second part trims to nothing. Empty text has no parts and passes.
        for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
            if (!QColor::fromString(part.trimmed()).isValid())
                return tr("\"%1\" is not a colour: enter colours such as #1F5BD8, separated by commas.")
                    .arg(part.trimmed());
        }
        return std::nullopt;
    };
}

std::optional<int> ZRCheckedField::wholeNumber(const QString& text)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

QList<QColor> ZRCheckedField::colors(const QString& text)
{
    QList<QColor> colors;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        const QColor color = QColor::fromString(part.trimmed());
        if (color.isValid())
            colors.append(color);
    }
    return colors;
}

// Writes an opaque colour as #RRGGBB and any other as #AARRGGBB, so alpha survives the way back
// through colors(): 1F5BD8 with alpha 128 becomes #801F5BD8.
QString ZRCheckedField::textForColors(const QList<QColor>& colors)
{
    QStringList names;
    for (const QColor& color : colors)
        names.append(color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb).toUpper());
    return names.join(QStringLiteral(", "));
}

ZRCheckedField::ZRCheckedField(const QString& name, Check check, QWidget* parent)
    : QWidget(parent)
    , m_check(std::move(check))
    , m_edit(new QLineEdit(this))
    , m_errorLabel(new QLabel(this))
{
    m_edit->setObjectName(name);
    m_errorLabel->setObjectName(name + QStringLiteral("Error"));
    ZRWindowLook::makeStatus(m_errorLabel);
    m_errorLabel->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_edit);
    layout->addWidget(m_errorLabel);
    connect(m_edit, &QLineEdit::textChanged, this, &ZRCheckedField::recheck);
    // Gives the starting empty text its error if the check refuses it. No one can have connected
    // to validityChanged yet, so read isValid() after construction.
    recheck();
}

QString ZRCheckedField::text() const
{
    return m_edit->text();
}

void ZRCheckedField::setText(const QString& text)
{
    m_edit->setText(text);
    recheck();
}

void ZRCheckedField::recheck()
{
    // Taken before m_error is replaced, so the signal marks only a switch between valid and
    // invalid; a new message for text that is still bad emits nothing.
    const bool wasValid = isValid();
    m_error = m_check(m_edit->text());
    m_errorLabel->setText(m_error.value_or(QString()));
    m_errorLabel->setVisible(m_error.has_value());
    if (wasValid != isValid())
        Q_EMIT validityChanged();
}
