#pragma once

#include <QtGlobal>

// A button of the presenter's remote, as a receiver reports it. Codes: 9 toggle polling,
// 10 show or hide the presentation, 11 next slide, 12 previous slide.
struct ZRRPPresenterMessage {
    quint8 messageType = 0;
};
