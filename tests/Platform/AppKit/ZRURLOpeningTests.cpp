/*
 * Checks that web and mail addresses count as openable, whatever the case of the scheme, provided
 * a host or recipient follows, and that other schemes, bare paths and an empty address do not.
 */
#include "AppKit/ZRURLOpening.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace {

TEST(ZRURLOpeningTests, OnlyWebAndMailAddressesAreHandedOn)
{
    struct Case {
        const char* address;
        bool openable;
    };
    for (const Case& entry :
         {Case{"https://www.example.org/page", true}, Case{"HTTP://example.org", true},
          Case{"mailto:support@example.org?subject=Hi", true}, Case{"mailto:", false},
          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}, Case{"smb://host/share", false},
          Case{"https://", false}, Case{"/etc/passwd", false}, Case{"", false}})
        EXPECT_EQ(isOpenableURL(QUrl(QString::fromLatin1(entry.address))), entry.openable) << entry.address;
    // A refused address makes the opening call itself return false.
    EXPECT_FALSE(openURL(QUrl(QStringLiteral("file:///etc/passwd"))));
}

} // namespace
