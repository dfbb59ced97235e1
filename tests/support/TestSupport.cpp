#include "tests/support/TestSupport.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <stdexcept>

namespace quorvel::test {

QString dataDir()
{
    return QStringLiteral(QUORVEL_TEST_DATA_DIR);
}

QString dataPath(const QString& relative)
{
    return dataDir() + QLatin1Char('/') + relative;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // Between checks the thread sleeps in its event loop: an event (a reply,
    // a signal, a process's output) wakes it at once, and the short timer
    // wakes it for what changes without one (a file, another thread's
    // state). A wait that spun instead took a good part of a core from the
    // programs it waits for, which on two busy cores made them miss their
    // own deadlines.
    QTimer tick;
    const bool hasEventLoop = QAbstractEventDispatcher::instance() != nullptr;
    if (hasEventLoop)
        tick.start(2);
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        if (hasEventLoop) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        } else {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::usleep(200);
        }
    }
    return true;
}

ScopedEnv::ScopedEnv(const char* name, const QByteArray& value) : m_name(name)
{
    if (qEnvironmentVariableIsSet(name))
        m_previous = qgetenv(name);
    qputenv(name, value);
}

ScopedEnv::~ScopedEnv()
{
    if (m_previous)
        qputenv(m_name.constData(), *m_previous);
    else
        qunsetenv(m_name.constData());
}

} // namespace quorvel::test
