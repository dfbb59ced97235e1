/*
 * Builds the power screen's widgets once and then refills them from the current reading and
 * diagnostics. The constructor lays out the header, the card's content and the cards below it, and
 * ends with render(), which every later change of content also goes through. setInputs() stores
 * new inputs and renders only if they differ. render() asks PowerTabFigures for texts and bands,
 * shows or hides whole blocks, and has buildFrame() wrap the same card content in a new frame when
 * the subtitle changes. Recording runs asynchronously: recordCurrentSample() starts it, and
 * setSaved() switches the button to its feedback state and back through render().
 */
#include "Quorvel/Power/PowerTabView.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/MetricRow.h"
#include "Quorvel/Parts/SheetPresenter.h"
#include "Quorvel/Power/BatteryInfoSheet.h"
#include "Quorvel/Power/ComputerInfoSheet.h"
#include "Quorvel/Power/PowerBar.h"
#include "Quorvel/Parts/PowerControls.h"

#include "QuorvelWidgets/Views/Divider.h"
#include "QuorvelWidgets/Views/GroupPlate.h"
#include "QuorvelWidgets/Views/QuorvelBentoCard.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/SymbolView.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/BatterySampleDisplay.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// Handed to ink::fixed() for the header's bolt, unlike the card's symbols, whose inks name a
// system or text colour.
const QColor boltGreen = QColor::fromRgbF(0.0f, 0.9f, 0.46f);

// The cycle badge: its text in the band's colour on a capsule of that colour at 12 %.
class CycleBadge final : public CardLabel {
public:
    CycleBadge() : CardLabel(QString(), QuorvelFont::system(10, QFont::Bold))
    {
        // The margins belong to the widget's own rectangle, which paintEvent() fills, so they
        // become the capsule's padding around the text.
        setContentsMargins(6, 2, 6, 2);
        setAlignment(Qt::AlignCenter);
    }
    void setBand(PowerBand band)
    {
        // The band is stored, not just applied, because event() has to work out the colour again
        // when the view environment changes.
        m_band = band;
        applyColor();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(color(), 0.12));
        // The radius is half the height, so the ends are full half circles: a badge 18 high gets a
        // radius of 9.
        const QRectF box(rect());
        p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
        // The painter must be closed before the base class paints the text, because a widget can
        // have only one active painter at a time.
        p.end();
        CardLabel::paintEvent(event);
    }
    bool event(QEvent* e) override
    {
        // The base class handles the event first, so the band's colour is put on after whatever
        // the label does with the change.
        const bool handled = CardLabel::event(e);
        if (e->type() == ViewEnvironment::changeEventType())
            applyColor();
        return handled;
    }

private:
    QColor color() const
    {
        const SystemColors c = ViewEnvironment::colors(this);
        switch (m_band) {
        case PowerBand::green:
            return c.green;
        case PowerBand::yellow:
            return c.yellow;
        case PowerBand::orange:
        // Red shares the orange colour here, so the badge looks the same for both bands.
        case PowerBand::red:
            return c.orange;
        }
        // Reached only if m_band holds none of the four enumerators; it gives the function a
        // result on every path.
        return c.primary;
    }
    void applyColor()
    {
        // Works on a copy of the current palette, so only the text colour changes. The colour
        // depends on the band and the environment, so both setBand() and event() end here.
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, color());
        setPalette(palette);
    }
    PowerBand m_band = PowerBand::green;
};

CardLabel* factLabel(const QString& text)
{
    // Returned without a parent; the layout it is added to hands it to the widget that layout sits
    // on.
    return new CardLabel(text, CardStyle::caption2(), CardLabel::Tone::secondary);
}

