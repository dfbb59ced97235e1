/*
 * Draws the window that lists what takes up System Data space and lets the user tick and reclaim
 * it. The view holds widgets only: clicks and typing go to a SystemDataXRayState, whose changed
 * signal leads back to refresh, which reads the state anew. refresh updates the fixed parts
 * (buttons, page, search field, footer) in place and hands the summary and category cards to
 * fillReport, which rebuilds them only when something they show has changed. Because a rebuild
 * replaces the very buttons that were clicked, the toggles inside the cards deliver their clicks
 * through queued connections. A scan starts whenever the widget is shown, so the constructor
 * itself starts none.
 */
#include "Quorvel/Storage/SystemDataXRayView.h"

#include "QuorvelWidgets/Views/CardScrollArea.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/StorageParts.h"
#include "Quorvel/Storage/SystemDataXRayFigures.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/Divider.h"
#include "QuorvelWidgets/Views/LayoutClearing.h"
#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStackedWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace quorvel {
namespace {

// These are indexes into m_content, so their order must match the order in which the constructor
// adds the pages: the scanning widget is 0, the scroll area around the report is 1, the clear page
// is 2. A page inserted between them needs its entry at the same place here.
enum XRayPage { xrayScanningPage, xrayReportPage, xrayClearPage };

// The distribution bar: one segment per category that holds something, on
// a faint track; each segment names its category and size under the pointer.
class SystemDataDistributionBar : public QWidget {
public:
    // The bar keeps its own list of categories and has no setter; new figures are shown by
    // building a new bar, as makeSummary does. An empty list leaves just the track, which the
    // scanning page uses as a placeholder.
    explicit SystemDataDistributionBar(QList<SystemDataCategory> categories, QWidget* parent = nullptr)
        : QWidget(parent), m_categories(std::move(categories))
    {
        setObjectName(QStringLiteral("distributionBar"));
        setFixedHeight(12);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    // Paints from back to front: the track first, then the segments over it. The colours are
    // looked up at each paint rather than kept, so a repaint after a change of appearance uses the
    // current ones.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const SystemColors colors = ViewEnvironment::colors(this);
        p.fillPath(paint::roundedRect(QRectF(rect()), 4), withOpacity(colors.primary, 0.08));
        // The segments are not shrunk to fit: what runs past the bar is cut off with it.
        p.setClipPath(paint::roundedRect(QRectF(rect()), 4));
        // The segments come from the same placed() that the tooltip uses, so the coloured area and
        // the area that answers to the pointer stay the same.
        for (const auto& [segment, area] : placed())
            p.fillPath(paint::roundedRect(area, 3), storageColor(systemDataXRay::hue(segment.id), colors));
    }

    // Tooltips are handled here because the text depends on which segment lies under the pointer,
    // while a widget's own toolTip property holds one text for its whole area.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip) {
            const QPoint at = static_cast<QHelpEvent*>(event)->pos();
            for (const auto& [segment, area] : placed())
                if (area.contains(at)) {
                    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), segment.help, this);
                    return true;
                }
            // The pointer is in a gap or on the bare track: the text of a segment left earlier is
            // taken down, and the event still counts as handled.
            QToolTip::hideText();
            return true;
        }
        // Everything else must reach QWidget::event, which is also what dispatches to paintEvent;
        // without this call the bar would not be drawn.
        return QWidget::event(event);
    }

private:
    // Turns the segment widths into rectangles, left to right, each as high as the bar. They are
    // computed anew from the current width() on each call, so there is nothing to update on a
    // resize.
    QList<std::pair<systemDataXRay::Segment, QRectF>> placed() const
    {
        QList<std::pair<systemDataXRay::Segment, QRectF>> out;
        double x = 0;
        for (const systemDataXRay::Segment& segment : systemDataXRay::segments(m_categories, width())) {
            out.append({segment, QRectF(x, 0, segment.width, height())});
            // Two pixels of track stay visible between neighbours. Widths of 100 and 50 give one
            // rectangle from 0 to 100 and the next from 102 to 152.
            x += segment.width + 2;
        }
        return out;
    }

    QList<SystemDataCategory> m_categories;
};

// Makes a button with an empty row as its layout; the caller puts the label into that row. The
// button has no parent yet and gets one when it is added to a layout that belongs to a widget.
StoragePlateButton* xrayTextButton(const char* objectName, StoragePlateLook look, const QMargins& padding)
{
    auto* button = new StoragePlateButton(look);
    button->setObjectName(QLatin1String(objectName));
    button->setLayout(storageRow(5, padding));
    return button;
}

