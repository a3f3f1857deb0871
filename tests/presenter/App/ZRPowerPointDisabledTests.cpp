/*
 * Opens the PowerPoint help window from the main window and checks its text, its one mail link and
 * its OK button, then checks the message builder alone with addresses that give no link. The first
 * test needs the whole presenter fixture, because it follows a click through to the URL that the
 * fixture's platform records. The second calls the static messageHtml() and needs no window.
 */
#include "PowerPoint Disabled/ZRPowerPointDisabledViewController.h"
#include "PresenterFixture.h"
#include "ZKDataObjects/ZRProductConstants.h"
#include "support/WindowCheck.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// Every link target of a document with the text it is on.
QList<std::pair<QString, QString>> links(const QTextDocument& document)
{
    // The list has one entry for each text fragment, so a link whose text changes format halfway
    // would appear twice. The caller's check for exactly one entry therefore also requires a link
    // text in one piece.
    QList<std::pair<QString, QString>> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isAnchor())
                found.append({format.anchorHref(), fragment.fragment().text()});
        }
    }
    return found;
}

TEST(ZRPowerPointDisabledTests, TheHelpButtonOpensTheWindowWithOneMailLink)
{
    PresenterFixture fixture;
    fixture.start();
    fixture.click(QStringLiteral("powerPointDisabledButton"));
    QWidget* window = PresenterFixture::shownTopLevel(QStringLiteral("powerPointDisabledViewController"));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Corvina"));

    auto* text = window->findChild<QTextBrowser*>(QStringLiteral("textView"));
    const QString shown = text->toPlainText();
    EXPECT_TRUE(
        shown.startsWith(QStringLiteral("Corvina was unable to find the location of the PowerPoint executable.")));
    EXPECT_TRUE(shown.contains(kBrenmoorSupportPhoneNumber.toString()));
    const auto found = links(*text->document());
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().second, kBrenmoorSupportEmail.toString());
    const QUrl mail(found.first().first);
    EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(mail.path(), kBrenmoorSupportEmail.toString());
    // The subject is compared fully decoded, so it does not matter how its spaces are escaped in
    // the link.
    EXPECT_EQ(QUrlQuery(mail).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Velamax - PowerPoint Disabled"));
    checkShownWindow(window);

    // Emitting the signal takes the place of a click, which would need the link's position in the
    // laid-out text.
    Q_EMIT text->anchorClicked(mail);
    EXPECT_EQ(fixture.platform.openedURLs(), QList<QUrl>{mail});
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(fixture.mainWindow()->isVisible());
}

TEST(ZRPowerPointDisabledTests, AnAddressThatGivesNoMailLinkLeavesTheSentenceWithoutIt)
{
    // An empty address and one with a space and angle brackets are both left out entirely, so
    // nothing stands between "or" and the full stop.
    for (const QString& email : {QString(), QStringLiteral("a b<c>")}) {
        const QString html = ZRPowerPointDisabledViewController::messageHtml(QStringLiteral("555"), email);
        EXPECT_FALSE(html.contains(QStringLiteral("<a "))) << email.toStdString();
        EXPECT_TRUE(html.endsWith(QStringLiteral("at 555 or ."))) << html.toStdString();
    }
}

} // namespace
