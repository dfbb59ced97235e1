/*
 * Lists network addresses grouped by interface and lets a click copy one. refresh() runs the
 * blocking reader on a worker thread; its result replaces m_entries, and rebuild() then makes all
 * the section widgets anew from that list. copyAddress() changes no entries: it records what was
 * copied and when, and rebuilds once at once and once more after the mark has run out. The rows
 * hold no state of their own, so whatever has to survive a rebuild belongs in the members.
 */
#include "Quorvel/Network/NetworkInterfacesSheet.h"

#include "QuorvelWidgets/Views/CardButton.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/StorageParts.h"
#include "QuorvelWidgets/Views/CardScrollArea.h"

#include "QuorvelKit/Foundation/EnumTraits.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/WhenFinished.h"

#include "QuorvelWidgets/Views/LayoutClearing.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"

#include <QHBoxLayout>
#include <QHash>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace quorvel {
namespace {

// The fixed size policy keeps the pill as small as its text and margins; the layouts around it
// would stretch it otherwise.
QWidget* pill(const QString& text, StorageHue hue, double size, QFont::Weight weight, int h, int v)
{
    auto* plate = new StoragePlate(StoragePlateLook{hue, 0.15, std::nullopt, 0, -1});
    auto* row = new QHBoxLayout(plate);
    row->setContentsMargins(h, v, h, v);
    row->addWidget(new StorageText(text, QuorvelFont::system(size, weight), hue));
    plate->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return plate;
}

// Keeps the size and weight of the base font. The style hint lets Qt choose another fixed-width
// font where no family of that name exists.
QFont monospaced(const QFont& base)
{
    QFont font = base;
    font.setFamilies({QStringLiteral("monospace")});
    font.setStyleHint(QFont::Monospace);
    return font;
}

} // namespace

NetworkInterfacesSheet::NetworkInterfacesSheet(Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_d(std::move(dependencies))
{
    // The clock is called without a check in copyAddress() and copiedID(), so it must be set. The
    // other callbacks may stay empty and are tested where they are used.
    if (!m_d.clock)
        m_d.clock = &Date::now;
    setObjectName(QStringLiteral("networkInterfacesSheet"));
    setFixedSize(420, 560);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);
    auto* bar = new QHBoxLayout;
    auto* done = new CardButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Done")), CardButton::Kind::accent);
    done->setObjectName(QStringLiteral("done"));
    connect(done, &QPushButton::clicked, this, [this] {
        if (m_d.done)
            m_d.done();
    });
    bar->addWidget(done);
    bar->addStretch(1);
    bar->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Network Interfaces")),
                                   CardStyle::body(QFont::Bold), StorageHue::primary));
    bar->addStretch(1);
    auto* refreshButton = new QToolButton;
    refreshButton->setObjectName(QStringLiteral("refresh"));
    refreshButton->setText(QStringLiteral("↻"));
    connect(refreshButton, &QToolButton::clicked, this, &NetworkInterfacesSheet::refresh);
    bar->addWidget(refreshButton);
    column->addLayout(bar);

    auto* scroll = new CardScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The sheet's own canvas shows through.
    scroll->viewport()->setAutoFillBackground(false);
    auto* body = new QWidget;
    body->setAutoFillBackground(false);
    m_sections = new QVBoxLayout(body);
    m_sections->setContentsMargins(0, 0, 0, 0);
    m_sections->setSpacing(14);
    scroll->setWidget(body);
    // The second selector reaches the body widget, which sits inside the scroll area's viewport.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    column->addWidget(scroll, 1);
    // Starts the first read only. The sections stay empty until its result arrives.
    refresh();
}

// The hash maps a name to its position in the result, so entries of one interface need not be
// neighbours: the names a, b, a give group a with two entries, then group b with one.
QList<NetworkInterfacesSheet::Group> NetworkInterfacesSheet::groups(const QList<NetworkInterfaceEntry>& entries)
{
    QList<Group> out;
    QHash<QString, qsizetype> index;
    for (const NetworkInterfaceEntry& entry : entries) {
        const auto found = index.constFind(entry.name);
        if (found != index.constEnd()) {
            out[*found].entries.append(entry);
            continue;
        }
        // The size before the append is the position the new group is about to take. A position
        // stays valid when the list grows, where a pointer might not.
        index.insert(entry.name, out.size());
        out.append(Group{entry.name, {entry}});
    }
    return out;
}

void NetworkInterfacesSheet::refresh()
{
    if (!m_d.read)
        return;
    // Each call takes a new number. If requests 1 and 2 are both under way, the result of 1 is
    // dropped whether it arrives first or last, because m_requests is already 2.
    const quint64 request = ++m_requests;
    whenFinished(QtConcurrent::run(m_d.read), this, [this, request](const QFuture<QList<NetworkInterfaceEntry>>& done) {
        // Only the newest read is shown.
        if (request != m_requests || done.resultCount() == 0)
            return;
        // Counted for an empty list too, so hasRead() tells "nothing found" from "not read yet". A
        // read that ended without a result returns above and leaves the old entries on show.
        ++m_reads;
        m_entries = done.result();
        rebuild();
        emit entriesChanged();
    });
}

