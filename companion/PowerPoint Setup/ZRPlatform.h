#pragma once

#include <QString>

#include <optional>

// The operating system the add-in runs on.
enum class ZRPlatform { mac = 0, windows = 1 };

// "MAC" or "WINDOWS".
QString textForPlatform(ZRPlatform platform);
// The platform of exactly that text, else none.
std::optional<ZRPlatform> platformFromText(const QString& text);