CardLabel* monoValue()
{
    QFont font = CardStyle::caption(QFont::Bold);
    auto* label = new CardLabel(QString(), font);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

// The reading passes through installedBattery() before it is stored, as in setInputs(), so the
// rest of the class can take an empty m_sample to mean there is no usable reading. m_services
// stays a reference, and the click handlers read it long after construction.
PowerTabView::PowerTabView(const PowerTabServices& services, std::optional<BatterySample> sample,
                           std::optional<BatteryDiagnostics> diagnostics, SystemInfo info, QWidget* parent)
    : QWidget(parent), m_services(services), m_sample(installedBattery(sample)), m_diagnostics(std::move(diagnostics)),
      m_info(std::move(info))
{
    setObjectName(QStringLiteral("powerTab"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    // 1. The header row.
    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(new SymbolView(QStringLiteral("bolt.fill"), 11, ink::fixed(boltGreen)));
    QFont titleFont = QuorvelFont::system(10, QFont::Bold);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    header->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "POWER & BATTERY HEALTH")), titleFont,
                                    CardLabel::Tone::secondary));
    header->addStretch(1);
    // Stored as a CardLabel pointer, but render() casts it back to CycleBadge, so nothing else may
    // be assigned to m_badge.
    m_badge = new CycleBadge;
    header->addWidget(m_badge);
    // The row's widgets had no parent until now; adding the row to a layout installed on this
    // widget makes them its children.
    column->addLayout(header);

    // 2. The battery card's content, blocks a to g.
    m_cardBody = new QWidget;
    // The body has no parent yet. buildFrame() hands it to the card, and moves it from one card to
    // the next later on.
    auto* body = new QVBoxLayout(m_cardBody);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(12);

    auto* identity = new QVBoxLayout;
    identity->setSpacing(10);
    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    const bool hasBattery = m_sample || m_diagnostics;
    top->addWidget(new SymbolView(hasBattery ? QStringLiteral("laptopcomputer") : QStringLiteral("desktopcomputer"), 28,
                                  ink::of(&SystemColors::blue), QSize(36, 36)));
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    m_headline = new CardLabel(m_info.model, QuorvelFont::system(13, QFont::DemiBold));
    names->addWidget(m_headline);
    // A computer whose processor brand is absent shows the localized "Unknown" here.
    names->addWidget(new CardLabel(m_info.cpuBrand.value_or(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unknown"))),
                                   CardStyle::caption2(), CardLabel::Tone::secondary));
    top->addLayout(names, 1);
    identity->addLayout(top);
    // Takes the untranslated key and translates it itself; QT_TRANSLATE_NOOP at the calls only
    // marks the text for extraction. Capturing the local layout pointer by reference is fine
    // because the lambda is not kept beyond the constructor.
    const auto identityRow = [&identity](const char* label, CardLabel* value) {
        auto* row = new QHBoxLayout;
        row->addWidget(factLabel(kit::tr(label)));
        row->addStretch(1);
        row->addWidget(value);
        identity->addLayout(row);
    };
    QFont mono = QuorvelFont::mono();
    mono = QuorvelFont::resized(mono, 10);
    mono.setWeight(QFont::Bold);
    m_deviceIdentifier = new CardLabel(m_info.model, mono);
    m_model = new CardLabel(PowerTabFigures::modelIdentifier(m_info), mono);
    identityRow(QT_TRANSLATE_NOOP("Quorvel", "Device Identifier"), m_deviceIdentifier);
    identityRow(QT_TRANSLATE_NOOP("Quorvel", "Model"), m_model);
    auto* sheetsRow = new QHBoxLayout;
    sheetsRow->setSpacing(8);
    m_computerInfoButton = new CapsuleButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Computer Info…")));
    m_batteryInfoButton = new CapsuleButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Battery Info…")));
    for (CapsuleButton* b : {m_computerInfoButton, m_batteryInfoButton}) {
        b->setTextFont(CardStyle::caption(QFont::Medium));
        b->setCornerRadius(6);
        b->setFillOpacity(0.1);
        b->setPadding(8, 5);
        // Equal stretch factors let the two buttons share the width of the row.
        sheetsRow->addWidget(b, 1);
    }
    identity->addLayout(sheetsRow);
    body->addLayout(identity);
    // The sheet is built at the click, so it gets the inputs of that moment. An empty clock is
    // replaced by Date::now(), as calling an empty std::function would throw. The closing callback
    // reads m_sheet when it runs, because presentSheet() fills m_sheet only after the sheet has
    // been constructed.
    connect(m_computerInfoButton, &QAbstractButton::clicked, this, [this] {
        presentSheet(new ComputerInfoSheet(m_info, m_services.osName, m_services.clock ? m_services.clock() : Date::now(),
                                      [this] { m_services.sheets.dismiss(m_sheet); },
                                      m_sample || m_diagnostics ? QStringLiteral("laptopcomputer")
                                                                : QStringLiteral("desktopcomputer")));
    });
    connect(m_batteryInfoButton, &QAbstractButton::clicked, this, [this] {
        presentSheet(new BatteryInfoSheet(m_diagnostics, m_sample, [this] { m_services.sheets.dismiss(m_sheet); }));
    });

    body->addWidget(new Divider(ink::primary(), 0.2, QSizePolicy::Expanding));

    m_charge = new QWidget;
    // The title row and the bar share one container, so render() can hide the whole charge block
    // with a single call.
    auto* charge = new QVBoxLayout(m_charge);
    charge->setContentsMargins(0, 0, 0, 0);
    charge->setSpacing(4);
    auto* chargeRow = new QHBoxLayout;
    chargeRow->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Battery Charge")), CardStyle::caption(QFont::Medium),
                                       CardLabel::Tone::secondary));
    chargeRow->addStretch(1);
    m_chargeMah = monoValue();
    chargeRow->addWidget(m_chargeMah);
    charge->addLayout(chargeRow);
    m_chargeBar = new PowerBar;
    charge->addWidget(m_chargeBar);
    body->addWidget(m_charge);

    // Without a battery the card says so in place of the charge and health blocks.
    m_noBattery = new GroupPlate(ink::primary(), 0.05, 6);
    // Hidden widgets take no room in a box layout. The charge block, this plate and the two health
    // blocks can therefore all sit in the body, with render() choosing which of them show.
    auto* noBatteryRow = new QHBoxLayout(m_noBattery);
    noBatteryRow->setContentsMargins(8, 8, 8, 8);
    noBatteryRow->setSpacing(8);
    noBatteryRow->addWidget(new SymbolView(QStringLiteral("powerplug.fill"), 11, ink::secondary()));
    m_noBatteryLabel = new CardLabel(noBatteryText(), CardStyle::caption(QFont::Medium), CardLabel::Tone::secondary);
    noBatteryRow->addWidget(m_noBatteryLabel, 1);
    body->addWidget(m_noBattery);

    m_healthReported = new QWidget;
    auto* health = new QVBoxLayout(m_healthReported);
    health->setContentsMargins(0, 0, 0, 0);
    health->setSpacing(4);
    auto* healthRow = new QHBoxLayout;
    healthRow->setSpacing(6);
    healthRow->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Battery Health")), CardStyle::caption(QFont::Medium),
                                       CardLabel::Tone::secondary));
    // Starts empty; render() sets its text and colour from the source of the diagnostics.
    m_sourceTag = new CardLabel(QString(), QuorvelFont::system(9, QFont::Medium));
    healthRow->addWidget(m_sourceTag);
    healthRow->addStretch(1);
    health->addLayout(healthRow);
    m_healthBar = new PowerBar;
    health->addWidget(m_healthBar);
    body->addWidget(m_healthReported);

    m_healthMissing = new QWidget;
    auto* missing = new QVBoxLayout(m_healthMissing);
    missing->setContentsMargins(0, 0, 0, 0);
    missing->setSpacing(4);
    missing->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Battery Health")), CardStyle::caption(QFont::Medium),
                                     CardLabel::Tone::secondary));
    auto* plate = new GroupPlate(ink::primary(), 0.05, 6);
    auto* plateRow = new QHBoxLayout(plate);
    plateRow->setContentsMargins(8, 8, 8, 8);
    plateRow->setSpacing(8);
    plateRow->addWidget(new SymbolView(QStringLiteral("exclamationmark.triangle"), 11, ink::of(&SystemColors::orange)));
    plateRow->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Not reported by this device")), CardStyle::caption2(),
                                      CardLabel::Tone::secondary),
                        1);
    missing->addWidget(plate);
    body->addWidget(m_healthMissing);

    body->addWidget(new Divider(ink::primary(), 0.2, QSizePolicy::Expanding));
    // Stays empty until render() adds the rows, since their number and labels depend on the
    // inputs.
    m_factsLayout = new QVBoxLayout;
    m_factsLayout->setSpacing(6);
    body->addLayout(m_factsLayout);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(0);
    actions->setContentsMargins(0, 4, 0, 0);
    // With neither service the button is never created and historyButton() returns null. With
    // both, openHistory wins; makeHistorySheet is called only when openHistory is empty, and then
    // this condition has already found it set.
    if (m_services.makeHistorySheet || m_services.openHistory) {
        m_historyButton = new CapsuleButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "History Log")), QStringLiteral("chart.xyaxis.line"));
        m_historyButton->setTextFont(CardStyle::caption());
        m_historyButton->setFillOpacity(0);
        m_historyButton->setPadding(0, 2);
        actions->addWidget(m_historyButton);
        connect(m_historyButton, &QAbstractButton::clicked, this, [this] {
            if (m_services.openHistory)
                m_services.openHistory();
            else
                presentSheet(m_services.makeHistorySheet());
        });
    }
    actions->addStretch(1);
    // Created without text or symbol, because render() and setSaved() set both along with the tint
    // and the enabled state.
    m_recordButton = new CapsuleButton(QString());
    m_recordButton->setTextFont(CardStyle::caption());
    m_recordButton->setFillOpacity(0);
    m_recordButton->setPadding(0, 2);
    actions->addWidget(m_recordButton);
    body->addLayout(actions);
    connect(m_recordButton, &QAbstractButton::clicked, this, &PowerTabView::recordCurrentSample);

    // Holds the card's place between the header and the keep-awake card, so buildFrame() can swap
    // the card without disturbing the order of the column.
    m_cardHolder = new QVBoxLayout;
    m_cardHolder->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_cardHolder);

    // 3. The keep-awake card, then this program's own energy use.
    m_keepAwakeCard = new SleepBlockersCard(m_services.keepAwake, m_services.keepAwakeCard);
    column->addWidget(m_keepAwakeCard);
    if (m_services.measureEnergy) {
        m_energy = new QuorvelEnergyReportSection(m_services.measureEnergy);
        column->addWidget(m_energy);
    }
    // Must stay last: render() uses the widgets created above without checking them for null.
    render();
}

