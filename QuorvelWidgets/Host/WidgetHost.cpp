/*
 * Ties the stored placements to live windows. m_placements is the list that gets saved, while
 * m_windows holds just the placements that could be shown, so the two may differ in length. Calls
 * that change a widget look its placement up by id, update the window or the scheduler as needed,
 * and then persist the whole list. Timeline entries take the other way, from the scheduler's
 * signal into the window with the same id. Whether the program starts at login, opens the gallery
 * or quits depends on m_windows, not on the placements.
 */
#include "QuorvelWidgets/Host/WidgetHost.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/LoginItemService.h"
#include "QuorvelWidgets/Host/WidgetCatalog.h"
#include "QuorvelWidgets/Host/WidgetEditDialog.h"
#include "QuorvelWidgets/Host/WidgetFreeSpot.h"
#include "QuorvelWidgets/Host/WidgetGallery.h"
#include "QuorvelWidgets/Host/WidgetPlacementStore.h"
#include "QuorvelWidgets/Host/WidgetReloadWatcher.h"
#include "QuorvelWidgets/Host/WidgetSnap.h"
#include "QuorvelWidgets/Host/WidgetTimelineScheduler.h"
#include "QuorvelWidgets/Host/WidgetWindow.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>

Q_LOGGING_CATEGORY(lcWidgetHost, "quorvel.widgets.host")

namespace quorvel {

WidgetHost::WidgetHost(Dependencies dependencies, QObject* parent) : QObject(parent), m_deps(std::move(dependencies))
{
    // The signal carries just the id and the entry is fetched here; an id without a window is
    // ignored.
    connect(m_deps.scheduler, &WidgetTimelineScheduler::entryChanged, this, [this](const QUuid& id) {
        if (WidgetWindow* w = m_windows.value(id))
            w->setEntry(m_deps.scheduler->entry(id));
    });
    // Reload requests go straight to the scheduler; the host hears of their effect through
    // entryChanged.
    connect(m_deps.reloads, &WidgetReloadWatcher::reloadRequested, m_deps.scheduler,
            &WidgetTimelineScheduler::reloadTimelines);
    connect(m_deps.reloads, &WidgetReloadWatcher::reloadAllRequested, m_deps.scheduler,
            &WidgetTimelineScheduler::reloadAllTimelines);
}

WidgetHost::~WidgetHost()
{
    // The host owns its windows and gallery through plain pointers without a QObject parent, so it
    // deletes them here, each window after its timeline has left the scheduler.
    for (auto it = m_windows.cbegin(); it != m_windows.cend(); ++it) {
        m_deps.scheduler->remove(it.key());
        delete it.value();
    }
    delete m_gallery.data();
}

void WidgetHost::start()
{
    m_placements = m_deps.placements->load();
    // A damaged file was set aside: what could be read of it starts the new one.
    if (m_deps.placements->setAside())
        persist();
    for (const WidgetPlacement& placement : m_placements)
        show(placement);
    // Runs after the loop because it counts windows. If the file holds two placements and neither
    // can be shown, the login item is dropped and the gallery opens, yet both placements stay in
    // the list.
    updateAutostart();
    if (!anyShown())
        showGallery();
}

void WidgetHost::show(const WidgetPlacement& placement)
{
    const WidgetSupport* widget = m_deps.catalog->find(placement.kind);
    // Also refuses an id that already has a window, so of two placements with the same id the
    // first one is shown.
    if (!widget || !widget->descriptor.supports(placement.family) || m_windows.contains(placement.instanceID)) {
        qCInfo(lcWidgetHost) << "not showing widget" << placement.kind << "here; its placement is kept";
        return;
    }
    auto* window = new WidgetWindow(placement.instanceID, *widget, placement.family, m_deps.desktop);
    // Registered before the scheduler learns of the id, so an entryChanged emitted during add()
    // already finds the window.
    m_windows.insert(placement.instanceID, window);
    connect(window, &WidgetWindow::moved, this, &WidgetHost::move);
    connect(window, &WidgetWindow::editRequested, this, &WidgetHost::edit);
    connect(window, &WidgetWindow::resizeRequested, this, &WidgetHost::resize);
    connect(window, &WidgetWindow::removeRequested, this, &WidgetHost::remove);
    connect(window, &WidgetWindow::addRequested, this, &WidgetHost::showGallery);
    m_deps.scheduler->add(placement.instanceID, placement.kind, widget->descriptor.intent.resolved(placement.intent));
    window->setEntry(m_deps.scheduler->entry(placement.instanceID));

    // On its screen when that screen is still there, else on the primary
    // one; kept inside the screen either way.
    QScreen* screen = nullptr;
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == placement.screen)
            screen = s;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Without any screen there is nothing to snap to, and the stored position is used as it is.
    const QPoint at = screen ? snappedWidgetPosition(placement.position, window->size(), screen->availableGeometry())
                             : placement.position;
    window->place(at);
}

