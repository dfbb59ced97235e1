#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

namespace quorvel::test {

// GIO reads its schemas once per process: `xml` is compiled into a folder of
// its own and made the only schemas it sees, with the settings kept in memory
// (never the user's). `firstLook` is the first read, which makes GIO load
// them; it says whether they are there. Called again, it answers what the
// first call found. False when the schema compiler is not installed.
inline bool useOnlyTheseGSettingsSchemas(const char* xml, const std::function<bool()>& firstLook)
{
    static QTemporaryDir folder;
    static const bool ready = [&] {
        const QString compiler = QStandardPaths::findExecutable(QStringLiteral("glib-compile-schemas"));
        if (compiler.isEmpty() || !folder.isValid())
            return false;
        QFile file(folder.filePath(QStringLiteral("quorvel-test.gschema.xml")));
        if (!file.open(QIODevice::WriteOnly) || file.write(xml) < 0)
            return false;
        file.close();
        if (QProcess::execute(compiler, {folder.path()}) != 0)
            return false;
        QDir().mkpath(folder.filePath(QStringLiteral("no-data")));
        const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
        qputenv("GSETTINGS_BACKEND", "memory");
        qputenv("GSETTINGS_SCHEMA_DIR", QFile::encodeName(folder.path()));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(folder.filePath(QStringLiteral("no-data"))));
        // The first look reads the schemas; the variable goes back at once.
        const bool found = firstLook();
        qputenv("XDG_DATA_DIRS", dataDirs);
        return found;
    }();
    return ready;
}

} // namespace quorvel::test
