/*
 * Shows the NVMe health card and reads the drive again each time the view appears. The path runs
 * one way: showEvent() starts a fetch, its answer goes to setSnapshot(), and rebuild() works out
 * the figures and swaps in a whole new card if they differ from the last ones. Nothing in a
 * finished card is updated in place, so the ring and the wear bar take their values when
 * constructed and only paint them. A counter shared by showEvent() and its callback lets an older
 * fetch be recognised and dropped.
 */
#include "Quorvel/Storage/NVMeHealthView.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/WhenFinished.h"

#include "QuorvelWidgets/Views/LayoutClearing.h"
#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/QuorvelBentoCard.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QPainter>
#include <QVBoxLayout>

Q_DECLARE_LOGGING_CATEGORY(lcStorageWindows)

namespace quorvel {
namespace {

QFont nvmeFont(double size, QFont::Weight weight = QFont::Normal, bool mono = false)
{
    return QuorvelFont::system(size, weight, mono ? QuorvelFont::Design::monospaced : QuorvelFont::Design::standard);
}

QWidget* statusBadge(const NVMeCardFigures::Badge& badge)
{
    auto* plate = new StoragePlate(StoragePlateLook{badge.hue, 0.12, std::nullopt, 0, 5});
    plate->setObjectName(QStringLiteral("nvmeBadge"));
    auto* row = storageRow(4, QMargins(6, 2, 7, 2));
    row->addWidget(new StorageSymbol(badge.symbol, 9, badge.hue), 0, Qt::AlignVCenter);
    auto* text = new StorageText(badge.text, nvmeFont(9.5, QFont::Bold), badge.hue);
    text->setObjectName(QStringLiteral("nvmeBadgeText"));
    row->addWidget(text);
    plate->setLayout(row);
    // Fixed in both directions, so the badge keeps to its contents when the card's header has room
    // to spare.
    plate->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return plate;
}

QWidget* tile(const NVMeCardFigures::Tile& t)
{
    auto* plate = new StoragePlate(StoragePlateLook{t.hue, 0.08, std::nullopt, 0, 6});
    plate->setObjectName(QStringLiteral("nvmeTile"));
    auto* column = new QVBoxLayout(plate);
    column->setContentsMargins(6, 5, 6, 5);
    column->setSpacing(1);
    column->addWidget(new StorageText(t.title, nvmeFont(9), StorageHue::secondary), 0, Qt::AlignHCenter);
    auto* value = new StorageText(t.value, nvmeFont(11, QFont::Bold, true), t.hue);
    value->setObjectName(QStringLiteral("nvmeTileValue"));
    column->addWidget(value, 0, Qt::AlignHCenter);
    return plate;
}

// The figures of a loaded card.
QWidget* panel(const NVMeCardFigures& f)
{
    auto* plate = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.04, StorageHue::veil, 0.08, 10});
    plate->setObjectName(QStringLiteral("nvmePanel"));
    auto* column = new QVBoxLayout(plate);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);

    auto* gauge = storageRow(12);
    gauge->addWidget(new NVMeHealthRing(f.ringFraction, f.ringText, f.ringHue), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* model = new StorageElidedText(f.model, CardStyle::caption(QFont::DemiBold), StorageHue::primary);
    model->setObjectName(QStringLiteral("nvmeModel"));
    texts->addWidget(model);
    auto* life = storageRow(4);
    life->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Remaining Life:")), nvmeFont(10.5), StorageHue::secondary));
    // The mint hue is kept for a real figure; a dash stays as muted as its label.
    auto* years = new StorageText(f.remainingLife, nvmeFont(10.5, QFont::Bold), f.remainingKnown ? StorageHue::mint : StorageHue::secondary);
    years->setObjectName(QStringLiteral("nvmeRemainingLife"));
    life->addWidget(years);
    life->addStretch(1);
    texts->addLayout(life);
    auto* daily = new StorageText(f.dailyWrite, nvmeFont(9.5), StorageHue::secondary);
    daily->setObjectName(QStringLiteral("nvmeDailyWrite"));
    texts->addWidget(daily);
    gauge->addLayout(texts, 1);
    column->addLayout(gauge);

    auto* endurance = new QVBoxLayout;
    endurance->setSpacing(4);
    auto* head = storageRow(6);
    head->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Total Bytes Written (TBW)")), nvmeFont(10.5), StorageHue::secondary));
    head->addStretch(1);
    auto* tbw = new StorageText(f.endurance, nvmeFont(10.5, QFont::DemiBold, true), StorageHue::primary);
    tbw->setObjectName(QStringLiteral("nvmeEndurance"));
    head->addWidget(tbw);
    // The rated figure follows from the drive's size, so the note and its tooltip keep it from
    // being read as the maker's own number. It is absent when no drive was found, as there is then
    // only a dash to explain.
    if (f.enduranceIsEstimate) {
        auto* note = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "estimate")), nvmeFont(9, QFont::Medium), StorageHue::tertiary);
        note->setObjectName(QStringLiteral("nvmeEstimate"));
        note->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The usual rated endurance of a drive this size, not the drive's own.")));
        head->addWidget(note);
    }
    endurance->addLayout(head);
    auto* bar = new NVMeWearBar(f.wearPercent);
    bar->setObjectName(QStringLiteral("nvmeWearBar"));
    endurance->addWidget(bar);
    column->addLayout(endurance);

    auto* tiles = storageRow(6);
    // The equal stretch factor shares the width out among the tiles, whatever the length of their
    // values.
    for (const NVMeCardFigures::Tile& t : f.tiles)
        tiles->addWidget(tile(t), 1);
    column->addLayout(tiles);
    return plate;
}

} // namespace

