/*
 * Lays out a clickable summary card once, from a SystemInfo and a battery sample that stay as
 * given, and afterwards changes nothing but the uptime line. m_ticker drives refreshUptime()
 * between a show and a hide event, so a hidden card does no work. A click goes to openSheet(),
 * which hands a new sheet to the presenter. m_sheet remembers that sheet, blocks a second one and
 * lets the destructor close it.
 */
#include "Quorvel/System/SystemStatusCard.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/SheetPresenter.h"
#include "Quorvel/Parts/StorageParts.h"
#include "Quorvel/System/BatteryPill.h"
#include "Quorvel/System/SystemFactBadge.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/InstrumentSurface.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace quorvel {

namespace {

class CardDivider final : public QWidget {
public:
    CardDivider() { setFixedHeight(1); }

protected:
    // The colour is looked up at paint time, so a repaint is enough to pick up changed colours.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), withOpacity(ViewEnvironment::colors(this).secondary, 0.3));
    }
};

} // namespace

// `battery` is read here and not kept: a newer sample needs a new card. `sheets` is held by
// reference and used again in the destructor, so the presenter must outlive the card.
SystemStatusCard::SystemStatusCard(SystemInfo info, std::optional<BatterySample> battery, SheetPresenter& sheets,
                                   SystemInfoSheet::Dependencies sheet, QWidget* parent)
    : QAbstractButton(parent), m_info(std::move(info)), m_sheets(sheets), m_sheetDeps(std::move(sheet))
{
    setObjectName(QStringLiteral("systemStatusCard"));
    setCursor(Qt::PointingHandCursor);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);

    auto* title = new QHBoxLayout;
    auto* model = new StorageText(m_info.model, CardStyle::body(QFont::Bold), StorageHue::primary);
    model->setWordWrap(true);
    title->addWidget(model, 1, Qt::AlignTop);
    m_showsPill = battery.has_value();
    if (battery)
        title->addWidget(new BatteryPill(*battery), 0, Qt::AlignTop);
    else
        title->addWidget(new StorageSymbol(QStringLiteral("chevron.right"), 9, StorageHue::tertiary), 0, Qt::AlignTop);
    column->addLayout(title);

    auto* uptime = new QVBoxLayout;
    uptime->setSpacing(2);
    QFont label = QuorvelFont::label();
    label.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    uptime->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "UPTIME")), label, StorageHue::secondary));
    QFont display = QuorvelFont::display();
    // Scales a size in points, 30 becoming 18. The display font must be sized in points, since
    // pointSizeF() gives -1 for one sized in pixels.
    display.setPointSizeF(display.pointSizeF() * 0.6);
    m_uptime = new StorageText(QString(), display, StorageHue::primary);
    m_uptime->setObjectName(QStringLiteral("uptimeValue"));
    uptime->addWidget(m_uptime);
    column->addLayout(uptime);

    if (const auto boot = Format::bootDate(m_info.bootTime)) {
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        row->addWidget(new StorageSymbol(QStringLiteral("power"), 10, StorageHue::secondary), 0, Qt::AlignVCenter);
        row->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Booted")), CardStyle::caption(), StorageHue::secondary));
        row->addStretch(1);
        row->addWidget(new StorageText(*boot, CardStyle::caption(), StorageHue::primary));
        column->addLayout(row);
    }
    column->addWidget(new CardDivider);

    auto* facts = new QHBoxLayout;
    // A stretch goes before each badge but the first, so the row starts and ends flush with the
    // card: three facts have two equal gaps, four have three.
    const auto addFact = [&](const char* key, const QString& value) {
        if (!m_facts.isEmpty())
            facts->addStretch(1);
        auto* badge = new SystemFactBadge(key, value);
        m_facts.append(badge);
        facts->addWidget(badge);
    };
    addFact(QT_TRANSLATE_NOOP("Quorvel", "OS"), m_sheetDeps.osName.isEmpty() ? QStringLiteral("Linux") : m_sheetDeps.osName);
    addFact(QT_TRANSLATE_NOOP("Quorvel", "Cores"), QString::number(m_info.logicalCores));
    addFact(QT_TRANSLATE_NOOP("Quorvel", "RAM"), Format::bytes(m_info.physicalMemory));
    if (battery)
        if (const auto remaining = battery->timeRemainingText())
            addFact(QT_TRANSLATE_NOOP("Quorvel", "Remaining"), *remaining);
    column->addLayout(facts);

    auto* plate = new QVBoxLayout(this);
    plate->setContentsMargins(0, 0, 0, 0);
    plate->addWidget(new InstrumentSurface(content, InstrumentElevation::card));

    // Fills the label left empty above, so uptimeText() has an answer before the card is first
    // shown.
    refreshUptime();
    m_ticker.setInterval(1000);
    connect(&m_ticker, &QTimer::timeout, this, &SystemStatusCard::refreshUptime);
    connect(this, &QAbstractButton::clicked, this, &SystemStatusCard::openSheet);
}

// The sheet's done callback holds a bare `this`, so an open sheet is dismissed before the card
// goes.
SystemStatusCard::~SystemStatusCard()
{
    if (m_sheet)
        m_sheets.dismiss(m_sheet);
}

QString SystemStatusCard::uptimeText() const
{
    return m_uptime->text();
}

void SystemStatusCard::refreshUptime()
{
    m_uptime->setText(SystemInfoSheet::uptimeText(m_info, m_sheetDeps.clock ? m_sheetDeps.clock() : Date::now()));
}

void SystemStatusCard::openSheet()
{
    // While a sheet is open, further clicks change nothing.
    if (m_sheet)
        return;
    m_sheet = new SystemInfoSheet(m_info, m_sheetDeps, [this] {
        if (m_sheet)
            m_sheets.dismiss(m_sheet);
    });
    // This callback may run once the card is gone, hence the QPointer. Clearing m_sheet lets the
    // next click open a fresh sheet.
    m_sheets.present(this, m_sheet, [self = QPointer<SystemStatusCard>(this)] {
        if (self)
            self->m_sheet = nullptr;
    });
}

// QAbstractButton declares paintEvent pure virtual, so even an empty one has to be here.
void SystemStatusCard::paintEvent(QPaintEvent*)
{
    // The instrument plate inside draws the card.
}

void SystemStatusCard::showEvent(QShowEvent* event)
{
    QAbstractButton::showEvent(event);
    // The text dates from before the card was hidden, and the first tick is a second away.
    refreshUptime();
    m_ticker.start();
}

void SystemStatusCard::hideEvent(QHideEvent* event)
{
    m_ticker.stop();
    QAbstractButton::hideEvent(event);
}

} // namespace quorvel
