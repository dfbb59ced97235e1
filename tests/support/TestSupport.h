#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <limits>
#include <optional>

namespace quorvel::test {

inline constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Folder of the checked-in fixture trees (tests/data).
QString dataDir();
QString dataPath(const QString& relative);
QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

// Processes main-thread events until `done` holds or the time runs out; false
// when it never held. The default is generous: a loaded machine can be slow,
// and a wait that ends early is a failure.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 60000);

// Sets an environment variable for the life of the guard, then restores it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    QByteArray m_name;
    std::optional<QByteArray> m_previous;
};

} // namespace quorvel::test
