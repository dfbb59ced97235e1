/*
 * Builds the form for one card's display preferences and keeps its controls in step with the
 * preferences store. A choice runs from a control's callback through change(), which copies the
 * stored preferences, edits the copy and hands it back to the store. The store's signal then leads
 * to refresh(), which sets the controls from what is stored, so the store and not the control
 * decides what is shown. Pickers deal in indexes, which are positions in the list their titles
 * came from. The network controls exist only for the network kind, and refresh() has to make the
 * same distinction.
 */
#include "Quorvel/Dashboard/CardConfigureView.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "Quorvel/Parts/CardPreferencesStore.h"
#include "QuorvelWidgets/Views/CardScrollArea.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/SegmentedPicker.h"
#include "Quorvel/Parts/SheetDoneButton.h"
#include "QuorvelWidgets/Views/SwitchToggle.h"

#include "QuorvelWidgets/Views/GroupPlate.h"
#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace quorvel {

namespace {

// A rounded group of form rows, like a grouped form's section body.
class ConfigureGroup : public GroupPlate {
public:
    explicit ConfigureGroup(QWidget* parent = nullptr) : GroupPlate(parent)
    {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(10, 8, 10, 8);
        column->setSpacing(8);
    }

    // The cast holds because the constructor installs a QVBoxLayout. Adding the row also makes the
    // group its parent, so rows may be created without one.
    void addRow(QWidget* row) { static_cast<QVBoxLayout*>(layout())->addWidget(row); }
};

// A pop-up choice: the current option and an up-down chevron; a click opens
// the options as a menu.
class ConfigureMenuPicker : public QAbstractButton {
public:
    // onPick is called without a test for empty, so a callable has to be passed.
    ConfigureMenuPicker(QStringList options, std::function<void(int)> onPick, QWidget* parent = nullptr)
        : QAbstractButton(parent), m_options(std::move(options)), m_onPick(std::move(onPick))
    {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        connect(this, &QAbstractButton::clicked, this, [this] { openMenu(); });
    }

    // Shows a choice without calling m_onPick, so refresh() can use it without causing another
    // write. An index outside the options, such as -1, clears the text and leaves no menu entry
    // checked.
    void setSelectedIndex(int index)
    {
        m_selected = index;
        setText(index >= 0 && index < m_options.size() ? m_options[index] : QString());
        update();
    }
    int selectedIndex() const { return m_selected; }
    const QStringList& options() const { return m_options; }

    QSize sizeHint() const override
    {
        // Measures the widest option rather than the current one, so the width stays the same
        // whichever is chosen. The 34 covers what paintEvent() takes off, 1 for the box inset, 9
        // at the left and 20 at the right, plus 4 to spare: a widest option of 60.3 gives 61 + 34
        // = 95.
        const QFontMetricsF m(CardStyle::caption(QFont::Medium));
        double widest = 0;
        for (const QString& o : m_options)
            widest = std::max(widest, m.horizontalAdvance(o));
        return QSize(int(std::ceil(widest)) + 34, 22);
    }

