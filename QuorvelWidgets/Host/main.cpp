// Entry point of the widget program: the small host that shows the desktop widgets.
#include "QuorvelKit/Telemetry/TelemetryEngine.h"
#include "QuorvelWidgets/Views/ScreenDisplaySource.h"

#include <QApplication>
#include <QLabel>

#include <cstdio>

int main(int argc, char* argv[])
{
    using namespace quorvel;

    const bool hasDisplay = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    if (!hasDisplay) {
        std::fprintf(stderr, "quorvel-widgets: no display found; start it under a virtual display with: xvfb-run -a %s\n", argv[0]);
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuorvelWidgets"));
    QApplication::setOrganizationName(QStringLiteral("Quorvel"));

    // The screen facts must be there before anything gathers the system information.
    ScreenDisplaySource::install();
    // The widget program samples for display only: no writer, no recording.
    TelemetryEngine::installShared(TelemetryEngine::makeLive(nullptr, nullptr));

    QLabel window(QStringLiteral("Quorvel Widgets"));
    window.setWindowTitle(QStringLiteral("Quorvel Widgets"));
    window.setMinimumSize(320, 120);
    window.setAlignment(Qt::AlignCenter);
    window.show();
    return app.exec();
}
