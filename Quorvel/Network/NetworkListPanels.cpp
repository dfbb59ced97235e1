/*
 * Draws two lists from the network tab's model: open connections grouped by process, and listening
 * ports with a filter. Each panel's refresh() pulls the current data, chooses between the list and
 * an explaining text, and passes row keys plus a row-making function to NetworkRowList. That list
 * places real widgets over NetworkRowsModel, which knows only keys and sizes. Search, filter and
 * row buttons act on the model alone; the lists follow when refresh() is called, and data equal to
 * the last leaves the row widgets untouched.
 */
#include "Quorvel/Network/NetworkListPanels.h"

#include "Quorvel/Parts/ApplicationIcons.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Network/NetworkTabModel.h"
#include "Quorvel/Parts/PowerControls.h"
#include "Quorvel/Parts/StorageParts.h"
#include "Quorvel/Parts/SystemTabParts.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace quorvel {
namespace {

QFont listPanelFont(double size, QFont::Weight weight = QFont::Normal)
{
    return QuorvelFont::system(size, weight);
}

// The program's application icon, or the generic symbol without one.
QWidget* appIcon(const NetworkTabModel& model, const std::optional<QString>& applicationId)
{
    if (const ApplicationIcons* icons = model.services().icons) {
        const QIcon icon = icons->icon(applicationId);
        if (!icon.isNull()) {
            auto* label = new QLabel;
            label->setPixmap(icon.pixmap(14, 14));
            label->setFixedSize(14, 14);
            label->setObjectName(QStringLiteral("appIcon"));
            return label;
        }
    }
    // Reached without an icon provider as well as for a null icon. The width matches the icon's 14
    // pixels, so the names after it line up in all rows.
    auto* symbol = new StorageSymbol(QStringLiteral("app.fill"), 12, StorageHue::secondary);
    symbol->setFixedWidth(14);
    return symbol;
}

// The fixed size policy stops a layout from stretching the plate beyond its text.
QWidget* badge(const QString& text, StorageHue hue, double size = 8)
{
    auto* plate = new StoragePlate(StoragePlateLook{hue, 0.15, std::nullopt, 0, -1});
    auto* row = new QHBoxLayout(plate);
    row->setContentsMargins(4, 1, 4, 1);
    row->addWidget(new StorageText(text, listPanelFont(size, QFont::Bold), hue));
    plate->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return plate;
}

QToolButton* plainButton(const QString& text, const QString& help)
{
    auto* button = new QToolButton;
    button->setText(text);
    button->setToolTip(help);
    button->setAutoRaise(true);
    button->setFont(listPanelFont(9.5, QFont::DemiBold));
    button->setCursor(Qt::PointingHandCursor);
    followCardScheme(button);
    return button;
}

QWidget* connectionLine(const ProcessNetworkConnection& connection)
{
    auto* line = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.04, std::nullopt, 0, 6});
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(6, 3, 6, 3);
    row->setSpacing(6);
    // An exact comparison, case included: any other protocol name gets the purple badge.
    const bool tcp = connection.protocolName == QLatin1String("TCP");
    row->addWidget(badge(connection.protocolName, tcp ? StorageHue::cyan : StorageHue::purple));
    auto* endpoint = new StorageText(network::endpointText(connection), listPanelFont(9.5), StorageHue::secondary);
    endpoint->setObjectName(QStringLiteral("endpoint"));
    // With the width hint ignored, a long endpoint cannot force the row wider than the list. The
    // stretch factor below gives it whatever room the badge and the state leave.
    endpoint->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(endpoint, 1);
    row->addWidget(new StorageText(connection.state, listPanelFont(8.5), StorageHue::tertiary));
    return line;
}

} // namespace

// Rows past the end give an empty value. The size is read with value(), so a size list shorter
// than the keys yields an invalid size instead of an access out of range; the key needs no such
// care after the check above.
QVariant NetworkRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_keys.size())
        return {};
    if (role == Qt::SizeHintRole)
        return m_sizes.value(index.row());
    if (role == Qt::UserRole)
        return m_keys.at(index.row());
    return {};
}

// Resets the model even when the keys are the same. A reset makes the view drop its index widgets,
// so the caller has to set them all again afterwards. The result tells only whether the keys
// differ, and is worked out before the old ones are overwritten.
bool NetworkRowsModel::setRows(const QStringList& keys, const QList<QSize>& sizes)
{
    beginResetModel();
    const bool changed = keys != m_keys;
    m_keys = keys;
    m_sizes = sizes;
    endResetModel();
    return changed;
}

