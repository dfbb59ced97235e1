#pragma once

// The program in a tray for the end-to-end runs of the network screens: its
// settings point the speed test at a loopback service (when one is given)
// and its echoes at this machine; the network screen is reached from the tray
// icon by clicks.
#include "tests/support/ScreenText.h"
#include "tests/support/TraySession.h"

#include "QuorvelKit/Care/NetworkSpeedTester.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QUrl>

#include <optional>
#include <string>

namespace quorvel::test {

class NetworkSession : public TraySession {
public:
    explicit NetworkSession(const QUrl& service = {})
    {
        if (service.isEmpty())
            return;
        Settings settings(home() + QStringLiteral("/config/quorvel/quorvel.conf"));
        settings.setValue(QString::fromLatin1(NetworkSpeedTester::serviceURLKey), service.toString());
        settings.setValue(QString::fromLatin1(NetworkSpeedTester::pingHostKey), QStringLiteral("127.0.0.1"));
    }

    // Opens the popover and, from the overview, the network screen: the
    // cards' left column is tried from the bottom up, going back after any
    // other screen (only the lower half: the insights at the top act on
    // programs). Returns the popover.
    std::optional<XWindow> openNetworkScreen(std::string& why)
    {
        std::optional<XWindow> popover = openPopover();
        if (!popover)
            return (why = "the popover did not open"), std::nullopt;
        const QString shot = screenshotPath(QStringLiteral("speed-test-overview.png"));
        if (!waitUntil([&] { return capture(popover->id, shot); }, actionDeadlineMs))
            return (why = "the popover never drew"), std::nullopt;
        const QString anyDetail = QStringLiteral("detail opened:");
        const QString network = QStringLiteral("detail opened: \"network\"");
        const QPoint middle = popover->frame.center();
        scroll(middle, 5, 15);
        for (int y = popover->frame.bottom() - 20; y > middle.y(); y -= 24) {
            if (!reopen())
                return (why = "the popover did not open again: " + log().toStdString()), std::nullopt;
            const qsizetype before = logCount(anyDetail);
            // The program says when it has handled the click: a card it
            // reached has opened its screen by then.
            clickAndRead(display(), QPoint(popover->frame.left() + 120, y), QStringLiteral("popover"),
                         [this]() -> const QString& { return log(); }, actionDeadlineMs);
            if (logCount(network) > 0)
                return popover;
            if (logCount(anyDetail) > before) {
                if (!escapeUntil(popover->id, QStringLiteral("back to the overview"), actionDeadlineMs))
                    return (why = "Escape did not lead back to the overview: " + log().toStdString()), std::nullopt;
                scroll(middle, 5, 15);
            }
        }
        return (why = "no click in the cards' column opened the network screen: " + log().toStdString()), std::nullopt;
    }
};

inline std::optional<QString> missingTools()
{
    return missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                        QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("xprop"),
                        QStringLiteral("import"), QStringLiteral("identify")});
}

} // namespace quorvel::test
