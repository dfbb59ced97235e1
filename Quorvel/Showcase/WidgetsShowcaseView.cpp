/*
 * Shows a page of clickable widget previews and keeps their figures current while it is on screen.
 * refreshFigures() is the meeting point: it gathers the telemetry snapshot, the network rollup and
 * the disk history into one Figures value, then hands it to the cards and to an open guide. The
 * change signals of the store and of the usage model lead there, and so does a finished read of
 * the daily totals. Showing the page starts the store and a new read; hiding it stops the store. A
 * click on a card goes to openGuide(), which presents one sheet at a time.
 */
#include "Quorvel/Showcase/WidgetsShowcaseView.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/SheetPresenter.h"
#include "Quorvel/Popover/TelemetryStore.h"
#include "Quorvel/Showcase/WidgetAddGuideSheet.h"
#include "Quorvel/Showcase/WidgetPreviewCard.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>

namespace quorvel {

namespace {

Q_LOGGING_CATEGORY(lcShowcase, "quorvel.app.widgets")

// The day-by-day totals read each time the page shows: enough for the last 30 days.
constexpr int usageDays = 31;

// A section's heading in the scheme's main text colour.
QLabel* sectionHeader(const QString& text, const QString& name)
{
    auto* label = new CardLabel(text, CardStyle::body(QFont::Bold));
    label->setObjectName(name);
    return label;
}

// The desktop cards' panel: a warm gradient in a rounded, outlined frame.
class HomePanel : public QWidget {
public:
    explicit HomePanel(QWidget* parent = nullptr) : QWidget(parent) { setObjectName(QStringLiteral("widgetsHomePanel")); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A one pixel pen is centred on its path, so the half pixel inset keeps the outline whole:
        // a panel 300 wide has its path from 0.5 to 299.5 and its stroke from 0 to 300.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath shape;
        shape.addRoundedRect(r, 24, 24);
        QLinearGradient fill(r.topLeft(), r.bottomRight());
        const QList<QColor> stops{QColor::fromRgbF(0.95f, 0.12f, 0.15f), QColor::fromRgbF(0.98f, 0.45f, 0.15f),
                                  QColor::fromRgbF(0.95f, 0.65f, 0.25f), QColor::fromRgbF(0.65f, 0.15f, 0.55f),
                                  QColor::fromRgbF(0.45f, 0.12f, 0.65f)};
        // Spreads the colours evenly: with five stops the divisor is 4, so they sit at 0, 0.25,
        // 0.5, 0.75 and 1. The list needs at least two colours, or the divisor is zero.
        for (qsizetype i = 0; i < stops.size(); ++i)
            fill.setColorAt(double(i) / double(stops.size() - 1), stops.at(i));
        p.fillPath(shape, fill);
        p.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.15f), 1));
        p.drawPath(shape);
    }
};

} // namespace

