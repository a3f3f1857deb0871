#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QAbstractButton;
class QWidget;

// Closes the next window shown that holds a button of a name (or the next alert box), however
// the window is run: armed before the control that opens it is pressed, it looks on every turn
// of the event loop, so it works inside a blocking modal run and beside a window that is only
// shown. Before it clicks, look sees the window.
class ModalWindowCloser : public QObject
{
    Q_OBJECT

public:
    // The object name of the button that closes the window; empty for an alert box, which is
    // closed with its first button.
    explicit ModalWindowCloser(QString buttonName, std::function<void(QWidget* window)> look = {});
    ~ModalWindowCloser() override;

    bool closed() const { return m_closed; }
    // The alert's text, or the closed window's title.
    const QString& text() const { return m_text; }

private:
    void lookForWindow();
    QAbstractButton* closingButton(QWidget* window) const;

    QString m_buttonName;
    std::function<void(QWidget*)> m_look;
    QTimer m_timer;
    bool m_closed = false;
    QString m_text;
};
