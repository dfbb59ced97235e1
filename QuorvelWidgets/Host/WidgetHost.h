#pragma once

#include "QuorvelWidgets/Host/WidgetPlacement.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

namespace quorvel {

class ColorSchemeSource;
class DesktopWidgetWindows;
class LoginItemService;
class WidgetCatalog;
class WidgetGallery;
class WidgetPlacementStore;
class WidgetReloadWatcher;
class WidgetTimelineScheduler;
class WidgetWindow;
class WidgetWorker;

// The desktop widget host: shows the widgets the user placed, one window
// each, keeps their placements, and starts the program at login while at
// least one widget is placed. Reloads from the watcher go to the scheduler,
// whose entries go to the windows. With nothing placed it opens the gallery;
// it quits when the gallery closes with nothing placed, or when the last
// widget is removed while the gallery is closed.
//
// Main thread only. Everything it is given outlives it.
class WidgetHost : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        const WidgetCatalog* catalog = nullptr;
        WidgetTimelineScheduler* scheduler = nullptr;
        WidgetWorker* worker = nullptr;
        WidgetPlacementStore* placements = nullptr;
        WidgetReloadWatcher* reloads = nullptr;
        LoginItemService* autostart = nullptr;
        // The desktop's light or dark scheme the gallery and edit forms follow.
        ColorSchemeSource* colorScheme = nullptr;
        DesktopWidgetWindows* desktop = nullptr; // may be null
        // Ends the program.
        std::function<void()> quit;
    };

    explicit WidgetHost(Dependencies dependencies, QObject* parent = nullptr);
    ~WidgetHost() override;

    // Loads the placements and shows them (or the gallery when there are none).
    void start();

    // Places a new widget of that kind and size on the first free spot of
    // the primary screen; its id, or none for a kind or size it cannot show.
    std::optional<QUuid> add(const QString& kind, WidgetFamily family);
    void remove(const QUuid& id);
    void resize(const QUuid& id, WidgetFamily family);
    void setIntent(const QUuid& id, const WidgetIntentValues& intent);
    void move(const QUuid& id, QPoint topLeft, const QString& screen);
    // Opens the edit form of the widget; its values apply when accepted.
    void edit(const QUuid& id);
    void showGallery();

    QList<WidgetPlacement> placements() const { return m_placements; }
    WidgetWindow* window(const QUuid& id) const { return m_windows.value(id); }
    // The open gallery; none when it is closed.
    WidgetGallery* gallery() const;

private:
    WidgetPlacement* placement(const QUuid& id);
    void show(const WidgetPlacement& placement);
    // The frames of the shown widgets but that one.
    QList<QRect> framesExcept(const QUuid& id) const;
    void persist();
    void updateAutostart();
    bool anyShown() const { return !m_windows.isEmpty(); }

    Dependencies m_deps;
    // Every placement of the file, also those of kinds this program cannot
    // show (kept for a program that can).
    QList<WidgetPlacement> m_placements;
    QHash<QUuid, WidgetWindow*> m_windows; // owned
    // The gallery deletes itself some time after it closed.
    QPointer<WidgetGallery> m_gallery;
    bool m_galleryOpen = false;
};

} // namespace quorvel
