#pragma once

#include <QString>

// The signed-in presenter's account.
class ZRUserAccountProtocol
{
public:
    virtual ~ZRUserAccountProtocol() = default;

    virtual QString userId() const = 0;
    virtual QString firstName() const = 0;
    virtual QString lastName() const = 0;
    virtual QString email() const = 0;
    // The account's market segment; empty when the service named none.
    virtual QString marketSegment() const = 0;
};
