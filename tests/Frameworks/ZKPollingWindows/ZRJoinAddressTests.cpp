/*
 * Checks how a join address is put together from a server and path parts, and which address the QR
 * code carries. A table covers the escaping of the parts; a separate test switches simulated
 * polling on and off against settings kept in a temporary folder.
 */
#include "ZKPollingWindows/ZRJoinAddress.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKWebService/ZRServerURLs.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct AddressCase {
    const char* name;
    ZRJoinInformation joinInformation;
    const char* address;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of the raw bytes of the struct.
void PrintTo(const AddressCase& addressCase, std::ostream* out)
{
    *out << addressCase.name;
}

class ZRJoinAddressTable : public ::testing::TestWithParam<AddressCase>
{};

TEST_P(ZRJoinAddressTable, KeepsEachPathPartOneSegmentOfTheAddress)
{
    // The second and third values become the path and the first is not used: ABC123, p1, p2 gives
    // /c/p1/p2.
    EXPECT_EQ(ZRJoinAddress::joinAddress(QStringLiteral("https://s.example"), GetParam().joinInformation),
              QString::fromUtf8(GetParam().address));
}

// A raw slash, question mark or hash inside a part would start a new segment, a query or a
// fragment, so they are escaped. Other characters go by their UTF-8 bytes, é as %C3%A9, while -._~
// stay as they are. Empty parts keep their slashes.
INSTANTIATE_TEST_SUITE_P(
    JoinInformation, ZRJoinAddressTable,
    ::testing::Values(AddressCase{"plain",
                                  {QStringLiteral("ABC123"), QStringLiteral("p1"), QStringLiteral("p2")},
                                  "https://s.example/c/p1/p2"},
                      AddressCase{"slash and spaces",
                                  {QStringLiteral("AB/C 1"), QStringLiteral("a/b c"), QStringLiteral("AB/C 1")},
                                  "https://s.example/c/a%2Fb%20c/AB%2FC%201"},
                      AddressCase{"query and fragment",
                                  {QStringLiteral("X"), QStringLiteral("s?x=1"), QStringLiteral("c#top")},
                                  "https://s.example/c/s%3Fx%3D1/c%23top"},
                      AddressCase{"non-Latin",
                                  {QStringLiteral("X"), QString::fromUtf8("é"), QStringLiteral("-._~")},
                                  "https://s.example/c/%C3%A9/-._~"},
                      AddressCase{"empty", {}, "https://s.example/c//"}));

TEST(ZRJoinAddress, QRCodeCarriesThePublicAddressWhileSimulatedPollingIsAllowed)
{
    QTemporaryDir folder;
    ZRSettingsController settings;
    settings.setSettingsFilePath(folder.filePath(QStringLiteral("settings.json")));
    const ZRJoinInformation joinInformation{QStringLiteral("DEMO24"), QStringLiteral("demo"), QStringLiteral("DEMO24")};

    // The flag decides: false builds the address from the session's parts, true ignores them and
    // takes the one from the settings.
    EXPECT_EQ(ZRJoinAddress::qrCodeText(joinInformation, false, settings.systemSettings()),
              ZRServerURLs::shortCutServer() + QStringLiteral("/c/demo/DEMO24"));
    EXPECT_EQ(ZRJoinAddress::qrCodeText(joinInformation, true, settings.systemSettings()),
              ZRSystemSettings::kDefaultSimulatedPollingJoinAddress);

    settings.systemSettings().setSimulatedPollingJoinAddress(QStringLiteral("https://public.example/join"));
    EXPECT_EQ(ZRJoinAddress::qrCodeText(joinInformation, true, settings.systemSettings()),
              QStringLiteral("https://public.example/join"));
}

} // namespace
