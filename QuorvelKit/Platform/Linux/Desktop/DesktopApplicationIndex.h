#pragma once

#include "QuorvelKit/Platform/ApplicationIndex.h"
#include "QuorvelKit/Platform/DesktopApplication.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace quorvel {

// The installed desktop applications, looked up by desktop-file id, program,
// window class or install folder. Immutable once loaded; share it freely.
class DesktopApplicationIndex final : public ApplicationIndex {
public:
    DesktopApplicationIndex() = default;

    // Reads applications/*.desktop (subfolders included) below each data
    // folder; an id found in an earlier folder hides later ones, as the XDG
    // rules say. Programs named without a path are searched in `searchPath`.
    static DesktopApplicationIndex load(const QStringList& dataFolders, const QStringList& searchPath,
                                        const QLocale& locale);
    // $XDG_DATA_HOME, then $XDG_DATA_DIRS (with their documented defaults).
    static QStringList standardDataFolders();
    // The index of this machine, loaded on first use and again when older
    // than five minutes. Thread-safe.
    static std::shared_ptr<const DesktopApplicationIndex> shared();

    // One entry's fields; absent unless it is a visible or hidden Application
    // entry that was not deleted (Hidden=true).
    static std::optional<DesktopApplication> parseEntry(QByteArrayView content, const QString& id,
                                                        const QStringList& searchPath, const QLocale& locale);

    const QList<DesktopApplication>& applications() const override { return m_applications; }
    const DesktopApplication* byId(const QString& id) const override;
    const DesktopApplication* byExecutable(const QString& path) const override;
    // StartupWMClass first, then the id (whole or its last dotted part), then
    // the program's file name; all ignoring case.
    const DesktopApplication* byWindowClass(const QString& windowClass) const override;
    const DesktopApplication* byInstallFolder(const QString& folder) const override;

private:
    void add(DesktopApplication application);

    QList<DesktopApplication> m_applications;
    QHash<QString, qsizetype> m_byId;
    QHash<QString, qsizetype> m_byExecutable;
    QHash<QString, qsizetype> m_byWindowClass; // lower-case StartupWMClass
    QHash<QString, qsizetype> m_byLooseName;   // lower-case id, last id part, program name
    QHash<QString, qsizetype> m_byInstallFolder;
};

} // namespace quorvel
