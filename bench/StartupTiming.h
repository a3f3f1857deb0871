#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class QTemporaryDir;

// What the start-up measures share: a bare Qt program that shows one main window with a menu
// bar and one line of text (the kind of window both programs open first, so it sets up fonts and
// the menu bar too), a timed start of a program in a home of its own, and the figures of the runs.
namespace StartupTiming {

// The argument that makes a measure's own program the bare window; it writes "shown" to the
// file after it when its window is shown, or when it is first painted with paintMode after.
inline constexpr const char* kBareMode = "--bare-window";
inline constexpr const char* kPaintMode = "--on-paint";

// Runs the bare window when the arguments ask for it; its exit status, or -1 when they do not.
int runBareWindowIfAsked(int argc, char** argv);

struct Run {
    double milliseconds = -1;
    long residentKilobytes = -1;
};

// Starts program in home and times it until marker holds text; with idle set, reads its memory
// after two quiet seconds.
Run measure(const QString& program, const QStringList& arguments, const QTemporaryDir& home, const QString& marker,
            const QByteArray& text, bool idle);

// Prints "<label> min / median / max ms (n runs)".
void printFigures(const char* label, const std::vector<double>& milliseconds);
double median(std::vector<double> values);

} // namespace StartupTiming