// Unlike setRows(), this announces changed sizes without a reset, so the row widgets stay in
// place.
void NetworkRowsModel::setSizes(const QList<QSize>& sizes)
{
    m_sizes = sizes;
    // Without rows there is no first or last index to report.
    if (!m_keys.isEmpty())
        emit dataChanged(index(0), index(int(m_keys.size()) - 1), {Qt::SizeHintRole});
}

NetworkRowList::NetworkRowList(int maxHeight, QWidget* parent)
    : QListView(parent), m_model(new NetworkRowsModel(this)), m_maxHeight(maxHeight)
{
    setModel(m_model);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setSpacing(3);
    // Rows can be tall cards; scrolling by item would jump over a whole card at a time.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows differ in height, so the view must ask for each size instead of reusing the first one.
    setUniformItemSizes(false);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    // The vertical policy is fixed because setRows() and resizeEvent() set the height from the
    // content themselves.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Works in two passes. The widgets are made and measured first, because the model needs their
// sizes; they are attached only after the model's reset, which would drop them and which creates
// the indexes they hang on. `make` is called once per row in key order and must return a widget,
// as the result is used unchecked. The view owns the widgets once they are attached.
void NetworkRowList::setRows(const QStringList& keys, const std::function<QWidget*(qsizetype)>& make)
{
    QList<QWidget*> widgets;
    QList<QSize> sizes;
    const int width = rowWidth();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        QWidget* widget = make(i);
        widget->setFixedWidth(width);
        widget->adjustSize();
        widgets.append(widget);
        sizes.append(QSize(width, rowHeight(widget, width)));
    }
    m_model->setRows(keys, sizes);
    for (qsizetype i = 0; i < widgets.size(); ++i)
        setIndexWidget(m_model->index(int(i)), widgets[i]);
    updateGeometry();
    setFixedHeight(sizeHint().height());
}

int NetworkRowList::rowWidth() const
{
    // Leaves the item spacing free on both sides: with a spacing of 3, a viewport 406 wide gives
    // rows of 400. The floor of 200 gives usable measurements while the list has no real width
    // yet.
    return qMax(200, viewport()->width() - 2 * spacing());
}

// heightForWidth() is not positive for a row whose height does not depend on its width; the size
// hint decides then.
int NetworkRowList::rowHeight(QWidget* row, int width)
{
    return row->heightForWidth(width) > 0 ? row->heightForWidth(width) : row->sizeHint().height();
}

// Gives the existing row widgets the new width, measures them again and passes the sizes on,
// without making any row anew.
void NetworkRowList::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    // Rows made while the list was hidden or not laid out yet took the width
    // it had then: they follow its width now.
    const int width = rowWidth();
    QList<QSize> sizes;
    bool changed = false;
    for (qsizetype i = 0; i < rowCount(); ++i) {
        QWidget* row = rowWidget(i);
        // A row may lack its widget between the model's reset and setIndexWidget() in setRows().
        // Stopping here keeps a partial size list out of the model.
        if (!row)
            return;
        changed = changed || row->width() != width;
        row->setFixedWidth(width);
        sizes.append(QSize(width, rowHeight(row, width)));
    }
    // Ends the chain of events: setFixedHeight() below can cause another resize, which finds the
    // widths already right and stops here.
    if (!changed)
        return;
    m_model->setSizes(sizes);
    // Places the items by their new sizes at once, before the list's own height is derived from
    // them.
    doItemsLayout();
    updateGeometry();
    setFixedHeight(sizeHint().height());
}

QWidget* NetworkRowList::rowWidget(qsizetype row) const
{
    return indexWidget(m_model->index(int(row)));
}

// Adds up the row heights, each with the spacing above and below, and caps the sum. With a spacing
// of 3 and a limit of 200, four rows of 40 need 4 x 46 = 184 and fit; five need 230, so the list
// stays at 200 and scrolls.
QSize NetworkRowList::sizeHint() const
{
    int height = 0;
    for (int i = 0; i < m_model->rowCount(); ++i)
        height += m_model->data(m_model->index(i), Qt::SizeHintRole).toSize().height() + 2 * spacing();
    return QSize(QListView::sizeHint().width(), qMin(height, m_maxHeight));
}

