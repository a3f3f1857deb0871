/*
 * Tests the avatar service on a real temporary folder: pictures go in through cacheAvatar and are
 * then checked by lookup, by the files on disk and by the image that avatar gives back. The
 * fixture builds a new folder, logger and service for each test, so no entry carries over from one
 * to the next. Where no usable picture exists, the result is compared with initialsImage. Failed
 * reads and writes are recognised by the error entries they leave in the logger.
 */
#include "ZKAvatar/ZKAvatar/Avatar/ZRAvatarService.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "support/RecordingLogger.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

const QString kEmail = QStringLiteral("ada@example.com");

// Encodes a 4 by 4 square of one colour. PNG is lossless, so tests can compare a decoded pixel
// exactly, and the size tells a cached picture from the 48 by 48 initials image.
QByteArray pngOf(const QColor& colour)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Does nothing, so the cache folder is never made.
class InertFileSystem final : public ZRFileSystemProtocol
{
public:
    bool createDirectory(const QString&, bool, ZRDirectoryAccess) override { return false; }
    bool copyItem(const QString&, const QString&) override { return false; }
    bool clearDirectory(const QString&) override { return false; }
};

class ZRAvatarServiceTests : public ::testing::Test
{
protected:
    QString cacheFolder() const { return temporary.path() + QStringLiteral("/HalcyraAvatarCache"); }
    // QDir sorts by name by default, and the concurrency test relies on that when it sorts its
    // expected list. A missing folder gives an empty list.
    QStringList cachedFiles() const { return QDir(cacheFolder()).entryList(QDir::Files); }
    // The tests never cache a picture for "nobody", so this is the drawn image for Ada Lovelace.
    QImage initialsImage() const
    {
        return service.avatar(QStringLiteral("nobody"), QStringLiteral("Ada"), QStringLiteral("Lovelace"));
    }
    // Compares only the start of the message, so the reason after the colon may vary, but source
    // and level must match too.
    bool logged(const QString& prefix) const
    {
        const auto entries = logger.entries();
        return std::any_of(entries.begin(), entries.end(), [&](const auto& entry) {
            return entry.message.startsWith(prefix) && entry.source == QStringLiteral("ZRAvatarService")
                && entry.level == ZRLogLevel::error;
        });
    }

    // Declaration order matters: the service's initialiser uses the folder and the logger, so both
    // must exist before it, and they are destroyed after it.
    QTemporaryDir temporary;
    RecordingLogger logger;
    ZRAvatarService service{logger, temporary.path()};
};

struct InitialsCase {
    const char* name;
    const char* firstName;
    const char* lastName;
    const char* initials;
    // GoogleTest calls this to show a failing case by name; without it, it would print the
    // struct's raw bytes.
    friend void PrintTo(const InitialsCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class ZRAvatarInitialsTests : public ::testing::TestWithParam<InitialsCase>
{};

TEST_P(ZRAvatarInitialsTests, FirstCharacterOfEachNameUpperCased)
{
    EXPECT_EQ(
        ZRAvatarService::initials(QString::fromUtf8(GetParam().firstName), QString::fromUtf8(GetParam().lastName)),
        QString::fromUtf8(GetParam().initials));
}

// The last cases show that a character isn't one UTF-16 unit. Upper-casing can lengthen it: "ß"
// becomes "SS" and the "ﬁ" ligature "FI", so two names give "SSFI". An "e" with a combining accent
// stays together, and the emoji, a surrogate pair, isn't cut in half.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZRAvatarInitialsTests,
    ::testing::Values(InitialsCase{"lowerCase", "ada", "lovelace", "AL"}, InitialsCase{"firstNameOnly", "Ada", "", "A"},
                      InitialsCase{"lastNameOnly", "", "lovelace", "L"}, InitialsCase{"noNames", "", "", ""},
                      InitialsCase{"greek", "ωμέγα", "βήτα", "ΩΒ"}, InitialsCase{"cjk", "王", "小明", "王小"},
                      InitialsCase{"longerUpperCase", "ßen", "ﬁnn", "SSFI"},
                      InitialsCase{"combiningAccent", "e\u0301mile", "zoë", "E\u0301Z"},
                      InitialsCase{"emoji", "🙂x", "y", "🙂Y"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZRAvatarServiceTests, InitialsImageIsAGreyCircleWithWhiteCentredLetters)
{
    const QImage image = initialsImage();
    ASSERT_EQ(image.size(), QSize(48, 48));

    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(47, 47)), 0);
    // Both points lie 21 pixels from the centre, inside the circle but outside the area of the
    // letters.
    EXPECT_EQ(image.pixelColor(24, 3), ZRNamedColors::customGray5());
    EXPECT_EQ(image.pixelColor(3, 24), ZRNamedColors::customGray5());

    // Letters: pixels clearly lighter than the grey.
    int left = 48, right = -1, top = 48, bottom = -1, white = 0;
    // The bounds start inverted, with left at 48 and right at -1. If no light pixel is found they
    // stay so, and the check that right isn't below left fails before the centre is worked out.
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Skips the transparent corners and the smoothed rim of the circle, then pixels too
            // close to the grey to count as part of a letter.
            if (colour.alpha() < 255 || colour.red() < ZRNamedColors::customGray5().red() + 40)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            if (colour == QColor(Qt::white))
                ++white;
        }
    }
    ASSERT_GE(right, left);
    EXPECT_GT(white, 0);
    // The bounds are inclusive, so one is added to get the middle of the covered area: letters
    // over columns 12 to 35 give (12 + 35 + 1) / 2 = 24.
    EXPECT_NEAR((left + right + 1) / 2.0, 24.0, 2.0);
    EXPECT_NEAR((top + bottom + 1) / 2.0, 24.0, 2.5);
}