void PowerTabView::setInputs(const std::optional<BatterySample>& sample, const std::optional<BatteryDiagnostics>& diagnostics)
{
    // Converted before the comparison, so two successive readings that both report no installed
    // battery compare equal and cause no new render.
    const std::optional<BatterySample> battery = installedBattery(sample);
    if (battery == m_sample && diagnostics == m_diagnostics)
        return;
    m_sample = battery;
    m_diagnostics = diagnostics;
    render();
}

void PowerTabView::buildFrame()
{
    // The card's header is made once per subtitle: a new state gets a new frame
    // around the same content.
    if (m_card) {
        // The body must leave the old card first; as its child it would be deleted with it, along
        // with all the widgets the members point to.
        m_cardBody->setParent(nullptr);
        m_card->hide();
        // The old card lives until control returns to the event loop. It is hidden above so that
        // it takes no room beside its successor.
        m_card->deleteLater();
    }
    BentoCardOptions options;
    options.title = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Battery Health & Diagnostics"));
    options.icon = QStringLiteral("battery.100.bolt");
    // render() stores the new key before it calls buildFrame(); the other way round the new frame
    // would carry the old subtitle.
    options.subtitle = m_subtitleKey;
    options.glow = BentoGlowAccent::emerald;
    m_card = new QuorvelBentoCard(std::move(options), m_cardBody);
    m_cardHolder->addWidget(m_card);
    // Changing a widget's parent hides it, so the body has to be shown again in its new card.
    m_cardBody->show();
    m_card->show();
}

