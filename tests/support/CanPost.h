#pragma once

#include "Foundation/NotificationCenter.h"

#include <utility>

// Whether NotificationCenter::post accepts a name of type Name with these arguments; a
// static_assert on it shows that a wrongly typed post does not build.
template <typename Name, typename... Arguments>
concept canPost = requires(NotificationCenter& center, const Name& name, Arguments&&... arguments)
{
    center.post(name, std::forward<Arguments>(arguments)...);
};
