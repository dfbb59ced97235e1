/*
 * Holds the state of the disk map: the breadcrumb of folders, the sized entries of the last one,
 * and whether that listing is loading, loaded or unreadable. Navigation changes the breadcrumb and
 * the item cap first, then starts a load, since both the listeners of changed() and the walk read
 * them. A load takes a new generation number, empties the entries and passes through scanInto(),
 * whose answer is dropped if the number has moved on. goOn() repeats a walk that was cut short,
 * with a larger cap.
 */
#include "Quorvel/Storage/DiskMapModel.h"

#include "QuorvelKit/Foundation/CancellationError.h"
#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/WhenFinished.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>
#include <limits>

Q_DECLARE_LOGGING_CATEGORY(lcStorageWindows)

namespace quorvel {
namespace {

enum class Outcome { value, superseded, failed };

// Whether a load's answer came, was ended for a newer request, or failed.
template <typename T>
Outcome outcomeOf(QFuture<T> future)
{
    // waitForFinished() rethrows an exception stored in the future, which is how the two kinds of
    // failure are told apart.
    try {
        future.waitForFinished();
    } catch (const CancellationError&) {
        return Outcome::superseded;
    } catch (...) {
        return Outcome::failed;
    }
    // A future cancelled without an exception, or finished without a result, counts as failed.
    // After Outcome::value the callers can therefore take result().
    return future.isCanceled() || future.resultCount() < 1 ? Outcome::failed : Outcome::value;
}

} // namespace

DiskMapModel::DiskMapModel(DiskMapServices services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_itemCap(m_services.itemCap)
{
}

QList<DiskMapShortcut> DiskMapModel::shortcutTable(const DiskMapServices& folders)
{
    // cleanPath() drops a trailing slash, so the joined paths have single separators: a home of
    // "/home/u/" gives "/home/u/.cache" and "/home/u/.local/share/Trash".
    const QString home = QDir::cleanPath(folders.home);
    const QString cache = folders.cacheHome.isEmpty() ? home + QStringLiteral("/.cache") : QDir::cleanPath(folders.cacheHome);
    const QString data = folders.dataHome.isEmpty() ? home + QStringLiteral("/.local/share") : QDir::cleanPath(folders.dataHome);
    // The places that grow out of sight on this system: the caches, the
    // Podman containers, the Flatpak applications' data and the Trash.
    return {
        {QStringLiteral("caches"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "User Caches")), QStringLiteral("archivebox.fill"), cache},
        {QStringLiteral("containers"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Podman Containers")), QStringLiteral("shippingbox.fill"),
         data + QStringLiteral("/containers")},
        {QStringLiteral("flatpak"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Flatpak App Data")), QStringLiteral("square.stack.3d.up.fill"),
         home + QStringLiteral("/.var/app")},
        {QStringLiteral("trash"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Trash")), QStringLiteral("trash.fill"), data + QStringLiteral("/Trash")},
    };
}

QList<DiskMapShortcut> DiskMapModel::systemDataShortcuts() const
{
    QList<DiskMapShortcut> present;
    for (const DiskMapShortcut& shortcut : shortcutTable(m_services)) {
        // The fallback follows symbolic links, so a link to a folder counts as a folder.
        const bool there = m_services.isFolder ? m_services.isFolder(shortcut.path) : QFileInfo(shortcut.path).isDir();
        if (there)
            present.append(shortcut);
    }
    return present;
}

QList<DiskMapNode> DiskMapModel::topTenNodes(const QList<DiskMapNode>& children)
{
    QList<DiskMapNode> sorted = children;
    // The strict comparison and the stable sort keep ties in place: sizes 5, 9, 5 become 9, then
    // the first 5, then the second.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const DiskMapNode& a, const DiskMapNode& b) { return a.sizeBytes > b.sizeBytes; });
    // Without the check, resize() would pad a list of three with seven empty nodes.
    if (sorted.size() > 10)
        sorted.resize(10);
    return sorted;
}

void DiskMapModel::setShowTopTenList(bool on)
{
    // Setting the same value again emits nothing.
    if (on == m_showTopTenList)
        return;
    m_showTopTenList = on;
    qCDebug(lcStorageWindows) << "disk map shows" << (on ? "the top ten" : "the treemap");
    logTopTen();
    emit changed();
}

QString DiskMapModel::progressText() const
{
    const QString name = m_breadcrumb.isEmpty() ? QStringLiteral("disk") : m_breadcrumb.last().node.name;
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scanning %@…"), {name});
}

// Needs a breadcrumb that is not empty; footerText() checks this before it calls here.
QString DiskMapModel::totalText() const
{
    const DiskMapCrumb& last = m_breadcrumb.last();
    if (last.measured)
        return last.node.sizeText();
    // One cut-short entry makes the whole sum a lower bound: entries of 3,000 and 2,000 bytes, the
    // second stopped early, give "≥ " before the text for 5,000 bytes.
    quint64 sum = 0;
    bool lowerBound = false;
    for (const DiskMapNode& child : m_children) {
        sum += child.sizeBytes;
        lowerBound = lowerBound || child.isSizeLowerBound;
    }
    return (lowerBound ? QStringLiteral("≥ ") : QString()) + Format::bytes(sum);
}

QString DiskMapModel::footerText() const
{
    if (m_breadcrumb.isEmpty() || m_listing != DiskMapListing::loaded)
        return {};
    return kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n items · %@ total"), m_children.size(), {totalText()});
}

// The pointer leads into m_breadcrumb or m_children, so it must not be kept across a load or a
// navigation. The crumb comes before the entries, but only while its own size is in force.
const DiskMapNode* DiskMapModel::stoppedNode() const
{
    if (m_breadcrumb.isEmpty() || m_listing != DiskMapListing::loaded)
        return nullptr;
    if (m_breadcrumb.last().measured && m_breadcrumb.last().node.stoppedAfterItems)
        return &m_breadcrumb.last().node;
    // The entries come largest first: the largest one cut short is named.
    for (const DiskMapNode& child : m_children)
        if (child.stoppedAfterItems)
            return &child;
    return nullptr;
}

QString DiskMapModel::stoppedText() const
{
    const DiskMapNode* node = stoppedNode();
    if (!node)
        return {};
    // stoppedNode() returns only nodes whose stoppedAfterItems is set, so it can be dereferenced
    // here.
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@: at least %@, stopped after %@ items"),
                   {node->name, Format::bytes(node->sizeBytes), kit::locale().toString(qulonglong(*node->stoppedAfterItems))});
}

void DiskMapModel::goOn()
{
    if (!stoppedNode() || m_isLoading)
        return;
    // The cap grows tenfold each time, 20,000 to 200,000 to 2,000,000, and stays as it is once
    // another step would overflow.
    m_itemCap = m_itemCap > std::numeric_limits<quint64>::max() / 10 ? m_itemCap : m_itemCap * 10;
    qCDebug(lcStorageWindows) << "disk map goes on: walks stop after" << m_itemCap << "items";
    if (m_breadcrumb.size() == 1 && m_breadcrumb.first().measured) {
        loadRoot(); // the home folder's own size is walked again as well
        return;
    }
    // The folder shown is measured again through its entries.
    if (m_breadcrumb.last().node.stoppedAfterItems)
        m_breadcrumb.last().measured = false;
    loadChildren(m_breadcrumb.last().node);
}

DiskMapNode DiskMapModel::homeNode() const
{
    // The size of 0 is not a reading: the crumbs built from this node are marked unmeasured, so
    // the footer does not show it.
    return DiskMapNode::make(QDir::cleanPath(m_services.home), 0, true, std::nullopt);
}

// Runs two steps under one generation number: the walk that measures the home folder, then the
// listing of its entries. A folder opened during the first step takes a new number, so the second
// never starts. The cap is used as it stands, because goOn() raises it just before calling here.
void DiskMapModel::loadRoot()
{
    const qint64 generation = ++m_loadGeneration;
    m_isLoading = true;
    m_listing = DiskMapListing::loading;
    m_children.clear();
    // The home folder heads the breadcrumb at once, measured when its walk ends.
    m_breadcrumb = {DiskMapCrumb{homeNode(), false}};
    logCrumbs();
    emit changed();
    if (!m_services.rootNode) {
        scanInto(m_breadcrumb.first().node.id, generation);
        return;
    }
    whenFinished(m_services.rootNode(m_itemCap), this, [this, generation](QFuture<DiskMapNode> future) {
        if (generation != m_loadGeneration)
            return;
        const Outcome outcome = outcomeOf(future);
        if (outcome == Outcome::superseded)
            return;
        if (outcome == Outcome::value && !m_breadcrumb.isEmpty()) {
            m_breadcrumb.first() = DiskMapCrumb{future.result(), true};
            qCDebug(lcStorageWindows).noquote() << "disk map measured:" << future.result().sizeBytes << future.result().id;
            emit changed();
        }
        // The listing follows even when the measuring failed; the crumb then stays unmeasured and
        // the footer adds up the entries.
        scanInto(m_breadcrumb.first().node.id, generation);
    });
}

void DiskMapModel::loadChildren(const DiskMapNode& folder)
{
    const qint64 generation = ++m_loadGeneration;
    m_isLoading = true;
    m_listing = DiskMapListing::loading;
    m_children.clear();
    emit changed();
    scanInto(folder.id, generation);
}

void DiskMapModel::scanInto(const QString& folder, qint64 generation)
{
    // Without a scanner the load ends at once as unreadable, so the map does not stay in its
    // loading state.
    if (!m_services.scanChildren) {
        m_isLoading = false;
        m_listing = DiskMapListing::unreadable;
        emit changed();
        return;
    }
    whenFinished(m_services.scanChildren(folder, m_itemCap), this, [this, folder, generation](QFuture<QList<DiskMapNode>> future) {
        // A stale load ends silently; so does one the engine ended for the newer one.
        if (generation != m_loadGeneration)
            return;
        const Outcome outcome = outcomeOf(future);
        if (outcome == Outcome::superseded)
            return;
        // Only the answer of the newest load gets this far, so it alone ends the loading state,
        // whether the folder was listed or not.
        m_isLoading = false;
        if (outcome == Outcome::value) {
            m_children = future.result();
            m_listing = DiskMapListing::loaded;
            qCDebug(lcStorageWindows).noquote() << "disk map listed:" << m_children.size() << "items in" << folder;
            for (const DiskMapNode& child : std::as_const(m_children))
                qCDebug(lcStorageWindows).noquote() << "disk map entry:" << child.sizeBytes << child.name;
            logTopTen();
        } else {
            m_children.clear();
            m_listing = DiskMapListing::unreadable;
            qCDebug(lcStorageWindows).noquote() << "disk map cannot read:" << folder;
        }
        emit changed();
    });
}

void DiskMapModel::drillDown(const DiskMapNode& folder)
{
    if (!folder.isDirectory)
        return;
    // The crumb takes over the size the entry had in its parent's listing, so it counts as
    // measured without another walk. If that size was cut short, the stop shows up through
    // stoppedNode().
    m_breadcrumb.append(DiskMapCrumb{folder, true});
    logCrumbs();
    m_itemCap = m_services.itemCap;
    loadChildren(folder);
}

// Cuts the breadcrumb back to the given crumb: with four crumbs, index 1 keeps the first two and
// lists the second, while index 3 is the folder shown and does nothing. An empty breadcrumb
// refuses every index, as its limit is then -1.
void DiskMapModel::navigate(qsizetype crumbIndex)
{
    // The folder shown is not listed again.
    if (crumbIndex < 0 || crumbIndex >= m_breadcrumb.size() - 1)
        return;
    m_breadcrumb.resize(crumbIndex + 1);
    logCrumbs();
    m_itemCap = m_services.itemCap;
    loadChildren(m_breadcrumb.last().node);
}

void DiskMapModel::openShortcut(const DiskMapShortcut& shortcut)
{
    const DiskMapNode node = DiskMapNode::make(QDir::cleanPath(shortcut.path), 0, true, std::nullopt);
    // The home crumb is kept with the size it has. If its walk is still running, the new load
    // makes that answer stale, so the crumb stays unmeasured, and going back to it shows the sum
    // of its entries.
    const DiskMapCrumb first = m_breadcrumb.isEmpty() ? DiskMapCrumb{homeNode(), false} : m_breadcrumb.first();
    // Whatever the depth, the shortcut opens as the second crumb.
    m_breadcrumb = {first, DiskMapCrumb{node, false}};
    logCrumbs();
    m_itemCap = m_services.itemCap;
    loadChildren(node);
}

void DiskMapModel::open(const DiskMapNode& node)
{
    if (node.isDirectory)
        drillDown(node);
    else
        reveal(node);
}

void DiskMapModel::reveal(const DiskMapNode& node)
{
    qCDebug(lcStorageWindows).noquote() << "revealing:" << node.id;
    if (m_services.reveal)
        m_services.reveal(node.id);
}

// Called both when the toggle changes and when a listing arrives, so the ten are logged whichever
// comes last; the check drops the call that comes too early.
void DiskMapModel::logTopTen() const
{
    if (!m_showTopTenList || m_listing != DiskMapListing::loaded)
        return;
    for (const DiskMapNode& node : topTenNodes(m_children))
        qCDebug(lcStorageWindows).noquote() << "disk map top ten:" << node.sizeBytes << node.name;
}

void DiskMapModel::logCrumbs() const
{
    QStringList names;
    for (const DiskMapCrumb& crumb : m_breadcrumb)
        names.append(crumb.node.name);
    qCDebug(lcStorageWindows).noquote() << "disk map crumbs:" << names.join(QStringLiteral(" > "));
}

} // namespace quorvel
