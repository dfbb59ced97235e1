// Asks for the device identifier from a separate process, as the widget
// program does beside the application. Usage: helper <settings file> <start file>.
// Waits until the start file exists, so several helpers ask at the same moment.
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Stores/LocalDeviceIdentity.h"

#include <QCoreApplication>
#include <QFile>

#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    quorvel::Settings settings(QString::fromLocal8Bit(argv[1]));
    const QString start = QString::fromLocal8Bit(argv[2]);
    for (int i = 0; i < 10000 && !QFile::exists(start); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::printf("%s\n", quorvel::LocalDeviceIdentity::deviceID(settings).toUtf8().constData());
    return 0;
}
