/*
 * Registers controller factories under storyboard and scene names and checks what instantiation
 * returns, including the null results. The registry is static and outlives a single test, so tests
 * that need different contents use storyboard names of their own. Created controllers come back as
 * owned QObject pointers, and controllerCast() consumes such a pointer to give the wanted class or
 * null.
 */
#include "AppKit/Storyboard.h"
#include "AppKit/ViewController.h"
#include "AppKit/WindowController.h"

#include <gtest/gtest.h>

namespace {

// The label tells which factory made the instance. Q_OBJECT gives the class a meta-object of its
// own, which qobject_cast needs, and is the reason for the moc include at the end.
class NamedController : public ViewController
{
    Q_OBJECT
public:
    explicit NamedController(QString label)
        : label(std::move(label))
    {
    }
    QString label;
};

// Several tests call this in one process. Repeating it does no harm, since a later registration
// under the same names replaces the earlier one.
void registerScenes()
{
    Storyboard::registerController(QStringLiteral("StoryboardTests"), QStringLiteral("first"),
                                   [] { return std::make_unique<NamedController>(QStringLiteral("first")); });
    Storyboard::registerController(QStringLiteral("StoryboardTests"), QStringLiteral("window"), [] {
        auto controller = std::make_unique<WindowController>();
        // The window controller takes ownership of its content, so the plain new needs no matching
        // delete.
        controller->setContentViewController(new NamedController(QStringLiteral("content")));
        return controller;
    });
    Storyboard::setInitialController(QStringLiteral("StoryboardTests"), QStringLiteral("window"));
}

// Takes the controller over and destroys it on return, after its label has been copied. Null or
// another class gives "(none)".
QString labelOf(std::unique_ptr<QObject> controller)
{
    const auto named = controllerCast<NamedController>(std::move(controller));
    return named ? named->label : QStringLiteral("(none)");
}

TEST(StoryboardTests, InstantiatesRegisteredScenesAndNothingElse)
{
    registerScenes();
    const Storyboard storyboard = Storyboard::named(QStringLiteral("StoryboardTests"));

    EXPECT_EQ(labelOf(storyboard.instantiateController(QStringLiteral("first"))), QStringLiteral("first"));
    EXPECT_EQ(storyboard.instantiateController(QStringLiteral("missing")), nullptr);
    // named() accepts an unknown storyboard name; the absence shows when a controller is asked
    // for.
    EXPECT_EQ(Storyboard::named(QStringLiteral("NoSuchStoryboard")).instantiateInitialController(), nullptr);
    // A "first" scene does exist, but in another storyboard, so scene names are looked up per
    // storyboard.
    EXPECT_EQ(Storyboard::named(QStringLiteral("NoSuchStoryboard")).instantiateController(QStringLiteral("first")),
              nullptr);
}

TEST(StoryboardTests, InitialControllerIsTheWindowWithItsContent)
{
    registerScenes();
    auto controller = controllerCast<WindowController>(
        Storyboard::named(QStringLiteral("StoryboardTests")).instantiateInitialController());

    ASSERT_NE(controller, nullptr);
    auto* content = qobject_cast<NamedController*>(controller->contentViewController());
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->label, QStringLiteral("content"));
    EXPECT_EQ(content->window(), controller->window());
}

TEST(StoryboardTests, ControllerOfTheWrongClassCastsToNull)
{
    registerScenes();
    // The "first" scene is registered and holds a NamedController, so the null comes from the cast
    // and not from a failed lookup.
    EXPECT_EQ(controllerCast<WindowController>(
                  Storyboard::named(QStringLiteral("StoryboardTests")).instantiateController(QStringLiteral("first"))),
              nullptr);
}

TEST(StoryboardTests, StoryboardWithoutInitialControllerGivesNull)
{
    // Uses a separate name because registerScenes() gives the shared storyboard an initial
    // controller, which would stay set.
    Storyboard::registerController(QStringLiteral("StoryboardTestsNoInitial"), QStringLiteral("first"),
                                   [] { return std::make_unique<NamedController>(QStringLiteral("first")); });
    EXPECT_EQ(Storyboard::named(QStringLiteral("StoryboardTestsNoInitial")).instantiateInitialController(), nullptr);
}

TEST(StoryboardTests, LaterRegistrationReplacesTheScene)
{
    Storyboard::registerController(QStringLiteral("StoryboardTestsReplace"), QStringLiteral("scene"),
                                   [] { return std::make_unique<NamedController>(QStringLiteral("old")); });
    Storyboard::registerController(QStringLiteral("StoryboardTestsReplace"), QStringLiteral("scene"),
                                   [] { return std::make_unique<NamedController>(QStringLiteral("new")); });
    // Both factories make the same class, so the label is what shows that the second one replaced
    // the first.
    EXPECT_EQ(
        labelOf(
            Storyboard::named(QStringLiteral("StoryboardTestsReplace")).instantiateController(QStringLiteral("scene"))),
        QStringLiteral("new"));
}

} // namespace

#include "StoryboardTests.moc"
