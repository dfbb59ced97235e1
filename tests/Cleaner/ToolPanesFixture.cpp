/*
 * Stands in for the startup section's engine: a call to one of the services is recorded in
 * StartupFake, and those with an answer return a future that the test completes later. The
 * services keep a pointer to the fake, so it must outlive them.
 */
#include "tests/Cleaner/ToolPanesFixture.h"

namespace quorvel::test {

std::shared_ptr<const StartupPaneServices> StartupFake::services()
{
    auto s = std::make_shared<StartupPaneServices>();
    s->scanItems = [this] { return pendingIn(scans); };
    s->setEnabled = [this](bool enabled, const StartupLaunchItem& item) {
        auto promise = std::make_shared<QPromise<bool>>();
        // Started at once, so the future counts as running until the test answers. The list keeps
        // the promise alive, since destroying an unfinished QPromise cancels its future.
        promise->start();
        switches.append({item.label, enabled, promise});
        return promise->future();
    };
    s->removeUserAgent = [this](const StartupLaunchItem& item) {
        auto promise = std::make_shared<QPromise<bool>>();
        promise->start();
        removals.append({item.label, promise});
        return promise->future();
    };
    s->reveal = [this](const QString& path) { revealed.append(path); };
    return s;
}

StartupLaunchItem startupItem(const char* label, StartupItemScope scope, bool enabled, bool desktopPart)
{
    StartupLaunchItem item;
    const QString name = QString::fromLatin1(label);
    item.entryPath = scope == StartupItemScope::userAgent ? QStringLiteral("/home/user/.config/autostart/") + name + QStringLiteral(".desktop")
                                                          : QStringLiteral("/etc/xdg/autostart/") + name + QStringLiteral(".desktop");
    item.id = item.entryPath;
    item.label = name;
    item.scope = scope;
    item.ownerName = name.left(1).toUpper() + name.mid(1);
    item.isEnabled = enabled;
    item.isDesktopProtected = desktopPart;
    return item;
}

} // namespace quorvel::test