void NetworkInterfacesSheet::copyAddress(const NetworkInterfaceEntry& entry)
{
    if (m_d.copyText)
        m_d.copyText(entry.address);
    // The mark is set even when there is no copyText callback. Both fields must be written before
    // rebuild(), which asks copiedID() what to mark.
    m_copiedID = entry.id;
    m_copiedAt = m_d.clock();
    rebuild();
    // This rebuild takes the mark away again. If A is copied at 0 s and B at 1.5 s, the first
    // timer finds B's mark only 0.5 s old and keeps it; the second removes it at 3.5 s. With the
    // sheet as context, the timer does nothing once the sheet is gone.
    QTimer::singleShot(copiedMarkMs, this, [this] { rebuild(); });
}

std::optional<QString> NetworkInterfacesSheet::copiedID() const
{
    // The stored id is never cleared, only judged by its age: at exactly 2 seconds it no longer
    // counts.
    if (!m_copiedID || m_d.clock().secondsSince(m_copiedAt) >= copiedMarkMs / 1000.0)
        return std::nullopt;
    return m_copiedID;
}

void NetworkInterfacesSheet::rebuild()
{
    clearLayout(m_sections);
    // Asked once for the whole pass, so all rows are judged at the same moment.
    const std::optional<QString> copied = copiedID();
    for (const Group& group : groups(m_entries)) {
        auto* section = new QWidget;
        section->setObjectName(QStringLiteral("interfaceSection"));
        auto* column = new QVBoxLayout(section);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(6);
        auto* header = new QHBoxLayout;
        header->setSpacing(6);
        auto* name = new StorageText(group.name, CardStyle::body(QFont::DemiBold), StorageHue::primary);
        name->setObjectName(QStringLiteral("interfaceName"));
        header->addWidget(name);
        // State is kept per address, so the interface counts as up, or running, as soon as one of
        // its entries does.
        const bool up = std::any_of(group.entries.begin(), group.entries.end(), [](const auto& e) { return e.isUp; });
        const bool running =
            std::any_of(group.entries.begin(), group.entries.end(), [](const auto& e) { return e.isRunning; });
        if (up)
            header->addWidget(pill(QStringLiteral("UP"), StorageHue::green, 9, QFont::Bold, 6, 2));
        if (running)
            header->addWidget(pill(QStringLiteral("RUNNING"), StorageHue::blue, 9, QFont::Bold, 6, 2));
        header->addStretch(1);
        column->addLayout(header);
        for (const NetworkInterfaceEntry& entry : group.entries) {
            auto* row = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.05, std::nullopt, 0, 8});
            auto* rowColumn = new QVBoxLayout(row);
            rowColumn->setContentsMargins(10, 6, 10, 6);
            rowColumn->setSpacing(8);
            auto* copy = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.0, std::nullopt, 0, 4});
            copy->setObjectName(QStringLiteral("copyAddress"));
            copy->setCursor(Qt::PointingHandCursor);
            auto* line = new QHBoxLayout(copy);
            line->setContentsMargins(0, 0, 0, 0);
            auto* texts = new QVBoxLayout;
            texts->setSpacing(2);
            texts->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Address")), CardStyle::caption2(),
                                             StorageHue::secondary));
            auto* address = new StorageText(entry.address, monospaced(CardStyle::body()), StorageHue::primary);
            address->setObjectName(QStringLiteral("address"));
            texts->addWidget(address);
            line->addLayout(texts);
            line->addStretch(1);
            // An empty optional equals no id, so without a recent copy no row gets the mark.
            if (copied == entry.id)
                line->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copied")), CardStyle::caption2(),
                                                StorageHue::secondary));
            line->addWidget(new StorageSymbol(QStringLiteral("doc.on.clipboard"), 11, StorageHue::tertiary));
            // The entry is captured by value, since a later refresh replaces m_entries.
            connect(copy, &QAbstractButton::clicked, this, [this, entry] { copyAddress(entry); });
            rowColumn->addWidget(copy);
            if (entry.netmask) {
                auto* mask = new QVBoxLayout;
                mask->setSpacing(2);
                mask->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Netmask")), CardStyle::caption2(),
                                                StorageHue::secondary));
                mask->addWidget(new StorageText(*entry.netmask, monospaced(CardStyle::caption()), StorageHue::primary));
                rowColumn->addLayout(mask);
            }
            auto* chips = new QHBoxLayout;
            chips->setSpacing(6);
            chips->addWidget(pill(rawValue(entry.family), StorageHue::secondary, 10, QFont::Medium, 8, 3));
            if (entry.isLoopback)
                chips->addWidget(pill(QStringLiteral("Loopback"), StorageHue::secondary, 10, QFont::Medium, 8, 3));
            if (entry.supportsMulticast)
                chips->addWidget(pill(QStringLiteral("Multicast"), StorageHue::secondary, 10, QFont::Medium, 8, 3));
            chips->addStretch(1);
            rowColumn->addLayout(chips);
            column->addWidget(row);
        }
        // first() needs a list that is not empty, which groups() ensures by creating each group
        // together with its first entry. The footer speaks for the whole interface with that
        // entry's purpose.
        auto* footer = new StorageText(group.entries.first().purpose, CardStyle::caption2(), StorageHue::secondary);
        footer->setWordWrap(true);
        column->addWidget(footer);
        m_sections->addWidget(section);
    }
    // Takes the height left over, so that a few sections stay at the top instead of spreading out.
    // It is added anew each time, after the layout was cleared.
    m_sections->addStretch(1);
}

} // namespace quorvel
