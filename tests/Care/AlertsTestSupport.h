#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "tests/support/FakeUserNotifier.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

namespace quorvel::test {

// Settings in a temporary file, a recording notifier and a clock that moves
// only when told: what every alert controller test builds on.
struct AlertsBench {
    QTemporaryDir dir;
    std::unique_ptr<Settings> settings = std::make_unique<Settings>(dir.filePath(QStringLiteral("quorvel.conf")));
    std::shared_ptr<FakeUserNotifier> notifier = std::make_shared<FakeUserNotifier>();
    Date now = Date::fromUnixSeconds(1700000000.75);

    std::function<Date()> clock()
    {
        return [this] { return now; };
    }
    // Runs the answers the notifier posted to the main thread.
    static void deliverAnswers()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
};

} // namespace quorvel::test