void PowerTabView::render()
{
    const QLocale locale = kit::locale();
    const QString subtitle = PowerTabFigures::subtitle(m_sample, m_diagnostics);
    // The first condition covers the call from the constructor, when there is no card yet. Later
    // calls keep the frame as long as the subtitle is the same.
    if (!m_card || subtitle != m_subtitleKey) {
        m_subtitleKey = subtitle;
        buildFrame();
    }

    const std::optional<QString> badge = PowerTabFigures::cycleBadge(m_diagnostics, locale);
    m_badge->setVisible(badge.has_value());
    if (badge) {
        m_badge->setText(*badge);
        // Both dereferences rely on cycleBadge() returning a text only when the diagnostics report
        // a cycle count. Keep that rule if the badge's conditions change.
        static_cast<CycleBadge*>(m_badge)->setBand(PowerTabFigures::cycleBand(*m_diagnostics->reportedCycleCount));
    }

    const auto mah = PowerTabFigures::currentChargeMah(m_sample, m_diagnostics);
    // The label keeps its last text while hidden, which is why chargeMahText() checks visibility
    // too. A charge of 4382 shows as "4,382 mAh" in an English locale.
    m_chargeMah->setVisible(mah.has_value());
    if (mah)
        m_chargeMah->setText(PowerTabFigures::formattedMah(*mah, locale) + QStringLiteral(" mAh"));
    // No level is drawn without one: a battery that reports no charge keeps
    // its row without a bar, a computer without a battery shows neither.
    const bool hasBattery = m_sample || m_diagnostics;
    // Without a percentage in the reading, 4382 of 5100 mAh is about 85.9 % and gives 85, as the
    // fraction is cut off.
    const std::optional<int> percent = PowerTabFigures::chargePercent(m_sample, m_diagnostics);
    m_charge->setVisible(hasBattery);
    m_chargeBar->setVisible(percent.has_value());
    m_noBattery->setVisible(!hasBattery);
    if (percent)
        m_chargeBar->setValue(*percent, PowerTabFigures::chargeBand(*percent),
                              PowerTabFigures::chargeLabel(*percent, locale));

    const std::optional<double> health = m_diagnostics ? m_diagnostics->reportedHealthPercent() : std::nullopt;
    m_healthReported->setVisible(health.has_value());
    // At most one health block shows. A reading without diagnostics counts as a battery but has no
    // health figure, so the "not reported" plate appears; with neither input both blocks are
    // hidden.
    m_healthMissing->setVisible(hasBattery && !health.has_value());
    if (health) {
        // The bar and the band get the value as reported; only the label's text is clamped to
        // 0...100.
        m_healthBar->setValue(*health, PowerTabFigures::healthBand(*health), PowerTabFigures::healthLabel(*health, locale));
        const SystemColors colors = ViewEnvironment::colors(this);
        QPalette palette = m_sourceTag->palette();
        switch (m_diagnostics->source) {
        case BatteryDiagnostics::Source::hardware:
            // The label may still hold the text of an earlier source. Clearing it also hides it,
            // because visibility follows the text below.
            m_sourceTag->clear();
            break;
        case BatteryDiagnostics::Source::userCalibrated:
            m_sourceTag->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "entered manually")));
            palette.setColor(QPalette::WindowText, textHue(colors.orange, ViewEnvironment::colorScheme(this)));
            break;
        case BatteryDiagnostics::Source::analyticsImport:
            m_sourceTag->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "from analytics log")));
            palette.setColor(QPalette::WindowText, textHue(colors.blue, ViewEnvironment::colorScheme(this)));
            break;
        }
        m_sourceTag->setPalette(palette);
        m_sourceTag->setVisible(!m_sourceTag->text().isEmpty());
    }

    // The system's flag is read only without a reading (which carries it), once.
    if (!m_sample && !m_systemLowPowerRead && m_services.systemLowPowerMode) {
        // The separate flag is needed because an empty result is a valid answer: testing
        // m_systemLowPower alone would ask again at each render.
        m_systemLowPower = m_services.systemLowPowerMode();
        m_systemLowPowerRead = true;
    }
    const QList<PowerFact> facts = PowerTabFigures::facts(m_sample, m_diagnostics, m_sample ? std::nullopt : m_systemLowPower, locale);
    // Rows are reused while the labels match in number and order, and only their values are set.
    // If one row drops out, say six become five, all rows are rebuilt. The size test comes first
    // and keeps the index into m_factRows within range.
    bool sameLabels = facts.size() == m_factRows.size();
    for (qsizetype i = 0; sameLabels && i < facts.size(); ++i)
        sameLabels = m_factRows[i]->label() == facts[i].label;
    if (!sameLabels) {
        for (MetricRow* row : std::as_const(m_factRows)) {
            // Deletion is deferred, so the old row is hidden at once; otherwise it would stand
            // among the new rows until the event loop runs.
            row->hide();
            row->deleteLater();
        }
        m_factRows.clear();
        for (const PowerFact& fact : facts) {
            auto* row = new MetricRow(fact.label, fact.value);
            m_factsLayout->addWidget(row);
            m_factRows.append(row);
        }
    }
    // By now m_factRows matches facts in length and order, whether the rows were kept or rebuilt.
    for (qsizetype i = 0; i < facts.size(); ++i)
        m_factRows[i]->setValue(facts[i].value);

    // Recording keeps the reading with its diagnostics: without either there is nothing to keep.
    if (!m_showingSaved) {
        // Skipped while "Saved!" shows, so a new reading cannot wipe out the feedback early.
        // setSaved(false) renders again and brings the button up to date.
        m_recordButton->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Record Sample")));
        m_recordButton->setSymbol(QStringLiteral("plus.circle"));
        m_recordButton->setTint(ViewEnvironment::colors(this).blue);
        m_recordButton->setEnabled(m_sample && m_diagnostics && m_services.recordSample);
        m_recordButton->updateGeometry();
    }
    // Blocks shown or hidden above change the card's height: its frame and
    // this screen ask their layouts again instead of keeping the old size.
    m_cardBody->updateGeometry();
    // The body is invalidated first, then the card around it, following the path by which a
    // changed size travels outward.
    m_card->updateGeometry();
}