    // Picks as the menu would (also used by keyboard-less callers such as tests).
    void pick(int index)
    {
        if (index < 0 || index >= m_options.size())
            return;
        // The new index is in place before the callback runs, so a refresh set off by the
        // callback's write has the last word on what is shown.
        setSelectedIndex(index);
        m_onPick(index);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const SystemColors colors = ViewEnvironment::colors(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.fillPath(paint::roundedRect(box, 6), withOpacity(colors.secondary, isDown() ? 0.28 : 0.16));
        if (CardStyle::showsFocusRing(this))
            p.strokePath(paint::roundedRect(box, 6), QPen(withOpacity(colors.accent, 0.7), 1.5));
        p.setFont(CardStyle::caption(QFont::Medium));
        p.setPen(colors.primary);
        // The right inset of 20 keeps the text clear of the chevrons, whose strokes are centred 10
        // from the box's edge and reach 3 to either side.
        p.drawText(box.adjusted(9, 0, -20, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
        // Up and down chevrons.
        const double cx = box.right() - 10;
        const double cy = box.center().y();
        QPen pen(colors.secondary, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.drawPolyline(QPolygonF({QPointF(cx - 3, cy - 2), QPointF(cx, cy - 5), QPointF(cx + 3, cy - 2)}));
        p.drawPolyline(QPolygonF({QPointF(cx - 3, cy + 2), QPointF(cx, cy + 5), QPointF(cx + 3, cy + 2)}));
    }

private:
    void openMenu()
    {
        // exec() runs its own event loop until the menu closes, so a menu on the stack lives long
        // enough for the chosen action to reach pick().
        QMenu menu(this);
        for (int i = 0; i < m_options.size(); ++i) {
            QAction* action = menu.addAction(m_options[i]);
            action->setCheckable(true);
            action->setChecked(i == m_selected);
            // The index is captured by value because the loop variable moves on. Choosing the
            // entry that is already checked triggers as well, and so calls m_onPick again.
            connect(action, &QAction::triggered, this, [this, i] { pick(i); });
        }
        menu.exec(mapToGlobal(QPoint(0, height())));
    }

    QStringList m_options;
    std::function<void(int)> m_onPick;
    int m_selected = -1;
};

// One graph style: its symbol and name on a rounded tile, accent-filled when chosen.
class GraphStyleTileButton : public QAbstractButton {
public:
    GraphStyleTileButton(GraphStyle style, QWidget* parent = nullptr) : QAbstractButton(parent), m_style(style)
    {
        setCheckable(true);
        setText(displayName(style));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The small minimum lets the grid make a tile narrower than its size hint; paintEvent()
        // then elides the name.
        setMinimumWidth(10);
    }

    GraphStyle style() const { return m_style; }

    QSize sizeHint() const override
    {
        const QFontMetricsF m(CardStyle::caption(QFont::Medium));
        // Symbol 11, gap 6 and 8 of padding at each side, the same numbers paintEvent() uses: a
        // name 50 wide asks for 83. Change them in both places.
        return QSize(int(std::ceil(m.horizontalAdvance(text()) + 11 + 6 + 16)), int(std::ceil(m.height() + 14)));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const SystemColors colors = ViewEnvironment::colors(this);
        const bool chosen = isChecked();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box(rect());
        // The chosen state is tested first, so a chosen tile keeps its fill while pressed and only
        // the others get a stronger one.
        p.fillPath(paint::roundedRect(box, 8), chosen ? fillUnderWhite(colors.accent) : withOpacity(colors.secondary, isDown() ? 0.24 : 0.14));
        if (CardStyle::showsFocusRing(this))
            p.strokePath(paint::innerBorder(box, 8, 1.5), QPen(withOpacity(chosen ? QColor(255, 255, 255) : colors.accent, 0.7), 1.5));
        const QColor ink = chosen ? QColor(255, 255, 255) : colors.primary;
        const QFont font = CardStyle::caption(QFont::Medium);
        const QFontMetricsF m(font);
        const double symbol = 11;
        // Symbol and name are centred as one unit, with the name limited to what the padding
        // leaves. In a tile 100 wide that is 100 - 16 - 11 - 6 = 67: a name of 40 makes a row of
        // 57 starting at 21.5, while a name of 80 is cut to 67 and the row starts at 8.
        const double textWidth = std::min(m.horizontalAdvance(text()), box.width() - 16 - symbol - 6);
        const double rowWidth = symbol + 6 + textWidth;
        const double left = box.center().x() - rowWidth / 2;
        p.drawPixmap(QPointF(left, box.center().y() - symbol / 2),
                     SymbolIcons::pixmap(systemImage(m_style), symbol, ink, devicePixelRatioF()));
        p.setFont(font);
        p.setPen(ink);
        // The extra 1 in both widths keeps rounding from eliding a name that just fits.
        p.drawText(QRectF(left + symbol + 6, box.top(), textWidth + 1, box.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   m.elidedText(text(), Qt::ElideRight, textWidth + 1));
    }

private:
    GraphStyle m_style;
};

// A form row: a label at the left, the control at the right.
QWidget* labelledRow(const QString& label, QWidget* control, bool controlExpands)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(new CardLabel(label, CardStyle::callout(), CardLabel::Tone::primary));
    // A control that does not expand is pushed to the right edge by the stretch; one that does
    // takes the free width itself through its stretch factor below.
    if (!controlExpands)
        layout->addStretch(1);
    layout->addWidget(control, controlExpands ? 1 : 0);
    return row;
}

// Keeps the order of the list, so an index reported by a picker can be looked up in the same list
// again. The pick handlers and refresh() depend on that.
template <RawEnum E>
QStringList titles(const QList<E>& cases)
{
    QStringList out;
    for (E c : cases)
        out.append(displayName(c));
    return out;
}

} // namespace

QString CardConfigureView::interfaceFilterLabel(InterfaceFilter filter)
{
    switch (filter) {
    case InterfaceFilter::all:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "All"));
    case InterfaceFilter::wifi:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Wi-Fi and wired"));
    case InterfaceFilter::cellular:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cellular"));
    }
    // Reached only by a value outside the cases above, which gets a null string.
    return {};
}

CardConfigureView::CardConfigureView(MetricKind kind, CardPreferencesStore& store, QString publicAddressHost,
                                     std::function<void()> onDone, QWidget* parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_store(store)
    , m_publicAddressHost(std::move(publicAddressHost))
    , m_onDone(std::move(onDone))
{
    // The store is kept by reference and used by the handlers below, so it has to outlive the
    // view.
    setFixedSize(sheetWidth, sheetHeight(kind));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // Title bar: the title and Done.
    auto* bar = new QWidget;
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(16, 12, 12, 8);
    barLayout->addWidget(new CardLabel(title(), CardStyle::body(QFont::DemiBold)), 1);
    auto* done = new SheetDoneButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Done")));
    m_done = done;
    // The view does not close itself; that is left to onDone, which may be empty, and then a press
    // does nothing.
    connect(done, &QAbstractButton::clicked, this, [this] {
        if (m_onDone)
            m_onDone();
    });
    barLayout->addWidget(done);
    outer->addWidget(bar);

    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(16, 4, 16, 16);
    column->setSpacing(6);
    outer->addWidget(new CardScrollArea(form), 1);

    auto section = [&](const QString& header, QWidget* body, const QString& footer) -> CardLabel* {
        if (!header.isEmpty()) {
            // Titles are recorded in the order of the calls, so sections have to be added from top
            // to bottom for sectionTitles() to match the form. A section without a header is not
            // recorded.
            m_sectionTitles.append(header);
            column->addSpacing(6);
            column->addWidget(new CardLabel(header, CardStyle::caption(QFont::DemiBold), CardLabel::Tone::secondary));
        } else {
            column->addSpacing(10);
        }
        column->addWidget(body);
        CardLabel* footerLabel = nullptr;
        // The test is for null, not for empty: QString() leaves the footer out and the lambda
        // returns null, while any other text makes a label that the caller can keep and change
        // later.
        if (!footer.isNull()) {
            footerLabel = new CardLabel(footer, CardStyle::caption(), CardLabel::Tone::secondary);
            footerLabel->setWordWrap(true);
            column->addWidget(footerLabel);
        }
        return footerLabel;
    };

    // Colour.
    {
        auto* group = new ConfigureGroup;
        m_colorTheme = new SegmentedPicker(titles(allCases<ColorTheme>()));
        connect(m_colorTheme, &SegmentedPicker::picked, this, [this](int i) {
            // value() returns the fallback for an index outside the list, so a pick of -1 would
            // store the system theme instead of reading out of bounds. The timeline and the
            // network menus look up their cases the same way.
            change([i](CardPreferences& p) { p.colorTheme = allCases<ColorTheme>().value(i, ColorTheme::system); });
        });
        group->addRow(labelledRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Color Theme")), m_colorTheme, true));
        section(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Color")), group, QString());
    }

    // Graph type.
    const QList<GraphStyle> styles = availableGraphStyles(kind);
    // A kind that offers no graph styles gets no section, and m_tiles stays empty, so the loop in
    // refresh() has nothing to do.
    if (!styles.isEmpty()) {
        auto* tilesBox = new QWidget;
        auto* grid = new QGridLayout(tilesBox);
        grid->setContentsMargins(0, 4, 0, 4);
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(8);
        for (int i = 0; i < styles.size(); ++i) {
            auto* tile = new GraphStyleTileButton(styles[i]);
            const GraphStyle style = styles[i];
            // Qt toggles a checkable button before clicked is emitted, so a click on the chosen
            // tile unchecks it, and no button group unchecks the others. The write puts both
            // right: the store signals even when nothing changed, and refresh() then checks the
            // tile of the stored style only.
            connect(tile, &QAbstractButton::clicked, this, [this, style] { change([style](CardPreferences& p) { p.graphStyle = style; }); });
            // Two tiles to a row: index 3 goes to row 1, column 1, and index 4 starts row 2.
            grid->addWidget(tile, i / 2, i % 2);
            m_tiles.append(tile);
        }
        section(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Graph Type")), tilesBox, QString());
    }

    // Timeline.
    {
        auto* group = new ConfigureGroup;
        m_timeline = new SegmentedPicker(titles(allCases<TimelineDensity>()));
        connect(m_timeline, &SegmentedPicker::picked, this, [this](int i) {
            change([i](CardPreferences& p) { p.timelineDensity = allCases<TimelineDensity>().value(i, TimelineDensity::compact); });
        });
        group->addRow(labelledRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Timeline Density")), m_timeline, true));
        section(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Timeline")), group, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "How many bars the card's sparkline shows.")));
    }

    // Network.
    if (kind == MetricKind::network) {
        auto* group = new ConfigureGroup;
        auto* threshold = new ConfigureMenuPicker(titles(allCases<ThresholdSetting>()), [this](int i) {
            change([i](CardPreferences& p) { p.threshold = allCases<ThresholdSetting>().value(i, ThresholdSetting::automatic); });
        });
        // The member is a plain QAbstractButton because the picker class is local to this source
        // file; refresh() casts it back, so nothing but a ConfigureMenuPicker may be stored here.
        m_threshold = threshold;
        group->addRow(labelledRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Threshold")), threshold, false));

        m_interface = new SegmentedPicker({interfaceFilterLabel(InterfaceFilter::all), interfaceFilterLabel(InterfaceFilter::wifi)});
        connect(m_interface, &SegmentedPicker::picked, this, [this](int i) {
            // With two segments, index 0 means all and any other index Wi-Fi. The cellular filter
            // cannot be chosen here, and a stored one lasts until the user picks a segment.
            change([i](CardPreferences& p) { p.interfaceFilter = i == 0 ? InterfaceFilter::all : InterfaceFilter::wifi; });
        });
        group->addRow(labelledRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Interface")), m_interface, true));

        auto* order = new ConfigureMenuPicker(titles(allCases<NetworkDisplayOrder>()), [this](int i) {
            change([i](CardPreferences& p) {
                p.networkDisplayOrder = allCases<NetworkDisplayOrder>().value(i, NetworkDisplayOrder::downloadFirst);
            });
        });
        m_order = order;
        group->addRow(labelledRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Display Order")), order, false));

        auto* unit = new ConfigureMenuPicker(titles(allCases<NetworkDisplayUnit>()), [this](int i) {
            change([i](CardPreferences& p) { p.networkDisplayUnit = allCases<NetworkDisplayUnit>().value(i, NetworkDisplayUnit::bytes); });
        });
        m_unit = unit;
        group->addRow(labelledRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Display Unit")), unit, false));

        m_publicIP = new SwitchToggle;
        // clicked carries the new state and, unlike toggled, is not emitted by setChecked(), so
        // refresh() can set the switch without writing to the store again.
        connect(m_publicIP, &QAbstractButton::clicked, this,
                [this](bool on) { change([on](CardPreferences& p) { p.showsPublicIP = on; }); });
        group->addRow(labelledRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Show Public IP")), m_publicIP, false));
        section(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Network")), group,
                kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Public IP makes a request to a third-party lookup service (%@) — off by default, and only fetched when this is on."),
                        {m_publicAddressHost}));
    }

    // Refresh rate.
    {
        auto* group = new ConfigureGroup;
        m_refresh = new SegmentedPicker(titles(availableRefreshIntervals(kind)));
        connect(m_refresh, &SegmentedPicker::picked, this, [this](int i) {
            // The intervals depend on the kind, so the index is looked up in the same list that
            // gave the titles. An index outside it is ignored here and nothing is written, since
            // there is no fallback interval.
            const QList<RefreshInterval> intervals = availableRefreshIntervals(m_kind);
            if (i >= 0 && i < intervals.size())
                change([interval = intervals[i]](CardPreferences& p) { p.refreshInterval = interval; });
        });
        group->addRow(m_refresh);
        section(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Refresh Rate")), group,
                kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Controls how often this card's displayed value updates — not how often Quorvel samples the system.")));
    }

    // Cloud sync.
    {
        auto* group = new ConfigureGroup;
        m_cloudSync = new SwitchToggle;
        connect(m_cloudSync, &QAbstractButton::clicked, this,
                [this](bool on) { change([on](CardPreferences& p) { p.cloudSyncEnabled = on; }); });
        group->addRow(labelledRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cloud Sync")), m_cloudSync, false));
        // The label is kept because its text depends on whether the cloud can be used; refresh()
        // replaces the text given here before the constructor ends.
        m_cloudFooter = section(QString(), group, QStringLiteral(""));
    }
    // Takes up spare height, so that a short form stays at the top.
    column->addStretch(1);

    // Follows writes made elsewhere, such as a copy taken over from another machine, as well as
    // the form's own. Changes to other cards are ignored.
    connect(&m_store, &CardPreferencesStore::preferencesChanged, this, [this](MetricKind k) {
        if (k == m_kind)
            refresh();
    });
    connect(&m_store, &CardPreferencesStore::cloudAvailabilityChanged, this, [this] { refresh(); });
    // Has to come last, because refresh() uses the controls and the footer label created above
    // without testing them for null.
    refresh();
}

QString CardConfigureView::title() const
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Configure %@"), {displayName(m_kind)});
}

// Picks one of three texts: the sync notice while the store can share, otherwise the store's own
// reason, or a general sentence when that reason is empty.
QString CardConfigureView::cloudFooter() const
{
    if (m_store.isCloudAvailable())
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Sync this card's settings across your devices."));
    const QString reason = m_store.cloudUnavailableReason();
    return reason.isEmpty() ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cloud sync is not available on this computer.")) : reason;
}

CardPreferences CardConfigureView::current() const
{
    return m_store.preferences(m_kind);
}

// Edits a fresh copy of the whole set, so fields the edit leaves alone keep their stored values,
// including those the form cannot show as chosen. The controls are not touched here; they follow
// through the store's signal.
void CardConfigureView::change(const std::function<void(CardPreferences&)>& edit)
{
    CardPreferences p = current();
    edit(p);
    m_store.update(p, m_kind);
}

void CardConfigureView::refresh()
{
    const CardPreferences p = current();
    m_colorTheme->setSelectedIndex(caseIndex(p.colorTheme));
    // The bar style further down only gives the comparison a value when this list is empty, in
    // which case there are no tiles to compare.
    const QList<GraphStyle> styles = availableGraphStyles(m_kind);
    // No stored style shows the kind's first; a stored style the kind does not offer shows none chosen.
    const GraphStyle shownStyle = p.graphStyle.value_or(styles.isEmpty() ? GraphStyle::bar : styles.front());
    for (QAbstractButton* tile : std::as_const(m_tiles))
        tile->setChecked(static_cast<GraphStyleTileButton*>(tile)->style() == shownStyle);
    m_timeline->setSelectedIndex(caseIndex(p.timelineDensity));
    // indexOf() gives -1 for a stored interval this kind does not offer, the same index that
    // stands for no segment in the interface picker below.
    m_refresh->setSelectedIndex(int(availableRefreshIntervals(m_kind).indexOf(p.refreshInterval)));
    // For other kinds these pointers are null. A setting that was never stored is shown as its
    // default, for instance an unset unit as bytes, without the default being written.
    if (m_kind == MetricKind::network) {
        static_cast<ConfigureMenuPicker*>(m_threshold)->setSelectedIndex(caseIndex(p.threshold.value_or(ThresholdSetting::automatic)));
        const InterfaceFilter filter = p.interfaceFilter.value_or(InterfaceFilter::all);
        // A stored cellular filter stays stored; no segment is shown chosen for it.
        m_interface->setSelectedIndex(filter == InterfaceFilter::all ? 0 : filter == InterfaceFilter::wifi ? 1 : -1);
        static_cast<ConfigureMenuPicker*>(m_order)->setSelectedIndex(caseIndex(p.networkDisplayOrder.value_or(NetworkDisplayOrder::downloadFirst)));
        static_cast<ConfigureMenuPicker*>(m_unit)->setSelectedIndex(caseIndex(p.networkDisplayUnit.value_or(NetworkDisplayUnit::bytes)));
        m_publicIP->setChecked(p.showsPublicIP);
    }
    m_cloudSync->setChecked(p.cloudSyncEnabled);
    // The switch keeps showing the stored choice while the cloud cannot be used; it only stops
    // taking clicks, and the footer gives the reason.
    m_cloudSync->setEnabled(m_store.isCloudAvailable());
    m_cloudFooter->setText(cloudFooter());
}

CardConfigureSheet::CardConfigureSheet(MetricKind kind, CardPreferencesStore& store, QString publicAddressHost,
                                       std::function<void()> onDone, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_view(new CardConfigureView(kind, store, std::move(publicAddressHost), std::move(onDone)))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The view was created without a parent; adding it to the layout makes the sheet its owner.
    layout->addWidget(m_view);
    // The view fixes its size in its own constructor, so size() is already right before any layout
    // has run: 380 by 540 for the network card.
    setFixedSize(m_view->size());
}

} // namespace quorvel
