#pragma once

#include <QString>

// The running product's full version, "major.minor.patch".
QString fullVersion();
