#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class ZRSettingsController;

// The fake PowerPoint of the tests ("fake-powerpoint" beside this file): one program that is
// the script runner and PowerPoint with the add-in. Construction writes a stand-in PowerPoint
// bundle and an empty state file into a temporary folder, points the settings' runner and
// PowerPoint application at them, and sets CORVINA_FAKE_POWERPOINT_STATE and
// CORVINA_FAKE_POWERPOINT_LOG for the program; destruction unsets them. One at a time.
//
// State keys a test may set before a run: "running", "applicationName", "presentation"
// ({"themeColors", "labelColor", "presentationInfo", "slides"}; a default presentation of five
// slides otherwise; a slide with "beta": {"question", "options", "answers", "pollingType",
// "chartType"} is a slide of the beta web add-in), "currentSlideIndex", "selectedSlides", "slideShowWindowBounds",
// "messagePortPath" (the message port's socket), "useSocket", "port", "failingMacros" (names
// of macros whose runs fail: logged with "failed", the program exits with status 1) and
// "eventsSupported" (the
// add-in pushes slide-show events: it announces them on "SetUseSocket", reports the start of a
// show it runs, and reports every slide shown during a show as slide information with the action
// "PowerPointEvent"; "AdvanceSlide" and "GoToSlide" move the show). "UpdateResultsIndex" stores
// the index on its slide, which later slide information reports.
class FakePowerPoint
{
public:
    static inline const QString kBundleIdentifier = QStringLiteral("com.microsoft.Powerpoint");

    explicit FakePowerPoint(ZRSettingsController& settings,
                            const QString& applicationName = QStringLiteral("Microsoft PowerPoint"));
    ~FakePowerPoint();
    FakePowerPoint(const FakePowerPoint&) = delete;
    FakePowerPoint& operator=(const FakePowerPoint&) = delete;

    static QString programPath();

    bool isValid() const { return m_valid; }
    QString folder() const { return m_folder.path(); }
    QString bundlePath() const;
    QString statePath() const;
    QString logPath() const;

    QJsonObject state() const;
    // Replaces the given top-level keys of the state.
    void updateState(const QJsonObject& changes);

    // Every logged call, in order; see the program's description of the line kinds.
    QList<QJsonObject> calls() const;
    QList<QJsonObject> calls(const QString& kind) const;
    QStringList macroNames() const;

private:
    QTemporaryDir m_folder;
    bool m_valid = false;
};