// A button's label: a spinner and `busyText` while busy, else the symbol and `text`.
void xrayButtonLabel(StoragePlateButton* button, bool busy, const QString& symbol, const QString& text, const QString& busyText,
                    const QFont& font, StorageHue ink)
{
    // The old spinner or symbol and its text have to go first, or each change of state would add
    // another label beside the last one.
    clearLayout(button->layout());
    if (busy)
        button->layout()->addWidget(new StorageSpinner(11));
    else
        button->layout()->addWidget(new StorageSymbol(symbol, 11, ink));
    button->layout()->addWidget(new StorageText(busy ? busyText : text, font, ink));
    // The visible label is made of child widgets and no text is set on the button itself, so the
    // name read out by assistive tools has to be kept in step by hand.
    button->setAccessibleName(busy ? busyText : text);
}

} // namespace

// Builds the lasting frame once: header, three stacked pages, footer. Whatever depends on the
// state is left blank here (the two button labels, the footer line, the summary slot and the card
// column) and is filled by the refresh at the end.
SystemDataXRayView::SystemDataXRayView(SystemDataXRayServices services, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("systemDataXRayView"));
    // The state is a child of the view and is deleted with it, so m_state stays valid for the
    // slots and handlers below. It has to exist before the final refresh, which reads it.
    m_state = new SystemDataXRayState(std::move(services), this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The header: what the window is, and Rescan.
    StoragePlate* header = storageBand(StorageHue::primary, 0.02);
    auto* headerRow = storageRow(12, QMargins(16, 10, 16, 10));
    auto* badge = new StoragePlate(StoragePlateLook{StorageHue::purple, 0.18, std::nullopt, 0, 8});
    badge->setFixedSize(32, 32);
    auto* badgeRow = storageRow(0);
    badgeRow->addWidget(new StorageSymbol(QStringLiteral("rays"), 16, StorageHue::purple), 0, Qt::AlignCenter);
    badge->setLayout(badgeRow);
    headerRow->addWidget(badge, 0, Qt::AlignVCenter);
    auto* titles = storageColumn(1);
    // QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for the translation tools;
    // the lookup happens in kit::tr at run time. A text passed to kit::tr without the mark would
    // not be collected for translation.
    titles->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "System Data (Other Storage) X-Ray")), CardStyle::body(QFont::Bold),
                                      StorageHue::primary));
    auto* subtitle = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unmask and reclaim space taken by hidden developer and "
                                                                     "package manager caches")),
                                     CardStyle::caption2(), StorageHue::secondary);
    subtitle->setWordWrap(true);
    titles->addWidget(subtitle);
    headerRow->addLayout(titles, 1);
    // The button starts without a label: refresh gives it either the Rescan or the busy form. The
    // same goes for m_reclaim in the footer.
    m_rescan = xrayTextButton("rescanButton", StoragePlateLook{StorageHue::primary, 0.06, std::nullopt, 0, 6}, QMargins(8, 5, 8, 5));
    connect(m_rescan, &QAbstractButton::clicked, this, [this] { m_state->startScan(); });
    headerRow->addWidget(m_rescan, 0, Qt::AlignVCenter);
    header->setLayout(headerRow);
    column->addWidget(header);
    column->addWidget(new Divider(ink::primary(), 0.1));

    // Page order matters from here on: the three addWidget calls on m_content have to follow the
    // XRayPage values.
    m_content = new QStackedWidget;
    // Scanning: a spinner over the bar's empty track.
    auto* scanning = new QWidget;
    auto* scanningColumn = new QVBoxLayout(scanning);
    scanningColumn->setContentsMargins(32, 32, 32, 32);
    scanningColumn->setSpacing(14);
    scanningColumn->addStretch(1);
    scanningColumn->addWidget(new StorageSpinner(28), 0, Qt::AlignHCenter);
    auto* placeholder = new SystemDataDistributionBar({});
    // Replaces the name set by the bar's constructor, so that a search for "distributionBar" finds
    // the summary's bar and not this one.
    placeholder->setObjectName(QStringLiteral("barPlaceholder"));
    // Overrides the expanding width policy of the bar, which would otherwise allow it to stretch
    // across the page.
    placeholder->setFixedWidth(320);
    scanningColumn->addWidget(placeholder, 0, Qt::AlignHCenter);
    auto* analyzing = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Analyzing System Data & Other Storage Footprint…")),
                                      CardStyle::body(QFont::DemiBold), StorageHue::primary);
    analyzing->setAlignment(Qt::AlignCenter);
    analyzing->setWordWrap(true);
    scanningColumn->addWidget(analyzing);
    auto* scanningDetail = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Measuring the package managers' and build tools' "
                                                                           "caches in your home folder.")),
                                           CardStyle::caption(), StorageHue::secondary);
    scanningDetail->setAlignment(Qt::AlignCenter);
    scanningDetail->setWordWrap(true);
    scanningColumn->addWidget(scanningDetail);
    scanningColumn->addStretch(1);
    m_content->addWidget(scanning);

    // The report: summary, search, the categories.
    auto* report = new QWidget;
    auto* reportColumn = new QVBoxLayout(report);
    reportColumn->setContentsMargins(16, 16, 16, 16);
    reportColumn->setSpacing(16);
    // The summary slot and m_cards are separate layouts with the search field between them.
    // fillReport empties and refills just these two, so the field the user is typing in survives
    // each rebuild with its focus and cursor.
    m_summarySlot = storageColumn(0);
    reportColumn->addLayout(m_summarySlot);
    auto* search = new StoragePlate(StoragePlateLook{StorageHue::primary, 0.04, std::nullopt, 0, 8});
    auto* searchRow = storageRow(8, QMargins(8, 8, 8, 8));
    searchRow->addWidget(new StorageSymbol(QStringLiteral("magnifyingglass"), 11, StorageHue::secondary), 0, Qt::AlignVCenter);
    m_search = new StorageSearchField(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Search items across System Data categories…")));
    m_search->setObjectName(QStringLiteral("systemDataSearch"));
    searchRow->addWidget(m_search, 1);
    m_clearSearch = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0, std::nullopt, 0, -1});
    m_clearSearch->setObjectName(QStringLiteral("clearSearch"));
    m_clearSearch->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clear")));
    m_clearSearch->setAccessibleName(m_clearSearch->toolTip());
    auto* clearRow = storageRow(0, QMargins(2, 2, 2, 2));
    clearRow->addWidget(new StorageSymbol(QStringLiteral("xmark.circle.fill"), 11, StorageHue::secondary));
    m_clearSearch->setLayout(clearRow);
    searchRow->addWidget(m_clearSearch, 0, Qt::AlignVCenter);
    search->setLayout(searchRow);
    reportColumn->addWidget(search);
    m_cards = storageColumn(12);
    reportColumn->addLayout(m_cards);
    // Takes up the spare height, so a few collapsed cards sit at the top instead of spreading over
    // the page.
    reportColumn->addStretch(1);
    auto* area = new CardScrollArea(report);
    area->setObjectName(QStringLiteral("systemDataReport"));
    m_content->addWidget(area);
    // Typing goes to the state, and the state's changed signal comes back through refresh. The
    // round trip ends there, because refresh sets the field's text only when it differs from the
    // query.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) { m_state->setSearchQuery(text); });
    // Clearing the field is enough: textChanged then carries the empty query to the state by the
    // same path as typing.
    connect(m_clearSearch, &QAbstractButton::clicked, this, [this] { m_search->clear(); });

    // Clear: a completed scan that found no category at all.
    auto* clearPageWidget = new QWidget;
    auto* clearColumn = new QVBoxLayout(clearPageWidget);
    clearColumn->setContentsMargins(32, 0, 32, 0);
    clearColumn->setSpacing(8);
    clearColumn->addStretch(1);
    clearColumn->addWidget(new StorageSymbol(QStringLiteral("checkmark.shield.fill"), 34, StorageHue::green), 0, Qt::AlignHCenter);
    auto* clearTitle = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "System Data Clear")), CardStyle::body(QFont::Bold),
                                       StorageHue::primary);
    clearTitle->setAlignment(Qt::AlignCenter);
    clearColumn->addWidget(clearTitle);
    auto* clearText = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No unneeded build or package caches were detected.")),
                                      CardStyle::caption(), StorageHue::secondary);
    clearText->setAlignment(Qt::AlignCenter);
    clearText->setWordWrap(true);
    clearColumn->addWidget(clearText);
    clearColumn->addStretch(1);
    m_content->addWidget(clearPageWidget);
    column->addWidget(m_content, 1);

    // The footer: what is ticked, Close and Reclaim.
    column->addWidget(new Divider(ink::primary(), 0.1));
    StoragePlate* footer = storageBand(StorageHue::primary, 0.03);
    auto* footerRow = storageRow(12, QMargins(16, 10, 16, 10));
    auto* lines = storageColumn(2);
    // Created empty; refresh writes the category count and the selected size into it.
    m_footer = new StorageText(QString(), CardStyle::caption(QFont::DemiBold), StorageHue::primary);
    m_footer->setObjectName(QStringLiteral("footer"));
    lines->addWidget(m_footer);
    lines->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "What you reclaim is deleted for good, not moved to the Trash.")),
                                     CardStyle::caption2(), StorageHue::secondary));
    footerRow->addLayout(lines, 1);
    // The label of this button does not change, so it is added once here and not through
    // xrayButtonLabel. The click closes window(), the top-level window the view sits in, not just
    // this widget.
    auto* close = xrayTextButton("closeButton", StoragePlateLook{StorageHue::veil, 0.1, std::nullopt, 0, 6}, QMargins(14, 7, 14, 7));
    close->layout()->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Close")), CardStyle::caption(QFont::Medium),
                                               StorageHue::primary));
    // The window hides (it is kept); Escape does the same.
    connect(close, &QAbstractButton::clicked, this, [this] { window()->close(); });
    footerRow->addWidget(close, 0, Qt::AlignVCenter);
    m_reclaim = xrayTextButton("reclaimButton", StoragePlateLook{StorageHue::purple, 1, std::nullopt, 0, 8}, QMargins(14, 7, 14, 7));
    // Asks first: after this click is done.
    connect(m_reclaim, &QAbstractButton::clicked, this, [this] { m_state->requestReclaim(); }, Qt::QueuedConnection);
    footerRow->addWidget(m_reclaim, 0, Qt::AlignVCenter);
    footer->setLayout(footerRow);
    column->addWidget(footer);

    // Connected only after all the widgets exist, since refresh uses the buttons, pages, search
    // field and footer without checking them for null.
    connect(m_state, &SystemDataXRayState::changed, this, &SystemDataXRayView::refresh);
    // Nothing has changed yet to trigger a first drawing, so it is done by hand. Without it the
    // Rescan and Reclaim buttons would stay without labels until the state's first signal.
    refresh();
}