TEST_F(ZRAvatarServiceTests, NoNamesGiveAnEmptyGreyCircle)
{
    const QImage image = service.avatar(QStringLiteral("nobody"), {}, {});
    ASSERT_EQ(image.size(), QSize(48, 48));
    // Runs down the middle column, where a stray letter would show, and stops short of the rim at
    // both ends.
    for (int y = 4; y < 44; ++y)
        EXPECT_EQ(image.pixelColor(24, y), ZRNamedColors::customGray5()) << "y " << y;
}

TEST_F(ZRAvatarServiceTests, CachedPictureIsAFileInThePrivateCacheFolder)
{
    const QByteArray picture = pngOf(Qt::red);
    service.cacheAvatar(kEmail, picture);

    ASSERT_TRUE(service.hasAvatar(kEmail));
    const std::optional<QString> path = service.avatarURL(kEmail);
    ASSERT_TRUE(path);
    const QFileInfo file(*path);
    EXPECT_EQ(file.absolutePath(), cacheFolder());
    // A UUID without braces has 36 characters, 32 hex digits and 4 hyphens. The parse gives a null
    // UUID for malformed text, so the two checks together fix the form of the name.
    EXPECT_EQ(file.fileName().size(), 36);
    EXPECT_FALSE(QUuid::fromString(file.fileName()).isNull());
    QFile stored(*path);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), picture);

    // Starts zeroed, so if stat fails the mode is 0 and the check fails too. The mask drops the
    // file type but keeps the setuid, setgid and sticky bits, which must be clear as well.
    struct stat status {};
    ::stat(QFile::encodeName(cacheFolder()).constData(), &status);
    EXPECT_EQ(status.st_mode & 07777, mode_t(0700));

    const QImage avatar = service.avatar(kEmail, QStringLiteral("Ada"), QStringLiteral("Lovelace"));
    EXPECT_EQ(avatar.size(), QSize(4, 4));
    EXPECT_EQ(avatar.pixelColor(1, 1), QColor(Qt::red));
}

TEST_F(ZRAvatarServiceTests, CachingAgainReplacesTheEntryAndItsFile)
{
    service.cacheAvatar(kEmail, pngOf(Qt::red));
    const QString first = *service.avatarURL(kEmail);
    service.cacheAvatar(kEmail, pngOf(Qt::blue));
    const QString second = *service.avatarURL(kEmail);

    // Replacing a picture writes a file under a new name and deletes the old one, so the folder
    // must hold just the second file.
    EXPECT_NE(first, second);
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_EQ(cachedFiles(), QStringList{QFileInfo(second).fileName()});
    EXPECT_EQ(service.avatar(kEmail, {}, {}).pixelColor(1, 1), QColor(Qt::blue));
}