void PowerTabView::recordCurrentSample()
{
    // Repeats the button's enabling conditions because this method is public and can be called
    // without a click.
    if (!m_sample || !m_diagnostics || !m_services.recordSample || m_showingSaved)
        return;
    // Each recording gets its own number. If a new reading arrives while recording 1 runs,
    // render() enables the button again and a second click starts recording 2; when 1 finishes it
    // finds 2 as the current number and shows nothing.
    const int generation = ++m_recordGeneration;
    m_recordButton->setEnabled(false);
    auto* watcher = new QFutureWatcher<void>(this);
    // Connected before setFuture(), so a future that has already finished is not missed. The
    // watcher is deleted later rather than directly because the handler runs inside its own
    // signal.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (generation != m_recordGeneration)
            return;
        setSaved(true);
        // Passing this as the context object drops the timer's call if the screen is destroyed
        // during the wait, 2000 ms by default.
        QTimer::singleShot(m_services.savedFeedbackMs, this, [this, generation] {
            if (generation == m_recordGeneration)
                setSaved(false);
        });
    });
    watcher->setFuture(m_services.recordSample(m_sample, m_diagnostics));
}

void PowerTabView::setSaved(bool saved)
{
    // Must be set before render() below, which leaves the button alone while the flag is true.
    m_showingSaved = saved;
    if (saved) {
        m_recordButton->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Saved!")));
        m_recordButton->setSymbol(QStringLiteral("checkmark.circle.fill"));
        m_recordButton->setTint(ViewEnvironment::colors(this).green);
        m_recordButton->setEnabled(false);
        m_recordButton->updateGeometry();
    } else {
        render();
    }
    // Emitted after the button has changed, so a listener that reads the screen sees the new
    // state.
    emit savedFeedbackChanged(saved);
}