// Qt also sends a show event when a minimized window is restored, and spontaneous events are not
// filtered out here, so that asks for a scan as well. The state does not start another one while
// one is under way.
void SystemDataXRayView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_state->scanOnAppearance();
}

// Names the page that is really on the stack instead of working it out from the state again, so
// the answer reflects what the last refresh put on screen.
QString SystemDataXRayView::form() const
{
    switch (m_content->currentIndex()) {
    case xrayScanningPage: return QStringLiteral("scanning");
    case xrayReportPage: return QStringLiteral("report");
    default: return QStringLiteral("clear");
    }
}

QString SystemDataXRayView::footerText() const
{
    return m_footer->text();
}

// Brings the widgets in line with the state. It takes no account of what changed, so it can be
// called at any time; the steps that would be costly or would disturb the user check for a real
// difference first.
void SystemDataXRayView::refresh()
{
    const SystemDataXRayData& data = m_state->data();
    const quint64 selected = m_state->selectedTotalBytes();

    m_rescan->setEnabled(m_state->canRescan());
    m_reclaim->setEnabled(m_state->canReclaim());
    // The colour follows the selected size, while being enabled follows canReclaim, so the two are
    // decided apart: a selection of 0 bytes gives the grey look whatever canReclaim says.
    m_reclaim->setLook(selected != 0 ? StoragePlateLook{StorageHue::purple, 1, std::nullopt, 0, 8}
                                     : StoragePlateLook{StorageHue::secondary, 0.5, std::nullopt, 0, 8});
    // The labels are rebuilt only when one of the two flags flips. When a scan starts, the pair
    // goes from {false, false} to {true, false} and the spinner is created once; a keystroke in
    // the search during that scan leaves the pair equal, so the running spinner is not replaced by
    // a new one.
    const std::pair busy{data.isScanning, data.isReclaiming};
    if (m_shownBusy != busy) {
        m_shownBusy = busy;
        xrayButtonLabel(m_rescan, data.isScanning, QStringLiteral("arrow.clockwise"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Rescan")),
                       kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scanning…")), CardStyle::caption(QFont::Medium), StorageHue::primary);
        xrayButtonLabel(m_reclaim, data.isReclaiming, QStringLiteral("sparkles"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Reclaim Selected")),
                       kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Reclaiming…")), CardStyle::caption(QFont::Bold), StorageHue::white);
    }

    // Which page fits is decided by systemDataXRay::form from the two flags and the categories;
    // this switch only translates its answer into a page index.
    switch (systemDataXRay::form(data.isScanning, data.hasScanned, data.categories)) {
    case systemDataXRay::Form::scanning: m_content->setCurrentIndex(xrayScanningPage); break;
    case systemDataXRay::Form::report: m_content->setCurrentIndex(xrayReportPage); break;
    case systemDataXRay::Form::clear: m_content->setCurrentIndex(xrayClearPage); break;
    }
    // Setting the text of a QLineEdit moves the cursor to the end and drops the selection and undo
    // history, even when the text is the same. Without the comparison, typing in the middle of a
    // word would throw the cursor to the end after each letter.
    if (m_search->text() != data.searchQuery)
        m_search->setText(data.searchQuery);
    m_clearSearch->setVisible(!data.searchQuery.isEmpty());
    // The count is of all categories in the report, ticked or not; only the size depends on the
    // ticks. The count also picks the plural form of the translation, and the size goes in for %@.
    m_footer->setText(kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n Categories · %@ selected"), data.categories.size(),
                               {Format::bytes(selected)}));
    fillReport();
}

// Rebuilds the summary and the cards, but only if the state differs from what was last drawn. The
// comparison covers the whole data struct, so a field added there causes rebuilds without any
// change here; one that the report does not show should be blanked like the busy flags.
void SystemDataXRayView::fillReport()
{
    // A copy, since the flags are changed just for the comparison and the state's own data must
    // stay as it is.
    SystemDataXRayData now = m_state->data();
    // The busy flags show in the buttons only.
    now.isScanning = false;
    // With both flags blanked, the mere start of a scan compares equal, so the list already shown
    // stays in place while the button's spinner runs.
    now.isReclaiming = false;
    if (m_shown == now)
        return;
    m_shown = now;
    // The old widgets are removed here, including the toggle whose click may have led to this
    // call. That is why the handlers in the cards must not run inside the click itself.
    clearLayout(m_summarySlot);
    m_summarySlot->addWidget(makeSummary());
    clearLayout(m_cards);
    // The cards keep the order of the report; nothing is sorted here.
    for (const SystemDataCategory& category : now.categories)
        m_cards->addWidget(makeCard(category));
}

// Builds the card above the search field: the total on the left, at most one notice on the right,
// then errors, bar and legend. The returned widget has no parent until fillReport adds it to the
// slot.
QWidget* SystemDataXRayView::makeSummary()
{
    const SystemDataXRayData& data = m_state->data();
    const quint64 total = systemDataXRay::identifiedTotalBytes(data.categories);
    const quint64 selected = m_state->selectedTotalBytes();
    auto* card = new StoragePlate(StoragePlateLook{StorageHue::primary, 0.04, StorageHue::primary, 0.08, 12});
    card->setObjectName(QStringLiteral("summaryCard"));
    auto* c = storageColumn(12, QMargins(14, 14, 14, 14));

    auto* top = storageRow(8);
    auto* totals = storageColumn(2);
    totals->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Total Identified System Data")), CardStyle::caption(QFont::DemiBold),
                                      StorageHue::secondary));
    auto* figure = new StorageText(Format::bytes(total), QuorvelFont::system(26, QFont::Bold, QuorvelFont::Design::rounded),
                                   StorageHue::primary);
    figure->setObjectName(QStringLiteral("identifiedTotal"));
    totals->addWidget(figure);
    top->addLayout(totals);
    top->addStretch(1);
    // The result of the last reclaim takes precedence over the "Ready to Reclaim" amount, as there
    // is room for one of them. While a result is shown, the selected size can still be read in the
    // footer.
    if (data.reclaimOutcome) {
        const systemDataXRay::Outcome outcome = systemDataXRay::outcome(*data.reclaimOutcome);
        // One flag decides both hue and symbol, so a warning is told apart by its shape too and
        // not by colour alone.
        const StorageHue hue = outcome.warning ? StorageHue::orange : StorageHue::green;
        auto* badge = new StoragePlate(StoragePlateLook{hue, 0.12, std::nullopt, 0, -1});
        badge->setObjectName(QStringLiteral("outcomeBadge"));
        auto* badgeRow = storageRow(6, QMargins(10, 6, 10, 6));
        badgeRow->addWidget(new StorageSymbol(outcome.warning ? QStringLiteral("exclamationmark.triangle.fill")
                                                              : QStringLiteral("checkmark.circle.fill"),
                                              12, hue),
                            0, Qt::AlignVCenter);
        auto* text = new StorageText(outcome.text, CardStyle::subheadline(QFont::Bold), hue);
        text->setObjectName(QStringLiteral("outcomeText"));
        badgeRow->addWidget(text);
        badge->setLayout(badgeRow);
        top->addWidget(badge, 0, Qt::AlignVCenter);
    } else if (selected != 0) {
        auto* ready = storageColumn(2);
        ready->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Ready to Reclaim")), CardStyle::caption2(QFont::Medium),
                                         StorageHue::secondary),
                         0, Qt::AlignRight);
        auto* amount = new StorageText(Format::bytes(selected), CardStyle::subheadline(QFont::Bold), StorageHue::cyan);
        amount->setObjectName(QStringLiteral("readyToReclaim"));
        ready->addWidget(amount, 0, Qt::AlignRight);
        top->addLayout(ready);
    }
    c->addLayout(top);

    // Each error gets a line of its own below the badge. A reclaim that left two items behind with
    // an error each shows the badge and two orange lines; one without errors adds nothing here.
    if (data.reclaimOutcome)
        for (const QString& error : data.reclaimOutcome->errors) {
            auto* line = new StorageText(error, CardStyle::caption2(QFont::Medium), StorageHue::orange);
            line->setObjectName(QStringLiteral("reclaimError"));
            line->setWordWrap(true);
            c->addWidget(line);
        }
    // With a total of zero there is nothing to divide up, so the bar is left out instead of
    // showing an empty track.
    if (total != 0)
        c->addWidget(new SystemDataDistributionBar(data.categories));
    auto* legend = storageRow(12);
    for (const SystemDataCategory& category : data.categories) {
        // Empty categories get no legend entry. Sizes of 4 GB, 0 and 1 GB give two entries, the
        // first and the third, in the report's order.
        if (category.sizeBytes == 0)
            continue;
        auto* entry = storageRow(4);
        entry->addWidget(new StorageDot(7, systemDataXRay::hue(category.id)), 0, Qt::AlignVCenter);
        auto* word = new StorageText(systemDataXRay::legendWord(category.title), QuorvelFont::system(11, QFont::Medium), StorageHue::secondary);
        word->setObjectName(QStringLiteral("legendWord"));
        entry->addWidget(word);
        legend->addLayout(entry);
    }
    legend->addStretch(1);
    c->addLayout(legend);
    card->setLayout(c);
    return card;
}