NVMeHealthView::NVMeHealthView(Fetch fetch, QWidget* parent) : QWidget(parent), m_fetch(std::move(fetch))
{
    setObjectName(QStringLiteral("nvmeHealthView"));
    m_slot = new QVBoxLayout(this);
    m_slot->setContentsMargins(0, 0, 0, 0);
    // m_built is still false during this call. With no snapshot, make() returns default figures,
    // which equal a default m_figures, so without the flag the first rebuild() would return early
    // and leave the view empty.
    rebuild();
    m_built = true;
}

void NVMeHealthView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Without a fetch function the view shows only what setSnapshot() is given, and stays at
    // "Reading…" until then.
    if (!m_fetch)
        return;
    // Each appearance reads the drive again; the newest answer is the one shown.
    const quint64 fetch = ++m_newestFetch;
    // The callback keeps the number of its own fetch. If the view is shown twice, the fetches are
    // 1 and 2; should 1 finish late, it no longer equals m_newestFetch and is dropped.
    whenFinished(m_fetch(), this, [this, fetch](QFuture<NVMeDriveHealthSnapshot> future) {
        // A cancelled read or one without a result leaves the present card standing. The count has
        // to be checked before result(), which needs a result to hand out.
        if (fetch != m_newestFetch || future.isCanceled() || future.resultCount() < 1)
            return;
        setSnapshot(future.result());
    });
}

// Passing no snapshot takes the card back to its loading look, since make() then returns the
// default figures.
void NVMeHealthView::setSnapshot(const std::optional<NVMeDriveHealthSnapshot>& snapshot)
{
    m_snapshot = snapshot;
    if (snapshot)
        qCDebug(lcStorageWindows).noquote() << "nvme health:" << rawValue(snapshot->smartStatus) << "|" << snapshot->deviceModel
                                           << "|" << snapshot->controller.value_or(QStringLiteral("no controller"));
    rebuild();
}