NetworkRadarPanel::NetworkRadarPanel(NetworkTabModel& model, QWidget* parent) : QWidget(parent), m_model(model)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_empty = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.08, std::nullopt, 0, 8});
    auto* emptyRow = new QHBoxLayout(m_empty);
    emptyRow->setContentsMargins(12, 12, 12, 12);
    emptyRow->setSpacing(6);
    m_emptyText = new StorageText({}, CardStyle::caption(), StorageHue::secondary);
    m_emptyText->setObjectName(QStringLiteral("radarEmpty"));
    emptyRow->addWidget(m_emptyText, 1);
    column->addWidget(m_empty);
    m_list = new NetworkRowList(220, this);
    m_list->setObjectName(QStringLiteral("radarList"));
    column->addWidget(m_list);
    refresh();
}

// isVisibleTo() asks whether the text would show if the panel did, so the answer holds even while
// the panel itself is hidden.
QString NetworkRadarPanel::emptyText() const
{
    return m_empty->isVisibleTo(this) ? m_emptyText->text() : QString();
}

QString NetworkRadarPanel::emptySymbol() const
{
    return m_empty->isVisibleTo(this) && m_emptySymbol ? m_emptySymbol->symbol() : QString();
}

// Updates the empty state on each call, but rebuilds the cards only when the groups have changed.
void NetworkRadarPanel::refresh()
{
    const ProcessNetworkRadarStore& radar = m_model.radar();
    QList<network::RadarProcessGroup> groups =
        network::processGroups(radar.connections(), [&](qint32 pid) { return radar.churnScore(pid); });
    const network::RadarState state{radar.hasSampled(), radar.isTableReadable(), radar.isRunning()};
    m_emptyText->setText(network::radarEmptyText(state));
    const network::RadarEmptyKind kind = network::radarEmptyKind(state);
    if (kind != m_emptyKind) {
        // The green check is the all-clear only: a table that cannot be read
        // warns, and a scan under way waits.
        m_emptyKind = kind;
        auto* symbol = kind == network::RadarEmptyKind::unreadable
            ? new StorageSymbol(QStringLiteral("exclamationmark.triangle.fill"), 12, StorageHue::orange)
            : kind == network::RadarEmptyKind::scanning
            ? new StorageSymbol(QStringLiteral("hourglass"), 12, StorageHue::secondary)
            : new StorageSymbol(QStringLiteral("checkmark.circle.fill"), 12, StorageHue::green);
        symbol->setObjectName(QStringLiteral("radarEmptySymbol"));
        // The cast relies on the constructor, which gives m_empty a QHBoxLayout.
        auto* row = static_cast<QHBoxLayout*>(m_empty->layout());
        if (m_emptySymbol) {
            // replaceWidget() hands back the old layout item, which then belongs to the caller.
            // Deleting it does not delete the old symbol, so that one is released separately.
            delete row->replaceWidget(m_emptySymbol, symbol);
            m_emptySymbol->deleteLater();
        } else {
            row->insertWidget(0, symbol);
        }
        m_emptySymbol = symbol;
    }
    // Exactly one of the two is shown. This comes before the early return, so it is right even
    // when the rows are kept.
    m_empty->setVisible(groups.isEmpty());
    m_list->setVisible(!groups.isEmpty());
    if (groups == m_groups && m_list->rowCount() == groups.size())
        return;
    // Stored before setRows(), because the row function reads m_groups by index. Keys and groups
    // must keep the same order.
    m_groups = std::move(groups);
    QStringList keys;
    for (const network::RadarProcessGroup& group : std::as_const(m_groups))
        keys << QString::number(group.pid);
    m_list->setRows(keys, [this](qsizetype i) -> QWidget* {
        const network::RadarProcessGroup& group = m_groups[i];
        auto* card = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 8});
        card->setObjectName(QStringLiteral("radarGroup"));
        auto* column = new QVBoxLayout(card);
        column->setContentsMargins(8, 8, 8, 8);
        column->setSpacing(4);
        auto* header = new QHBoxLayout;
        header->setSpacing(6);
        header->addWidget(appIcon(m_model, group.bundleIdentifier));
        auto* name = new StorageText(group.processName, CardStyle::caption(QFont::DemiBold), StorageHue::primary);
        name->setObjectName(QStringLiteral("processName"));
        header->addWidget(name, 1);
        header->addWidget(new StorageText(QString::number(group.connections.size()), listPanelFont(9, QFont::Bold),
                                          StorageHue::secondary));
        column->addLayout(header);
        // A card has one line per connection and no limit of its own; the list's height limit
        // makes a long one scroll.
        for (const ProcessNetworkConnection& connection : group.connections)
            column->addWidget(connectionLine(connection));
        return card;
    });
}

