#pragma once

#include "bench/BenchWaits.h"
#include "tests/support/XSession.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QString>
#include <QThread>

#include <cstdio>

// The window manager and the tray host of a benchmark's session on `display`,
// its home `home`: true once the tray's panel is viewable (or after 30 s, as
// some trayer versions name their panel otherwise); false, said on stderr,
// when the tray host never started.
inline bool startTrayDesktop(quorvel::test::SessionProcess& windowManager, quorvel::test::SessionProcess& tray,
                             const QProcessEnvironment& env, const QString& home, const QString& display)
{
    const QString ready = QDir(home).filePath(QStringLiteral("window-manager-ready"));
    quorvel::test::startWindowManager(windowManager, env, ready);
    if (!waitFor([&] { return quorvel::test::windowManagerIsReady(ready); }, 60000)
        || !tray.start(QStringLiteral("trayer"), quorvel::test::trayerArguments(), env)) {
        std::fprintf(stderr, "the tray host did not start\n");
        return false;
    }
    // The tray host is up once its panel is viewable; an icon can then be embedded at once.
    if (!waitFor([&] {
            return quorvel::test::viewableWindow(display, QStringLiteral("panel"), [](QSize) { return true; }).has_value();
        }, 30000))
        QThread::msleep(1000);
    return true;
}