std::optional<QUuid> WidgetHost::add(const QString& kind, WidgetFamily family)
{
    const WidgetSupport* widget = m_deps.catalog->find(kind);
    if (!widget || !widget->descriptor.supports(family))
        return std::nullopt;
    WidgetPlacement placement;
    placement.instanceID = QUuid::createUuid();
    placement.kind = kind;
    placement.family = family;
    placement.intent = widget->descriptor.intent.resolved({});
    // The first free spot of the primary screen: down its left edge, one
    // below the other, then the next column.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The fixed area stands in when there is no primary screen, so a position can still be worked
    // out.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    placement.screen = screen ? screen->name() : QString();
    const QSize size = widgetSize(family);
    // A full screen leaves no free spot: the widget goes to its corner.
    placement.position = freeWidgetPosition(size, framesExcept({}), area)
                             .value_or(snappedWidgetPosition(area.topLeft(), size, area));
    // In the list before its window exists, so a moved signal from that window finds the
    // placement.
    m_placements.append(placement);
    show(placement);
    persist();
    updateAutostart();
    return placement.instanceID;
}

void WidgetHost::remove(const QUuid& id)
{
    m_placements.removeIf([&](const WidgetPlacement& p) { return p.instanceID == id; });
    m_deps.scheduler->remove(id);
    // Taken out of the hash first, so the checks below no longer count it. The request may come
    // from the window's own signal, hence deleteLater: deleting it here would destroy the sender
    // while it is still emitting.
    if (WidgetWindow* window = m_windows.take(id)) {
        window->hide();
        window->deleteLater();
    }
    persist();
    updateAutostart();
    // Nothing left on the desktop and no gallery to place one: nothing to run for.
    if (!anyShown() && !m_galleryOpen && m_deps.quit)
        m_deps.quit();
}

void WidgetHost::resize(const QUuid& id, WidgetFamily family)
{
    WidgetPlacement* p = placement(id);
    WidgetWindow* window = m_windows.value(id);
    const WidgetSupport* widget = p ? m_deps.catalog->find(p->kind) : nullptr;
    if (!p || !window || !widget || !widget->descriptor.supports(family) || p->family == family)
        return;
    p->family = family;
    // Must precede the search below, which works with the window's new size.
    window->setFamily(family);
    // A bigger size may reach past the screen's edge or over a neighbour:
    // the widget then moves to the next free spot.
    if (const QScreen* s = window->screen()) {
        const QRect area = s->availableGeometry();
        // The snapped position is tried first and kept if it is free, or if no spot is. Say it is
        // (24, 24) on a 1280 × 800 area at the origin, the new size is 160 × 340, and a 160 × 160
        // neighbour sits at (24, 200): the two overlap, so the widget goes below the neighbour, to
        // 200 + 160 + 16 = 376.
        const QPoint kept = snappedWidgetPosition(window->pos(), window->size(), area);
        const QPoint at = freeWidgetPosition(window->size(), framesExcept(id), area, kept).value_or(kept);
        window->move(at);
        p->position = at;
    }
    persist();
}

