#pragma once

#include "Quorvel/DiskParts/CleanerTabServices.h"
#include "Quorvel/DiskParts/UninstallerServices.h"

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Platform/AppCatalogueKinds.h"
#include "QuorvelKit/Platform/AssociatedFileEntry.h"
#include "QuorvelKit/Platform/InstalledAppEntry.h"

#include <QFuture>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

// The uninstaller's part of the cleaner tab's state.
struct UninstallerData {
    QList<InstalledAppEntry> installedApps;
    bool isScanningApps = false;
    // How many applications the listing under way has found so far.
    int listedSoFar = 0;
    bool hasScannedApps = false;
    // The last listing could not read the catalogue.
    bool catalogueUnreadable = false;
    QString appSearchQuery;
    AppSortOption sortOption = AppSortOption::sizeDesc;
    bool hideSystemApps = true;
    bool showOnlyUnusedApps = false;
    std::optional<AppArchitecture> selectedArchFilter;
    std::optional<AppSource> selectedSourceFilter;

    // The inspector.
    std::optional<InstalledAppEntry> selectedApp;
    QList<AssociatedFileEntry> appAssociatedFiles;
    bool isScanningAssociatedFiles = false;
    bool isResettingApp = false;
    bool isUninstalling = false;
    bool showsAppInspector = false;
    // Rows a reset or uninstall could not move (path to why): the inspector
    // stays open with them instead of closing.
    QHash<QString, QString> failedRows;

    bool operator==(const UninstallerData&) const = default;
};

// The uninstaller's list, filters and inspector, and its actions: reset,
// uninstall and quit ask first, naming the application and the ticked rows.
// A main-thread QObject owned by the cleaner tab's state; answers that come
// after it is gone are dropped.
class UninstallerState : public QObject {
    Q_OBJECT
public:
    using Ask = std::function<bool(const CleanerQuestion& question)>;
    // The freed bytes of the last uninstall or reset, for the tab's statistics
    // line, and why it failed when its work ended in an error.
    using Feedback = std::function<void(std::optional<quint64> uninstalled, std::optional<quint64> reset,
                                        std::optional<QString> failure)>;

    UninstallerState(UninstallerServices services, Ask ask, Feedback feedback, QString homeFolder,
                     QObject* parent = nullptr);

    const UninstallerData& data() const { return m_data; }
    const UninstallerServices& services() const { return m_services; }
    bool hasEngine() const { return bool(m_services.listInstalledApps); }
    const QString& homeFolder() const { return m_home; }
    Date now() const;

    // The first listing, when the section shows with nothing listed.
    void loadIfNeeded();
    void scanInstalledApps();

    void setSearchQuery(const QString& query);
    void setSortOption(AppSortOption option);
    void setArchFilter(std::optional<AppArchitecture> architecture);
    void setSourceFilter(std::optional<AppSource> source);
    void toggleUnusedOnly();

    // The inspector.
    void selectUninstallerApp(const InstalledAppEntry& application);
    void toggleAssociatedFile(const QString& id);
    void closeInspector();
    quint64 selectedBytes() const;
    int selectedCount() const;
    // The ticked rows other than the application itself.
    QList<AssociatedFileEntry> tickedDataRows() const;
    // Asks, then moves the ticked data rows (never the application).
    void resetSelectedApp();
    // Asks, then quits the application and moves every ticked row.
    void uninstallSelectedApp();
    // Asks the application to quit (a force quit only after a second question).
    void quitSelectedApp();

signals:
    void changed();

private:
    void set(const UninstallerData& value);
    bool askForceQuit(const QString& name);
    std::function<bool()> forceQuitQuestion(const QString& name);
    // Rescans, then closes the inspector, or keeps it open with the rows of
    // `moved` that are still in place.
    void rescanAfter(std::function<void(UninstallerData&)> apply, QList<AssociatedFileEntry> moved);
    QString describeRows(const QList<AssociatedFileEntry>& rows) const;

    UninstallerServices m_services;
    Ask m_ask;
    Feedback m_feedback;
    QString m_home;
    UninstallerData m_data;
    quint64 m_serial = 0;
    quint64 m_listRequest = 0;
    quint64 m_discoveryRequest = 0;
};

} // namespace quorvel
