#pragma once

#include "Lectern/ZRLecternViewController.h"

#include <functional>

// Registers the storyboard "Lectern": its window "lecternWindowController", a floating window
// whose content is the slide show's control strip on the services given when it is made. Without
// services (none given, or the maker gives none) the scene gives no controller.
void registerLecternStoryboard(const std::function<std::optional<ZRLecternViewController::Services>()>& services);
