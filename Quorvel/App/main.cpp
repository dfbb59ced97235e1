// Entry point of the application. This is the composition root: the only place
// that picks the real backends.
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    const bool hasDisplay = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    if (!hasDisplay) {
        std::fprintf(stderr, "quorvel: no display found; start it under a virtual display with: xvfb-run -a %s\n", argv[0]);
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QApplication::setQuitOnLastWindowClosed(false);

    QLabel window(QStringLiteral("Quorvel — system companion"));
    window.setWindowTitle(QStringLiteral("Quorvel"));
    window.setMinimumSize(360, 120);
    window.setAlignment(Qt::AlignCenter);
    window.show();
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
    return app.exec();
}