void PowerTabView::presentSheet(QWidget* sheet)
{
    // Takes ownership of the sheet and allows one at a time: a further one is deleted unshown. A
    // null sheet also ends here, as deleting null does nothing.
    if (!sheet || m_sheet) {
        delete sheet;
        return;
    }
    // Set before present(), so the callback that empties it cannot be overwritten by this
    // assignment. Being a QPointer, it also becomes null by itself if the sheet is destroyed.
    m_sheet = sheet;
    m_services.sheets.present(this, sheet, [this] { m_sheet = nullptr; });
}

QString PowerTabView::cycleBadgeText() const
{
    // isVisibleTo() tells whether the badge would show if this screen did, so the answer is right
    // even before the screen itself is on display.
    return m_badge->isVisibleTo(this) ? m_badge->text() : QString();
}

QString PowerTabView::headline() const
{
    return m_headline->text();
}

QString PowerTabView::deviceIdentifier() const
{
    return m_deviceIdentifier->text();
}

QString PowerTabView::modelText() const
{
    return m_model->text();
}

QString PowerTabView::chargeMahText() const
{
    return m_chargeMah->isVisibleTo(this) ? m_chargeMah->text() : QString();
}

PowerBar* PowerTabView::chargeBar() const
{
    // Also null when the surrounding charge block is hidden, since isVisibleTo() takes the parents
    // up to this screen into account.
    return m_chargeBar->isVisibleTo(this) ? m_chargeBar : nullptr;
}

QString PowerTabView::noBatteryMessage() const
{
    return m_noBattery->isVisibleTo(this) ? m_noBatteryLabel->text() : QString();
}

PowerBar* PowerTabView::healthBar() const
{
    // Checks the block rather than the bar, because render() shows and hides the block as a whole.
    return m_healthReported->isVisibleTo(this) ? m_healthBar : nullptr;
}

QString PowerTabView::healthSourceTag() const
{
    return m_healthReported->isVisibleTo(this) && m_sourceTag->isVisibleTo(this) ? m_sourceTag->text() : QString();
}

QList<PowerFact> PowerTabView::shownFacts() const
{
    QList<PowerFact> facts;
    // Read back from the row widgets instead of being worked out again, so the result is what the
    // screen really holds.
    for (MetricRow* row : m_factRows)
        facts.append(PowerFact{row->label(), row->value()});
    return facts;
}

} // namespace quorvel
