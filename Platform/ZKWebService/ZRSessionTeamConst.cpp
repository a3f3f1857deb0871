/*
 * Supplies the two fixed lists of teams, each entry pairing a display name with an image file
 * name. The letter list is computed and the animal list is written out. Both are built on the
 * first call to their method and then handed out by const reference, so later calls do no work and
 * callers see the same list.
 */
#include "ZKWebService/ZRSessionTeamConst.h"

const QList<TeamRequest>& ZRSessionTeamConst::arrLetter()
{
    // The lambda runs once, during the first call. Initialisation of a function-local static is
    // thread-safe, so simultaneous first calls still build one list, and the returned reference
    // stays valid until static objects are destroyed at program exit.
    static const QList<TeamRequest> teams = [] {
        QList<TeamRequest> list;
        // A to Z are consecutive code units in UTF-16, so counting up yields the 26 letters in
        // alphabetical order.
        for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
            // The braces around letter matter: with parentheses, this line would be parsed as the
            // declaration of a function called name.
            const QString name(QChar{letter});
            // The name keeps the capital while the file name takes the lower-case letter: C gives
            // "Team C" and "letter-c.png".
            list.append(
                {QStringLiteral("Team ") + name, QStringLiteral("letter-") + name.toLower() + QStringLiteral(".png")});
        }
        return list;
    }();
    return teams;
}

const QList<TeamRequest>& ZRSessionTeamConst::arrAnimal()
{
    // Names are plural and file names singular. The singular does not follow from the plural by
    // one rule (Wolves and wolf, Foxes and fox, Moose and moose), so both are spelled out. Keep
    // the pairs together when adding an entry; the list is alphabetical by name.
    static const QList<TeamRequest> teams = {
        {QStringLiteral("Bears"), QStringLiteral("animal-bear.png")},
        {QStringLiteral("Beavers"), QStringLiteral("animal-beaver.png")},
        {QStringLiteral("Bison"), QStringLiteral("animal-bison.png")},
        {QStringLiteral("Camels"), QStringLiteral("animal-camel.png")},
        {QStringLiteral("Cheetahs"), QStringLiteral("animal-cheetah.png")},
        {QStringLiteral("Dolphins"), QStringLiteral("animal-dolphin.png")},
        {QStringLiteral("Eagles"), QStringLiteral("animal-eagle.png")},
        {QStringLiteral("Elephants"), QStringLiteral("animal-elephant.png")},
        {QStringLiteral("Falcons"), QStringLiteral("animal-falcon.png")},
        {QStringLiteral("Foxes"), QStringLiteral("animal-fox.png")},
        {QStringLiteral("Giraffes"), QStringLiteral("animal-giraffe.png")},
        {QStringLiteral("Gorillas"), QStringLiteral("animal-gorilla.png")},
        {QStringLiteral("Hawks"), QStringLiteral("animal-hawk.png")},
        {QStringLiteral("Hippos"), QStringLiteral("animal-hippo.png")},
        {QStringLiteral("Jaguars"), QStringLiteral("animal-jaguar.png")},
        {QStringLiteral("Kangaroos"), QStringLiteral("animal-kangaroo.png")},
        {QStringLiteral("Koalas"), QStringLiteral("animal-koala.png")},
        {QStringLiteral("Leopards"), QStringLiteral("animal-leopard.png")},
        {QStringLiteral("Lions"), QStringLiteral("animal-lion.png")},
        {QStringLiteral("Lynxes"), QStringLiteral("animal-lynx.png")},
        {QStringLiteral("Meerkats"), QStringLiteral("animal-meerkat.png")},
        {QStringLiteral("Moose"), QStringLiteral("animal-moose.png")},
        {QStringLiteral("Narwhals"), QStringLiteral("animal-narwhal.png")},
        {QStringLiteral("Otters"), QStringLiteral("animal-otter.png")},
        {QStringLiteral("Owls"), QStringLiteral("animal-owl.png")},
        {QStringLiteral("Pandas"), QStringLiteral("animal-panda.png")},
        {QStringLiteral("Penguins"), QStringLiteral("animal-penguin.png")},
        {QStringLiteral("Rhinos"), QStringLiteral("animal-rhino.png")},
        {QStringLiteral("Sharks"), QStringLiteral("animal-shark.png")},
        {QStringLiteral("Tigers"), QStringLiteral("animal-tiger.png")},
        {QStringLiteral("Turtles"), QStringLiteral("animal-turtle.png")},
        {QStringLiteral("Walruses"), QStringLiteral("animal-walrus.png")},
        {QStringLiteral("Wolves"), QStringLiteral("animal-wolf.png")},
        {QStringLiteral("Zebras"), QStringLiteral("animal-zebra.png")},
    };
    return teams;
}
