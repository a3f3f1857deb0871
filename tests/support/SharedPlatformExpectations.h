/*
 * Compares two sets of platform services by identity: the service pointers must be equal and not
 * null, the update folder must have the same value, and the functions need only be set.
 */
#pragma once

#include "ZKServices/ZRSharedPlatformServices.h"

#include <gtest/gtest.h>

#include <vector>

// A program's platform holds the very instances the shared builder hands out, and its shared
// functions are set.
inline void expectSharedInstances(const ZRSharedPlatformServices& program, const ZRSharedPlatformServices& shared)
{
    // The services have different types, so their addresses are compared as plain pointers; both
    // lists are built in the same order, which lets them be compared position by position.
    const auto instances = [](const ZRSharedPlatformServices& services) {
        return std::vector<const void*>{services.logger,
                                        services.center,
                                        services.settings,
                                        services.fileSystem,
                                        services.chartGenerator,
                                        services.analyticsReporter,
                                        services.crashReporter,
                                        services.remotePollController,
                                        services.simulatedPolling,
                                        services.accountInfo,
                                        services.gateway,
                                        services.accountServer,
                                        services.clock};
    };
    EXPECT_EQ(instances(program), instances(shared));
    // Needed besides the comparison above, since two null pointers would count as equal.
    for (const void* instance : instances(program))
        EXPECT_NE(instance, nullptr);
    EXPECT_EQ(program.softwareUpdateFolder, shared.softwareUpdateFolder);
    EXPECT_TRUE(program.setCurrentRegion && program.sessionRunning && program.openURL && program.handleLostConnection
                && program.quit);
}
