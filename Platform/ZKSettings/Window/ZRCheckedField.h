#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

// A text field that checks what is typed: below it a line says why the text cannot be kept,
// while it cannot. The check answers that reason, or none for a good text.
class ZRCheckedField : public QWidget
{
    Q_OBJECT

public:
    using Check = std::function<std::optional<QString>(const QString& text)>;

    // A whole number from minimum to maximum.
    static Check wholeNumberIn(int minimum, int maximum);
    // One colour ("#1F5BD8", a colour name).
    static Check color();
    // Colours separated by commas; none is allowed.
    static Check colorList();

    static std::optional<int> wholeNumber(const QString& text);
    static QList<QColor> colors(const QString& text);
    static QString textForColors(const QList<QColor>& colors);

    // name names the field's edit (the label below is name + "Error").
    ZRCheckedField(const QString& name, Check check, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    bool isValid() const { return !m_error.has_value(); }
    QLineEdit* edit() const { return m_edit; }

Q_SIGNALS:
    void validityChanged();

private:
    void recheck();

    Check m_check;
    QLineEdit* m_edit;
    QLabel* m_errorLabel;
    std::optional<QString> m_error;
};
