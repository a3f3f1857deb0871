#pragma once

// Which list of the presentation analysis a message goes to.
enum class ZRUnsupportedFeatureImportance { low, high };