TEST_F(ZRAvatarServiceTests, CachingWithoutDataDropsTheEntry)
{
    service.cacheAvatar(kEmail, pngOf(Qt::red));
    const QString path = *service.avatarURL(kEmail);
    service.cacheAvatar(kEmail, std::nullopt);

    EXPECT_FALSE(service.hasAvatar(kEmail));
    EXPECT_FALSE(service.avatarURL(kEmail));
    EXPECT_EQ(service.avatar(kEmail, QStringLiteral("Ada"), QStringLiteral("Lovelace")), initialsImage());
    // Dropping an entry only makes the table forget it: the file stays on disk, unlike when a new
    // picture replaces it.
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(ZRAvatarServiceTests, EmailsThatDifferInCaseAreDifferentEntries)
{
    service.cacheAvatar(QStringLiteral("Ada@Example.com"), pngOf(Qt::red));

    EXPECT_TRUE(service.hasAvatar(QStringLiteral("Ada@Example.com")));
    EXPECT_FALSE(service.hasAvatar(QStringLiteral("ada@example.com")));
}

TEST_F(ZRAvatarServiceTests, FailedWriteIsLoggedAndLeavesTheTableAsItWas)
{
    service.cacheAvatar(kEmail, pngOf(Qt::red));
    const QString earlier = *service.avatarURL(kEmail);
    // The first picture had to be cached before this, while folders could still be made. With the
    // folder removed and a file system that won't create it, both writes below must fail.
    service.setFileSystem(std::make_shared<InertFileSystem>());
    QDir(cacheFolder()).removeRecursively();

    service.cacheAvatar(kEmail, pngOf(Qt::blue));
    service.cacheAvatar(QStringLiteral("grace@example.com"), pngOf(Qt::blue));

    EXPECT_TRUE(logged(QStringLiteral("Error saving avatar for user ada@example.com: ")));
    EXPECT_TRUE(logged(QStringLiteral("Error saving avatar for user grace@example.com: ")));
    // The entry keeps its earlier path although that file went with the folder, because a failed
    // write must not touch the table. An address without an entry gets none.
    EXPECT_EQ(service.avatarURL(kEmail), earlier);
    EXPECT_FALSE(service.hasAvatar(QStringLiteral("grace@example.com")));
    EXPECT_EQ(service.avatar(QStringLiteral("grace@example.com"), QStringLiteral("Ada"), QStringLiteral("Lovelace")),
              initialsImage());
}

TEST_F(ZRAvatarServiceTests, CacheFolderThatIsALinkIsNotWrittenThrough)
{
    QTemporaryDir elsewhere;
    // Works only while nothing exists at that path, so it also shows that building the service
    // doesn't create the folder. The target is writable: a write that followed the link would
    // leave a file there.
    ASSERT_TRUE(QFile::link(elsewhere.path(), cacheFolder()));

    service.cacheAvatar(kEmail, pngOf(Qt::red));

    EXPECT_TRUE(QDir(elsewhere.path()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(service.hasAvatar(kEmail));
    EXPECT_TRUE(logged(QStringLiteral("Error saving avatar for user ada@example.com: ")));
}

struct UnreadableCase {
    const char* name;
    bool removeFile;
    QByteArray contents;
    friend void PrintTo(const UnreadableCase& testCase, std::ostream* out) { *out << testCase.name; }
};

// Uses WithParamInterface because the fixture already derives from Test; TestWithParam would bring
// in a second Test base.
class ZRAvatarUnreadableTests : public ZRAvatarServiceTests, public ::testing::WithParamInterface<UnreadableCase>
{};

TEST_P(ZRAvatarUnreadableTests, PictureThatCannotBeReadFallsBackToInitials)
{
    service.cacheAvatar(kEmail, GetParam().contents);
    if (GetParam().removeFile)
        QFile::remove(*service.avatarURL(kEmail));

    EXPECT_EQ(service.avatar(kEmail, QStringLiteral("Ada"), QStringLiteral("Lovelace")), initialsImage());
    EXPECT_TRUE(logged(QStringLiteral("Error loading avatar for user ada@example.com: ")));
    // A failed load doesn't drop the entry; only the returned image falls back.
    EXPECT_TRUE(service.hasAvatar(kEmail));
}

// An empty byte array is still a value, so "empty" makes an entry whose file can't be decoded,
// whereas std::nullopt would remove the entry.
INSTANTIATE_TEST_SUITE_P(Cases, ZRAvatarUnreadableTests,
                         ::testing::Values(UnreadableCase{"missingFile", true, pngOf(Qt::red)},
                                           UnreadableCase{"notAnImage", false, QByteArray("not a picture")},
                                           UnreadableCase{"empty", false, QByteArray()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZRAvatarServiceTests, ConcurrentUseKeepsOneFilePerEmail)
{
    const QStringList emails{QStringLiteral("a@example.com"), QStringLiteral("b@example.com"),
                             QStringLiteral("c@example.com")};
    const QByteArray picture = pngOf(Qt::red);
    std::vector<std::thread> threads;
    for (int worker = 0; worker < 4; ++worker) {
        // The worker number is captured by value because the loop changes it. The rest is captured
        // by reference, which holds because the threads are joined before those locals go away.
        threads.emplace_back([&, worker] {
            for (int round = 0; round < 30; ++round) {
                // Workers start at different addresses and step through all three. Workers 0 and 3
                // both start at the first, since 3 % 3 = 0, so they compete for the same entry.
                // Each address is written 40 times in all.
                const QString& email = emails[(worker + round) % emails.size()];
                service.cacheAvatar(email, picture);
                service.avatar(email, QStringLiteral("A"), QStringLiteral("B"));
                service.hasAvatar(email);
            }
        });
    }
    for (auto& thread : threads)
        thread.join();

    QStringList expected;
    for (const QString& email : emails) {
        ASSERT_TRUE(service.hasAvatar(email));
        expected.append(QFileInfo(*service.avatarURL(email)).fileName());
    }
    expected.sort();
    // Of the 120 writes only three files may remain, the ones the table names; a replaced file
    // left behind by a race would show up here.
    EXPECT_EQ(cachedFiles(), expected);
}

} // namespace