// Builds one category: a header that is always there and, when expanded, its item rows. An
// unavailable category is reduced to a grey header without box, item count, size or chevron, and
// cannot be ticked or opened.
QWidget* SystemDataXRayView::makeCard(const SystemDataCategory& category)
{
    const SystemDataXRayData& data = m_state->data();
    const StorageHue tint = category.isAvailable ? systemDataXRay::hue(category.id) : StorageHue::secondary;
    auto* card = new StoragePlate(StoragePlateLook{StorageHue::primary, category.isAvailable ? 0.03 : 0.015, StorageHue::primary, 0.07, 10});
    card->setObjectName(QStringLiteral("categoryCard"));
    // All cards share one object name, so these properties are what tells them apart from outside.
    card->setProperty("category", rawValue(category.id));
    card->setProperty("available", category.isAvailable);
    auto* c = storageColumn(0);

    auto* header = storageRow(10, QMargins(12, 12, 12, 12));
    // The box, symbol and titles are one toggle: a click on the name ticks it too.
    auto* toggle = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0, std::nullopt, 0, 6});
    toggle->setObjectName(QStringLiteral("categoryToggle"));
    toggle->setAccessibleName(category.title);
    toggle->setEnabled(category.isAvailable);
    toggle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* toggleRow = storageRow(10);
    if (category.isAvailable) {
        // Shows the category's own tick, not a summary of its items. An item counts towards the
        // selection only if both it and its category are ticked.
        auto* box = new StorageSymbol(category.isSelected ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"), 16,
                                      category.isSelected ? tint : StorageHue::secondary);
        box->setObjectName(QStringLiteral("categoryBox"));
        toggleRow->addWidget(box, 0, Qt::AlignVCenter);
    }
    auto* icon = new StorageSymbol(category.icon, 13, tint);
    // Symbols differ in width; the fixed 22 pixels make the titles of all cards start at the same
    // place.
    icon->setFixedWidth(22);
    toggleRow->addWidget(icon, 0, Qt::AlignVCenter);
    auto* texts = storageColumn(2);
    auto* titleRow = storageRow(6);
    auto* title = new StorageText(category.title, CardStyle::callout(QFont::Bold),
                                  category.isAvailable ? StorageHue::primary : StorageHue::secondary);
    title->setObjectName(QStringLiteral("categoryTitle"));
    titleRow->addWidget(title);
    // This is the number of items in the category as a whole; a search that hides some rows does
    // not lower it.
    if (category.isAvailable)
        titleRow->addWidget(new StorageText(kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n items"), category.items.size()),
                                            CardStyle::caption2(), StorageHue::secondary),
                            0, Qt::AlignBottom);
    titleRow->addStretch(1);
    texts->addLayout(titleRow);
    // A category this computer does not have says so in place of the engine's description.
    auto* detail = new StorageText(category.isAvailable ? category.detail
                                                        : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Not available on this system")),
                                   CardStyle::caption2(), category.isAvailable ? StorageHue::secondary : StorageHue::tertiary);
    detail->setObjectName(QStringLiteral("categoryDetail"));
    detail->setWordWrap(true);
    texts->addWidget(detail);
    toggleRow->addLayout(texts, 1);
    toggle->setLayout(toggleRow);
    // Queued because the toggle leads to a rebuild that removes this button, which must not happen
    // while it is still sending its click. The id is captured by value, as category is a reference
    // into a local copy in fillReport that is gone by the time of the click.
    connect(toggle, &QAbstractButton::clicked, this, [this, id = category.id] { m_state->toggleCategory(id); }, Qt::QueuedConnection);
    header->addWidget(toggle, 1);

    // Availability is needed as well as the id, because the set of expanded ids holds all five
    // categories from the start, including any that this computer does not have.
    const bool expanded = category.isAvailable && data.expandedCategoryIDs.contains(category.id);
    if (category.isAvailable) {
        auto* size = new StorageText(Format::bytes(category.sizeBytes),
                                     QuorvelFont::system(12, QFont::Bold, QuorvelFont::Design::monospaced),
                                     systemDataXRay::isLarge(category.sizeBytes) ? StorageHue::orange : StorageHue::primary);
        size->setObjectName(QStringLiteral("categorySize"));
        header->addWidget(size, 0, Qt::AlignVCenter);
        auto* chevron = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0, std::nullopt, 0, 4});
        chevron->setObjectName(QStringLiteral("chevron"));
        chevron->setAccessibleName(expanded ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Collapse")) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Expand")));
        auto* chevronRow = storageRow(0, QMargins(4, 4, 4, 4));
        chevronRow->addWidget(new StorageSymbol(expanded ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down"), 10,
                                                StorageHue::secondary));
        chevron->setLayout(chevronRow);
        // Queued for the same reason as the category toggle: opening or closing the card rebuilds
        // it together with this chevron.
        connect(chevron, &QAbstractButton::clicked, this, [this, id = category.id] { m_state->toggleExpanded(id); },
                Qt::QueuedConnection);
        header->addWidget(chevron, 0, Qt::AlignVCenter);
    }
    c->addLayout(header);

    if (expanded) {
        c->addWidget(new Divider(ink::primary(), 0.1));
        // The search narrows the rows of expanded cards only. A collapsed card stays collapsed
        // even if it holds a match, and the size and count in the header remain those of the full
        // category.
        const QList<SystemDataItem> shown = systemDataXRay::filteredItems(category, data.searchQuery, m_state->services().home);
        // Reached both when the category has no items and when the search hides them all, so an
        // open card does not end in a blank space.
        if (shown.isEmpty()) {
            auto* none = new StorageText(systemDataXRay::noRowsText(category), CardStyle::caption(), StorageHue::secondary);
            none->setObjectName(QStringLiteral("noRows"));
            none->setContentsMargins(12, 12, 12, 12);
            c->addWidget(none);
        } else {
            auto* rows = storageColumn(0, QMargins(0, 4, 0, 4));
            // Taken from the full list, not from the filtered one. last() requires a list that is
            // not empty, so it is read only in this branch, where there are rows to show.
            const QString lastID = category.items.last().id;
            for (const SystemDataItem& item : shown) {
                rows->addWidget(makeItemRow(category, item));
                // Under every row but the category's last one, even when the search hides that.
                if (item.id != lastID) {
                    // With items A, B and C, a search that leaves A and B draws a line under both,
                    // since C is the last item; one that leaves A and C draws a line under A
                    // alone.
                    auto* divider = storageRow(0, QMargins(38, 0, 0, 0));
                    divider->addWidget(new Divider(ink::primary(), 0.08));
                    rows->addLayout(divider);
                }
            }
            c->addLayout(rows);
        }
    }
    card->setLayout(c);
    return card;
}

