#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class QTemporaryDir;

// What the start-up measures share: a timed start of a program in a home of its own, the bare
// window beside it, and the figures of the runs.
namespace StartupTiming {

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

// Starts the bare window program (StartupBareWindow) in a home of its own and times it to its
// first paint.
double measureBareWindow();

} // namespace StartupTiming
