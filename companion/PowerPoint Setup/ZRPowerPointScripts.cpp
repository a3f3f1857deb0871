/*
 * Builds the AppleScript texts that steer PowerPoint and reads back the one answer that carries
 * numbers, the slide-show bounds. Nothing is run here and no state is kept. The builders put their
 * text together from tellApplication and fixed fragments, with paths and macro parameters escaped
 * on the way in. presentationBoundsScript and presentationBoundsFromOutput belong together: the
 * list the first returns is what the second parses.
 */
#include "PowerPoint Setup/ZRPowerPointScripts.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Leaves the quote after the name open, so the fragment a caller appends must begin with the
// closing quote.
QString tellApplication(const QString& applicationName)
{
    return QStringLiteral("tell application \"") + ZRPowerPointScripts::escapedString(applicationName);
}

} // namespace

QString ZRPowerPointScripts::escapedString(const QString& text)
{
    QString escaped = text;
    // Backslashes must be doubled before quotes are escaped. For a"b this order gives a\"b; the
    // reverse would double the new backslash as well, giving a\\"b, where the quote ends the
    // literal early.
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    escaped.replace(u'"', QStringLiteral("\\\""));
    return escaped;
}

QString ZRPowerPointScripts::quotedString(const QString& text)
{
    return u'"' + escapedString(text) + u'"';
}

QString ZRPowerPointScripts::macroScript(const QString& applicationName, const QString& macroName,
                                         const QStringList& parameters)
{
    QString script = tellApplication(applicationName)
        + QStringLiteral("\"\nif it is running then\n run VB macro macro name \"") + macroName + u'"';
    // Parameters are passed as quoted strings, numbers included, as in {"1","abc"}. With none, the
    // whole clause is left out.
    if (!parameters.isEmpty()) {
        QStringList quoted;
        quoted.reserve(parameters.size());
        for (const QString& parameter : parameters)
            quoted << quotedString(parameter);
        script += QStringLiteral("  list of parameters {") + quoted.join(u',') + u'}';
    }
    return script + QStringLiteral("\n end if\n end tell");
}

QString ZRPowerPointScripts::registerAddInScript(const QString& applicationName, const QString& addInPath,
                                                 bool powerPointRunning)
{
    // Unloading before loading makes a running PowerPoint load the add-in afresh even if it was
    // loaded already.
    if (powerPointRunning) {
        return tellApplication(applicationName) + QStringLiteral("\"\nset myAddIn to register add in \"")
            + escapedString(addInPath)
            + QStringLiteral("\"\nset loaded of myAddIn to false\nset loaded of myAddIn to true\nend tell");
    }
    // There is no running check, so the tell block itself starts PowerPoint. Reading the start up
    // dialog property is tried up to three times; only an error in the third try ends the script.
    return tellApplication(applicationName)
        + QStringLiteral("\"\nset showGallery to false\ntry\nset showGallery to start up dialog\non error\ntry\n"
                         "set showGallery to start up dialog\non error\nset showGallery to start up dialog\nend try\n"
                         "end try\nset start up dialog to false\nset myAddIn to register add in \"")
        + escapedString(addInPath)
        + QStringLiteral("\"\nset loaded of myAddIn to true\nset start up dialog to false\nactivate\nend tell");
}

QString ZRPowerPointScripts::frontWindowScript(const QString& applicationName)
{
    return tellApplication(applicationName)
        + QStringLiteral("\"\nif it is running then\n select last document window\n end if\n end tell");
}

QString ZRPowerPointScripts::activateScript(const QString& applicationName)
{
    return tellApplication(applicationName) + QStringLiteral("\"\nif it is running then activate\nend tell");
}

QString ZRPowerPointScripts::windowBoundsScript(const QString& applicationName, const QRectF& bounds)
{
    // The four values are written in this order as they stand: QRectF(0, 40, 800, 600) gives {0.0,
    // 40.0, 800.0, 600.0}.
    const QStringList values{decimalText(bounds.x()), decimalText(bounds.y()), decimalText(bounds.width()),
                             decimalText(bounds.height())};
    return tellApplication(applicationName)
        + QStringLiteral("\"\nif it is running then\n if exists front document window then\n"
                         "set bounds of front document window to {")
        + values.join(QStringLiteral(", ")) + QStringLiteral("}\nend if\nend if\nend tell");
}

QString ZRPowerPointScripts::runSlideShowScript(const QString& applicationName, bool showPresenterView)
{
    // Presenter view is set before the run so that it applies to this show. The script needs an
    // active presentation and does not check for one.
    return tellApplication(applicationName)
        + QStringLiteral("\"\n set slideshowsettings to active presentation's slide show settings\n"
                         " set show with presenter of slideshowsettings to ")
        + (showPresenterView ? QStringLiteral("true") : QStringLiteral("false"))
        + QStringLiteral("\n run slide show slideshowsettings\n end tell");
}

QString ZRPowerPointScripts::presentationBoundsScript(const QString& applicationName)
{
    // The list starts empty outside the tell block, so it is still defined and returned when
    // PowerPoint is not running or has no slide-show window.
    return QStringLiteral("set presentationBounds to {}\n ") + tellApplication(applicationName)
        + QStringLiteral(
               "\"\n if it is running then\n set slideShowWindow to slide show window of active presentation\n"
               " if slideShowWindow is not equal to missing value then\n"
               " set xPos to left position of slideShowWindow\n set yPos to top of slideShowWindow\n"
               " set slideWidth to width of slideShowWindow\n set slideHeight to height of slideShowWindow\n"
               " set presentationBounds to {xPos, yPos, slideWidth, slideHeight}\n end if\n end if\n"
               "end tell\n return presentationBounds");
}

QString ZRPowerPointScripts::decimalText(double value)
{
    // Handled first because the range tests below only make sense for finite numbers.
    if (!std::isfinite(value))
        return std::isnan(value) ? QStringLiteral("nan") : (value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf"));
    std::array<char, 64> buffer{};
    const double magnitude = std::fabs(value);
    // Magnitudes from 0.0001 up to but not including 1e16 are written in full, others with an
    // exponent: 0.00005 becomes 5e-05. This also keeps the text far below the 64 characters of the
    // buffer, so the result needs no error check.
    const bool plain = magnitude == 0.0 || (magnitude >= 1e-4 && magnitude < 1e16);
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    QString text = QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
    // Whole numbers come out without a point, so 800 becomes 800.0 and still reads as a real
    // number.
    if (plain && !text.contains(u'.'))
        text += QStringLiteral(".0");
    return text;
}

QRectF ZRPowerPointScripts::presentationBoundsFromOutput(const QByteArray& output)
{
    const QList<QByteArray> items = output.trimmed().split(',');
    // Expects text such as "100, 50, 800, 600". An empty answer has too few items and gives the
    // zero rectangle; items after the fourth are ignored.
    if (items.size() < 4)
        return {};
    std::array<int, 4> numbers{};
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        bool ok = false;
        const double number = items.at(static_cast<qsizetype>(index)).trimmed().toDouble(&ok);
        // One unusable item voids the whole rectangle. The range test must come before the cast,
        // since converting a double that does not fit an int is undefined.
        if (!ok || !std::isfinite(number) || std::fabs(number) > std::numeric_limits<int>::max())
            return {};
        // The cast cuts the fraction towards zero: 99.7 becomes 99 and -0.5 becomes 0.
        numbers[index] = static_cast<int>(number);
    }
    return QRectF(numbers[0], numbers[1], numbers[2], numbers[3]);
}