void WidgetHost::setIntent(const QUuid& id, const WidgetIntentValues& intent)
{
    WidgetPlacement* p = placement(id);
    const WidgetSupport* widget = p ? m_deps.catalog->find(p->kind) : nullptr;
    if (!widget)
        return;
    // Compared after resolving, so values that come to the same configuration cause neither a
    // scheduler call nor a save.
    const WidgetIntentValues resolved = widget->descriptor.intent.resolved(intent);
    if (resolved == p->intent)
        return;
    p->intent = resolved;
    m_deps.scheduler->setIntent(id, resolved);
    persist();
}

void WidgetHost::move(const QUuid& id, QPoint topLeft, const QString& screen)
{
    WidgetPlacement* p = placement(id);
    // A report that changes neither position nor screen writes no file.
    if (!p || (p->position == topLeft && p->screen == screen))
        return;
    p->position = topLeft;
    p->screen = screen;
    persist();
}

void WidgetHost::edit(const QUuid& id)
{
    WidgetPlacement* p = placement(id);
    const WidgetSupport* widget = p ? m_deps.catalog->find(p->kind) : nullptr;
    if (!widget)
        return;
    auto* dialog = new WidgetEditDialog(widget->descriptor.displayName, widget->descriptor.intent, p->intent,
                                        *m_deps.colorScheme);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Captures the id and not the placement pointer, since the list can change while the form is
    // open. If the widget was removed meanwhile, setIntent finds no placement and does nothing.
    // The dialog is still readable here because deletion on close is deferred to the event loop.
    connect(dialog, &QDialog::accepted, this, [this, id, dialog] { setIntent(id, dialog->values()); });
    dialog->open();
}

void WidgetHost::showGallery()
{
    // The flag is needed besides the pointer: between closing and its deferred deletion the
    // gallery still exists, but must not be raised again.
    if (m_galleryOpen && m_gallery) {
        m_gallery->raise();
        m_gallery->activateWindow();
        return;
    }
    delete m_gallery.data(); // a closed one not deleted yet
    m_gallery = new WidgetGallery(*m_deps.catalog, *m_deps.worker, *m_deps.colorScheme);
    m_gallery->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_gallery, &WidgetGallery::addRequested, this,
            [this](const QString& kind, WidgetFamily family) { add(kind, family); });
    m_galleryOpen = true;
    // Closing the gallery ends the program when no widget is on show, the counterpart of the check
    // in remove().
    connect(m_gallery, &QDialog::finished, this, [this] {
        m_galleryOpen = false; // deleted later, or with the host
        if (!anyShown() && m_deps.quit)
            m_deps.quit();
    });
    m_gallery->show();
}

WidgetGallery* WidgetHost::gallery() const
{
    return m_galleryOpen ? m_gallery.data() : nullptr;
}

// The pointer leads into m_placements, so use it at once: appending or removing a placement
// invalidates it.
WidgetPlacement* WidgetHost::placement(const QUuid& id)
{
    for (WidgetPlacement& p : m_placements)
        if (p.instanceID == id)
            return &p;
    return nullptr;
}

// Built from the windows, so placements that are not shown take up no room.
QList<QRect> WidgetHost::framesExcept(const QUuid& id) const
{
    QList<QRect> frames;
    for (auto it = m_windows.cbegin(); it != m_windows.cend(); ++it)
        if (it.key() != id)
            frames.append(it.value()->frameGeometry());
    return frames;
}

void WidgetHost::persist()
{
    // A failed save is only logged; the list in memory stays as it is, and the next change writes
    // all of it again.
    if (!m_deps.placements->save(m_placements))
        qCWarning(lcWidgetHost) << "could not save the widget placements to" << m_deps.placements->filePath();
}

void WidgetHost::updateAutostart()
{
    if (!m_deps.autostart)
        return;
    // Compared with the current status first, so the login item is touched only when it has to
    // change.
    const bool wanted = anyShown();
    const bool registered = m_deps.autostart->status() == LoginItemService::Status::enabled;
    if (wanted && !registered)
        m_deps.autostart->registerItem();
    else if (!wanted && registered)
        m_deps.autostart->unregisterItem();
}

} // namespace quorvel
