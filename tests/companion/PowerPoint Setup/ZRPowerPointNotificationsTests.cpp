/*
 * Compile-time checks that pair notification names with the object types they accept, using
 * canPost; a wrong pairing stops the build, so there is no test to run.
 */
#include "PowerPoint Setup/ZRPowerPointNotifications.h"
#include "PowerPoint Setup/ZRPresentationInfoWrapper.h"
#include "PowerPoint Setup/ZRSlideData.h"
#include "PowerPoint Setup/ZRSlideInfo.h"
#include "support/CanPost.h"

#include <QStringList>

// Each name posts its own object type and no other; these checks run when this file compiles.
static_assert(canPost<decltype(kNotificationSlideInfo), ZRSlideInfo>);
static_assert(!canPost<decltype(kNotificationSlideInfo), QString>);
static_assert(!canPost<decltype(kNotificationSlideInfo), ZRPresentationInfoWrapper>);
// With no second type, canPost asks about posting without an object, which a name that carries one
// must refuse.
static_assert(!canPost<decltype(kNotificationSlideInfo)>);
static_assert(canPost<decltype(kNotificationSlideData), ZRSlideData>);
static_assert(canPost<decltype(kNotificationRefreshFinished), QString>);
static_assert(!canPost<decltype(kNotificationRefreshFinished), int>);
static_assert(canPost<decltype(kNotificationSelectedSlides), QStringList>);
static_assert(!canPost<decltype(kNotificationSelectedSlides), QString>);
// The reverse case: this name posts without an object and refuses one.
static_assert(canPost<decltype(kNotificationSlideShowEnded)>);
static_assert(!canPost<decltype(kNotificationSlideShowEnded), ZRSlideInfo>);