// Builds one item: a wide toggle with box, name and detail, then the size and, where the path was
// found, a reveal button. The latter two lie outside the toggle, so a click on them does not
// change the tick.
QWidget* SystemDataXRayView::makeItemRow(const SystemDataCategory& category, const SystemDataItem& item)
{
    auto* rowWidget = new QWidget;
    rowWidget->setObjectName(QStringLiteral("itemRow"));
    // The rows share an object name, and the item's id tells them apart.
    rowWidget->setProperty("itemID", item.id);
    auto* r = storageRow(10, QMargins(14, 6, 14, 6));
    auto* toggle = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0, std::nullopt, 0, 6});
    toggle->setObjectName(QStringLiteral("itemToggle"));
    toggle->setAccessibleName(item.name);
    toggle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* toggleRow = storageRow(10);
    // The box follows the item's own tick, even when the category above it is not ticked and the
    // item would therefore not be reclaimed. A ticked box takes the category's hue.
    auto* box = new StorageSymbol(item.isSelected ? QStringLiteral("checkmark.square.fill") : QStringLiteral("square"), 13,
                                  item.isSelected ? systemDataXRay::hue(category.id) : StorageHue::secondary);
    box->setObjectName(QStringLiteral("itemBox"));
    toggleRow->addWidget(box, 0, Qt::AlignVCenter);
    auto* texts = storageColumn(1);
    auto* name = new StorageElidedText(item.name, CardStyle::caption(QFont::Medium), StorageHue::primary);
    name->setObjectName(QStringLiteral("itemName"));
    texts->addWidget(name);
    auto* detail = new StorageElidedText(item.detail, CardStyle::caption2(), StorageHue::secondary);
    detail->setObjectName(QStringLiteral("itemDetail"));
    texts->addWidget(detail);
    toggleRow->addLayout(texts, 1);
    toggle->setLayout(toggleRow);
    // Queued, as the rebuild after a tick replaces this row. The call carries copies of the two
    // ids instead of a reference to the item, so it does not depend on the list this row was built
    // from.
    connect(toggle, &QAbstractButton::clicked, this, [this, id = category.id, itemID = item.id] { m_state->toggleItem(id, itemID); },
            Qt::QueuedConnection);
    r->addWidget(toggle, 1);
    auto* size = new StorageText(Format::bytes(item.sizeBytes), QuorvelFont::system(11, QFont::DemiBold, QuorvelFont::Design::monospaced),
                                 StorageHue::primary);
    size->setObjectName(QStringLiteral("itemSize"));
    r->addWidget(size, 0, Qt::AlignVCenter);
    // Some items have no url, so that is tested before it is used. The second test looks the path
    // up in the set gathered when the report came, which keeps file system access out of the
    // drawing; a path removed since then keeps its button until the next report.
    if (item.url && m_state->data().revealable.contains(item.url->toLocalFile())) {
        auto* reveal = new StoragePlateButton(StoragePlateLook{StorageHue::primary, 0.06, std::nullopt, 0, 4});
        reveal->setObjectName(QStringLiteral("revealButton"));
        reveal->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Reveal in File Manager")));
        reveal->setAccessibleName(reveal->toolTip());
        auto* revealRow = storageRow(0, QMargins(4, 4, 4, 4));
        revealRow->addWidget(new StorageSymbol(QStringLiteral("folder"), 10, StorageHue::secondary));
        reveal->setLayout(revealRow);
        // The item is captured as a whole copy, because the reference passed to this method does
        // not outlive the rebuild that made the row.
        connect(reveal, &QAbstractButton::clicked, this, [this, item] { m_state->reveal(item); });
        r->addWidget(reveal, 0, Qt::AlignVCenter);
    }
    rowWidget->setLayout(r);
    return rowWidget;
}

} // namespace quorvel
