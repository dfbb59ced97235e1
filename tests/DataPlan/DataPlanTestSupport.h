#pragma once

#include "../support/RecordingWidgetReloads.h"

#include "QuorvelKit/Platform/Settings.h"

#include <QTemporaryDir>

#include <memory>

namespace quorvel::test {

// A settings file of its own in a temporary folder.
struct TempSettings {
    QTemporaryDir dir;
    std::unique_ptr<Settings> settings = std::make_unique<Settings>(dir.path() + QStringLiteral("/settings.ini"));

    // The same file as the next launch of the program would open it.
    void reopen()
    {
        settings->synchronize();
        settings = std::make_unique<Settings>(dir.path() + QStringLiteral("/settings.ini"));
    }
};

} // namespace quorvel::test