void NVMeHealthView::rebuild()
{
    const NVMeCardFigures figures = NVMeCardFigures::make(m_snapshot);
    // Figures are compared, not snapshots, so a change too small to show keeps the card. If only
    // the daily write goes from 12.51 to 12.54 GB, both read "12.5" and nothing is rebuilt.
    if (m_built && figures == m_figures)
        return;
    m_figures = figures;
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    if (figures.loading) {
        auto* row = storageRow(6);
        row->addStretch(1);
        row->addWidget(new StorageSpinner(12), 0, Qt::AlignVCenter);
        auto* reading = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Reading…")), nvmeFont(10.5), StorageHue::secondary);
        reading->setObjectName(QStringLiteral("nvmeReading"));
        row->addWidget(reading);
        row->addStretch(1);
        column->addLayout(row);
    } else {
        column->addWidget(panel(figures));
    }
    BentoCardOptions options;
    // The title is only marked for translation here; what goes into the options is the
    // untranslated source text.
    options.title = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "NVMe SSD S.M.A.R.T. & WEAR"));
    options.icon = QStringLiteral("sparkle.magnifyingglass");
    options.glow = BentoGlowAccent::violet;
    // There is no badge while loading, so the card's header then has no trailing widget.
    if (figures.badge)
        options.trailingAction = statusBadge(*figures.badge);
    auto* card = new QuorvelBentoCard(options, content);
    card->setObjectName(QStringLiteral("nvmeCard"));
    // The new card is complete before the old one is cleared out, and the slot holds one card at a
    // time.
    clearLayout(m_slot);
    m_slot->addWidget(card);
}

NVMeHealthRing::NVMeHealthRing(std::optional<double> fraction, QString text, StorageHue hue, QWidget* parent)
    : QWidget(parent), m_fraction(fraction), m_text(std::move(text)), m_hue(hue)
{
    setObjectName(QStringLiteral("nvmeRing"));
    setFixedSize(46, 46);
}

void NVMeHealthRing::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SystemColors colors = ViewEnvironment::colors(this);
    // The pen is 5 wide and centred on the outline, so an inset of half that keeps the whole
    // stroke inside the 46-point square.
    const QRectF ring = QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5);
    p.setPen(QPen(withOpacity(colors.primary, 0.08), 5));
    p.drawEllipse(ring);
    // A fraction of 0 leaves just the track, as an unknown one does; the text colour chosen below
    // still tells the two apart.
    if (m_fraction && *m_fraction > 0) {
        // Qt measures arcs in sixteenths of a degree. The start, 90 * 16 = 1440, is the top of the
        // circle, and a fraction of 0.9 spans 0.9 * 360 * 16 = 5184, negated to run clockwise.
        p.setPen(QPen(storageColor(m_hue, colors), 5, Qt::SolidLine, Qt::RoundCap));
        // From the top, clockwise (Qt's angles run counter-clockwise).
        p.drawArc(ring, 90 * 16, -static_cast<int>(std::lround(std::min(*m_fraction, 1.0) * 360 * 16)));
    }
    p.setPen(m_fraction ? colors.primary : colors.secondary);
    p.setFont(nvmeFont(11, QFont::Bold, true));
    p.drawText(QRectF(rect()), Qt::AlignCenter, m_text);
}

NVMeWearBar::NVMeWearBar(std::optional<double> wearPercent, QWidget* parent) : QWidget(parent), m_wear(wearPercent)
{
    setFixedHeight(5);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Unknown wear gives no fill, whereas a known wear of 0 still gets the 4-point minimum, so the bar
// shows that a reading exists.
double NVMeWearBar::fillWidth() const
{
    return m_wear ? NVMeCardFigures::wearFillWidth(width(), *m_wear) : 0;
}

void NVMeWearBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SystemColors colors = ViewEnvironment::colors(this);
    const QRectF track(rect());
    // A radius of half the height rounds the ends fully: 2.5 for the fixed height of 5.
    p.fillPath(paint::roundedRect(track, track.height() / 2), withOpacity(colors.primary, 0.08));
    if (!m_wear)
        return;
    const QRectF fill(track.left(), track.top(), fillWidth(), track.height());
    // The gradient spans the fill and not the track, so even a short fill runs from mint all the
    // way to blue.
    QLinearGradient gradient(fill.topLeft(), fill.topRight());
    gradient.setColorAt(0, colors.mint);
    gradient.setColorAt(1, colors.blue);
    p.fillPath(paint::roundedRect(fill, fill.height() / 2), gradient);
}

} // namespace quorvel
