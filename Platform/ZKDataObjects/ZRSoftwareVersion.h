#pragma once

// The running product's version as major.minor, as the add-in channel reports it.
double softwareVersion();