NetworkPortsPanel::NetworkPortsPanel(NetworkTabModel& model, QWidget* parent) : QWidget(parent), m_model(model)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* controls = new QHBoxLayout;
    controls->setSpacing(6);
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("portSearch"));
    m_search->setPlaceholderText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Filter port, process, or project…")));
    m_search->setFont(CardStyle::caption2());
    m_search->setClearButtonEnabled(true);
    followCardScheme(m_search);
    controls->addWidget(m_search, 1);
    auto* devOnly = plainButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Dev Only")),
                                kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Show only local development servers and databases")));
    devOnly->setCheckable(true);
    devOnly->setObjectName(QStringLiteral("devOnly"));
    m_devOnly = devOnly;
    controls->addWidget(devOnly);
    auto* rescan = plainButton(QStringLiteral("↻"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Rescan listening TCP ports")));
    rescan->setObjectName(QStringLiteral("rescan"));
    controls->addWidget(rescan);
    column->addLayout(controls);

    m_feedback = new StorageText({}, listPanelFont(10, QFont::Medium), StorageHue::green);
    m_feedback->setObjectName(QStringLiteral("portFeedback"));
    m_feedback->setVisible(false);
    column->addWidget(m_feedback);
    m_list = new NetworkRowList(200, this);
    m_list->setObjectName(QStringLiteral("portsList"));
    column->addWidget(m_list);
    m_empty = new StorageText({}, CardStyle::caption2(), StorageHue::secondary);
    m_empty->setObjectName(QStringLiteral("portsEmpty"));
    m_empty->setContentsMargins(0, 4, 0, 4);
    column->addWidget(m_empty);

    // Runs on each change of the text, including the clear button, so the model filters while the
    // user types.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) { m_model.setPortQuery(text); });
    connect(devOnly, &QToolButton::toggled, this, [this](bool on) { m_model.setOnlyDevPorts(on); });
    // Goes straight to the radar store and asks for the listening ports alone.
    connect(rescan, &QToolButton::clicked, this, [this] { m_model.radar().refreshListeningPorts(); });
    // An absent message hides the line, so it takes no room between the controls and the list.
    connect(&m_model, &NetworkTabModel::portFeedbackChanged, this, [this] {
        m_feedback->setText(m_model.portFeedback().value_or(QString()));
        m_feedback->setVisible(m_model.portFeedback().has_value());
    });
    refresh();
}

QString NetworkPortsPanel::emptyText() const
{
    return m_empty->isVisibleTo(this) ? m_empty->text() : QString();
}

QString NetworkPortsPanel::feedbackText() const
{
    return m_feedback->isVisibleTo(this) ? m_feedback->text() : QString();
}

void NetworkPortsPanel::refresh()
{
    const ProcessNetworkRadarStore& radar = m_model.radar();
    QList<ListeningPortInfo> shown = m_model.shownPorts();
    const network::RadarState state{radar.hasSampled(), radar.isTableReadable(), radar.isRunning()};
    // The text is chosen from all listening ports, while its visibility depends on the filtered
    // ones: with five ports open and a filter that matches none, the text appears although the
    // radar has ports.
    m_empty->setText(network::portsEmptyText(radar.listeningPorts(), state));
    m_empty->setVisible(shown.isEmpty());
    m_list->setVisible(!shown.isEmpty());
    // Equal data keeps the present rows, so a button under the pointer is not replaced by every
    // refresh.
    if (shown == m_shown && m_list->rowCount() == shown.size())
        return;
    // Moved before the keys are built, so both the keys and portRow() must read m_shown from here
    // on; `shown` no longer holds the ports.
    m_shown = std::move(shown);
    QStringList keys;
    for (const ListeningPortInfo& port : std::as_const(m_shown))
        keys << port.id();
    m_list->setRows(keys, [this](qsizetype i) { return portRow(m_shown[i]); });
}

// Builds one row: port badge, icon, name with badges above the details, then the actions. The
// click handlers capture the port by value, since a later refresh() replaces m_shown.
QWidget* NetworkPortsPanel::portRow(const ListeningPortInfo& port)
{
    auto* plate = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 7});
    plate->setObjectName(QStringLiteral("portRow"));
    auto* row = new QHBoxLayout(plate);
    row->setContentsMargins(8, 5, 8, 5);
    row->setSpacing(8);
    row->addWidget(badge(QStringLiteral(":%1").arg(port.port), StorageHue::orange, 10.5));
    row->addWidget(appIcon(m_model, port.bundleIdentifier));

    auto* names = new QVBoxLayout;
    names->setSpacing(1);
    auto* nameLine = new QHBoxLayout;
    nameLine->setSpacing(4);
    auto* name = new StorageText(port.processName, CardStyle::caption2(QFont::DemiBold), StorageHue::primary);
    name->setObjectName(QStringLiteral("processName"));
    nameLine->addWidget(name);
    // Both badges are optional, and a port may carry the two side by side. The stretch after them
    // keeps name and badges together on the left.
    if (const std::optional<QString> service = port.devServiceLabel())
        nameLine->addWidget(badge(*service, StorageHue::cyan));
    if (const std::optional<QString> owner = network::ownerBadge(port))
        nameLine->addWidget(badge(*owner, StorageHue::orange));
    nameLine->addStretch(1);
    names->addLayout(nameLine);
    auto* detailLine = new QHBoxLayout;
    detailLine->setSpacing(4);
    const std::optional<QString> project = port.projectName(m_model.services().homeFolder);
    // Needs a project name and a folder, as the tooltip reads the folder without a further check.
    // A project called R&D is passed to the button as R&&D and appears as R&D.
    if (project && port.workingDirectory) {
        // The folder's name is shown as it is: a "&" in it is no shortcut mark.
        auto* reveal = plainButton(QStringLiteral("▸ ") + QString(*project).replace(QLatin1Char('&'), QStringLiteral("&&")),
                                   kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Reveal project folder: %@"), {*port.workingDirectory}));
        reveal->setObjectName(QStringLiteral("revealProject"));
        connect(reveal, &QToolButton::clicked, this, [this, port] { m_model.revealProject(port); });
        detailLine->addWidget(reveal);
        detailLine->addWidget(new StorageText(QStringLiteral("·"), listPanelFont(9), StorageHue::tertiary));
    }
    auto* detail = new StorageText(network::portDetailText(port), listPanelFont(9), StorageHue::secondary);
    detail->setObjectName(QStringLiteral("portDetail"));
    detailLine->addWidget(detail);
    detailLine->addStretch(1);
    names->addLayout(detailLine);
    // The stretch factor gives the texts all the width that the badge, the icon and the buttons
    // leave.
    row->addLayout(names, 1);

    // Symbols, as the row's texts need its width: the browser's globe and the copy mark.
    auto* open = new SystemSymbolButton(QStringLiteral("globe"), 10, StorageHue::cyan);
    open->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Open %@"), {port.localhostURLString()}));
    open->setObjectName(QStringLiteral("openPort"));
    connect(open, &QAbstractButton::clicked, this, [this, port] { m_model.openPort(port); });
    row->addWidget(open);
    auto* copy = new SystemSymbolButton(QStringLiteral("doc.on.clipboard"), 10, StorageHue::secondary);
    copy->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copy localhost URL")));
    copy->setObjectName(QStringLiteral("copyPort"));
    connect(copy, &QAbstractButton::clicked, this, [this, port] { m_model.copyPortURL(port); });
    row->addWidget(copy);
    // A port marked as system critical gets no Kill button at all, so its row offers only opening
    // and copying.
    if (!port.isSystemCritical()) {
        auto* kill = new StoragePlateButton(StoragePlateLook{StorageHue::red, 0.85, std::nullopt, 0, -1});
        kill->setObjectName(QStringLiteral("killPort"));
        // The values fill the placeholders in order, PID first: PID 4321 on port 3000 reads
        // "Terminate PID 4321 and free port :3000".
        kill->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Terminate PID %@ and free port :%@"),
                                 {QString::number(port.pid), QString::number(port.port)}));
        auto* label = new QHBoxLayout(kill);
        label->setContentsMargins(7, 3, 7, 3);
        label->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Kill")), listPanelFont(9.5, QFont::Bold),
                                         StorageHue::white));
        // The question is asked over the panel: the row may be rebuilt while it is open.
        connect(kill, &QAbstractButton::clicked, this, [this, port] { m_model.stopPort(port, this); });
        row->addWidget(kill);
    }
    return plate;
}

} // namespace quorvel