// The usage model takes its function from m_deps, as the parameter has been moved from by then.
// This relies on m_deps being declared before m_usage in the class.
WidgetsShowcaseView::WidgetsShowcaseView(Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_deps(std::move(dependencies)), m_usage(new NetworkUsageViewModel(m_deps.dailyTotals, this))
{
    setObjectName(QStringLiteral("widgetsShowcase"));
    if (m_deps.makeTelemetryStore)
        m_store = m_deps.makeTelemetryStore();
    // The factory may be unset or return null, so each later use of m_store checks it again.
    if (m_store)
        connect(m_store.get(), &TelemetryStore::snapshotChanged, this, &WidgetsShowcaseView::refreshFigures);
    connect(m_usage, &NetworkUsageViewModel::daysChanged, this, &WidgetsShowcaseView::refreshFigures);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(20);

    const auto addPreview = [this](ShowcaseWidgetKind kind) {
        // Created without a parent: the card gets one when its layout becomes part of the page's
        // or the panel's layout.
        auto* card = new WidgetPreviewCard(kind);
        connect(card, &QAbstractButton::clicked, this, [this, kind] { openGuide(kind); });
        m_previews.append(card);
        return card;
    };

    auto* lock = new QVBoxLayout;
    lock->setSpacing(10);
    lock->addWidget(sectionHeader(showcase::title(ShowcaseWidgetKind::lockScreen), QStringLiteral("widgetsLockHeader")));
    lock->addWidget(addPreview(ShowcaseWidgetKind::lockScreen));
    column->addLayout(lock);

    auto* home = new QVBoxLayout;
    home->setSpacing(10);
    home->addWidget(sectionHeader(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Desktop Widgets")), QStringLiteral("widgetsHomeHeader")));
    auto* panel = new HomePanel;
    auto* cards = new QVBoxLayout(panel);
    cards->setContentsMargins(16, 16, 16, 16);
    cards->setSpacing(16);
    auto* small = new QHBoxLayout;
    small->setSpacing(14);
    // Equal stretch factors share the row's width evenly between the two small cards.
    small->addWidget(addPreview(ShowcaseWidgetKind::smallBattery), 1);
    small->addWidget(addPreview(ShowcaseWidgetKind::smallMemory), 1);
    cards->addLayout(small);
    cards->addWidget(addPreview(ShowcaseWidgetKind::mediumDisk));
    cards->addWidget(addPreview(ShowcaseWidgetKind::mediumNetwork));
    home->addWidget(panel);
    column->addLayout(home);

    // Fills the cards before the page is first shown. No read of the totals has answered yet, so
    // the usage is left out here.
    refreshFigures();
}

// Defined here because the unique_ptr member needs the complete TelemetryStore to delete it, and
// the header only declares that class.
WidgetsShowcaseView::~WidgetsShowcaseView() = default;

WidgetAddGuideSheet* WidgetsShowcaseView::guide() const
{
    return m_guide.data();
}

WidgetPreviewCard* WidgetsShowcaseView::preview(ShowcaseWidgetKind kind) const
{
    // Gives null for a kind that has no card on the page.
    for (WidgetPreviewCard* card : m_previews) {
        if (card->kind() == kind)
            return card;
    }
    return nullptr;
}

void WidgetsShowcaseView::openGuide(ShowcaseWidgetKind kind)
{
    // m_guide is a QPointer, so a sheet that was destroyed without its closing callback does not
    // block the next guide.
    if (!m_deps.sheets || m_guide)
        return;
    qCDebug(lcShowcase) << "guide opened:" << rawValue(kind);
    SheetPresenter* sheets = m_deps.sheets;
    auto* sheet = new WidgetAddGuideSheet(kind, m_figures, {});
    QPointer<WidgetAddGuideSheet> guard(sheet);
    // The sheet is the context of this connection and the page is not captured, so the button does
    // not depend on the page. The presenter is held as a plain pointer and must outlive the sheet.
    connect(sheet->doneButton(), &QAbstractButton::clicked, sheet, [sheets, guard] {
        if (guard)
            sheets->dismiss(guard);
    });
    // Set before present(), so that a further click is already refused and new figures already
    // reach the sheet while it comes up.
    m_guide = sheet;
    // However it closes, the page may open a guide again.
    sheets->present(this, sheet, [self = QPointer<WidgetsShowcaseView>(this)] {
        // The sheet can close after the page is gone.
        if (!self)
            return;
        self->m_guide = nullptr;
        qCDebug(lcShowcase) << "guide closed";
    });
    // Where the guide is in its window, for a driver of the real program.
    QTimer::singleShot(0, this, [guard] {
        if (!guard || !guard->window())
            return;
        const QRect r(guard->mapTo(guard->window(), QPoint(0, 0)), guard->size());
        qCDebug(lcShowcase).noquote()
            << QStringLiteral("guide at %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    });
}

void WidgetsShowcaseView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_store)
        m_store->start();
    qCDebug(lcShowcase) << "widgets page shown; its store runs";
    // Where each preview is in its window, once laid out, for a driver of the
    // real program (the debug log only).
    QTimer::singleShot(0, this, [this] {
        for (const WidgetPreviewCard* card : std::as_const(m_previews)) {
            const QRect r(card->mapTo(window(), QPoint(0, 0)), card->size());
            qCDebug(lcShowcase).noquote() << QStringLiteral("preview %1 at %2,%3 %4x%5")
                                                 .arg(rawValue(card->kind()))
                                                 .arg(r.x())
                                                 .arg(r.y())
                                                 .arg(r.width())
                                                 .arg(r.height());
        }
    });
    // The totals as they are now; the figures on screen stay until they answer.
    if (m_deps.dailyTotals) {
        // The continuation runs in the page's thread, and not at all when the read fails or is
        // cancelled. On the first read daysChanged may arrive while m_usageRead is still false, so
        // the call here is what brings the totals in.
        m_usage->refresh(usageDays).then(this, [this] {
            m_usageRead = true;
            refreshFigures();
        });
    }
}

void WidgetsShowcaseView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (m_store)
        m_store->stop();
    qCDebug(lcShowcase) << "widgets page hidden; its store stopped";
}

void WidgetsShowcaseView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The popover's own canvas: the page is light in a light popover, dark in a dark one.
    p.fillRect(rect(), ViewEnvironment::theme(this).canvas);
}

void WidgetsShowcaseView::refreshFigures()
{
    showcase::Inputs inputs;
    if (m_store)
        inputs.snapshot = m_store->snapshot();
    // Once a read has answered the flag stays set, so later shows keep the last totals while a new
    // read is under way.
    if (m_usageRead)
        inputs.usage = m_usage->rollup();
    if (m_deps.diskHistory)
        inputs.diskHistory = m_deps.diskHistory();
    m_figures = showcase::Figures::from(inputs);
    for (WidgetPreviewCard* card : m_previews)
        card->setFigures(m_figures);
    if (m_guide)
        m_guide->setFigures(m_figures);
}

} // namespace quorvel
