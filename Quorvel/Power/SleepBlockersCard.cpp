#include "Quorvel/Power/SleepBlockersCard.h"

#include "Quorvel/Dashboard/CardLabel.h"
#include "Quorvel/Dashboard/CardStyle.h"
#include "Quorvel/Dashboard/SegmentedPicker.h"
#include "Quorvel/Dashboard/SwitchToggle.h"
#include "Quorvel/Power/PowerControls.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Control/KeepAwakeController.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace quorvel {

namespace {

// Stepper ranges, narrower than what the controller accepts.
constexpr int batteryStep = 5, batteryMin = 5, batteryMax = 50;
constexpr double downloadStep = 0.5, downloadMin = 0.2, downloadMax = 50;
constexpr double cpuStep = 5, cpuMin = 15, cpuMax = 90;

enum class Hue { orange, green, blue, red };

QColor hueColor(const QWidget* w, Hue hue)
{
    const SystemColors c = ViewEnvironment::colors(w);
    switch (hue) {
    case Hue::orange:
        return c.orange;
    case Hue::green:
        return c.green;
    case Hue::blue:
        return c.blue;
    case Hue::red:
        return c.red;
    }
    return c.primary;
}

// A symbol drawn in a hue (or the secondary colour), `size` points square.
class SymbolView final : public QWidget {
public:
    SymbolView(QString symbol, double size, std::optional<Hue> hue, int width = 0)
        : m_symbol(std::move(symbol)), m_size(size), m_hue(hue)
    {
        setFixedSize(width > 0 ? width : int(std::ceil(size)), int(std::ceil(size)));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QColor color = m_hue ? hueColor(this, *m_hue) : ViewEnvironment::colors(this).secondary;
        p.drawPixmap(QPointF((width() - m_size) / 2, 0), SymbolIcons::pixmap(m_symbol, m_size, color, devicePixelRatioF()));
    }

private:
    QString m_symbol;
    double m_size;
    std::optional<Hue> m_hue;
};

// A block on a faint tint: the blockers list (orange) or the no-blockers row (green).
class TintedBox final : public QWidget {
public:
    explicit TintedBox(Hue hue) : m_hue(hue) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(hueColor(this, m_hue), 0.1));
        p.drawRoundedRect(QRectF(rect()), 8, 8);
    }

private:
    Hue m_hue;
};

// One weekday of the schedule: its letter on a circle, orange while selected.
class WeekdayButton final : public QAbstractButton {
public:
    WeekdayButton(int day, const QString& letter) : m_day(day)
    {
        setText(letter);
        setFixedSize(20, 20);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(QLocale::c().standaloneDayName(day == 1 ? 7 : day - 1));
    }
    int day() const { return m_day; }
    bool isShownSelected() const { return m_selected; }
    void setShownSelected(bool selected)
    {
        m_selected = selected;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const SystemColors c = ViewEnvironment::colors(this);
        p.setPen(Qt::NoPen);
        p.setBrush(m_selected ? c.orange : withOpacity(c.primary, 0.08));
        p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        p.setFont(QuorvelFont::system(9, QFont::Bold));
        p.setPen(m_selected ? QColor(Qt::white) : c.primary);
        p.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    int m_day;
    bool m_selected = false;
};

// A Wi-Fi name on a blue capsule with a button that removes it.
class SSIDChip final : public QWidget {
public:
    SSIDChip(const QString& name, QAbstractButton* remove)
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(6, 2, 6, 2);
        row->setSpacing(3);
        row->addWidget(new CardLabel(name, QuorvelFont::system(9, QFont::Medium)));
        row->addWidget(remove);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(ViewEnvironment::colors(this).blue, 0.16));
        const QRectF box(rect());
        p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    }
};

// The symbol-only remove button of a chip.
class ChipRemoveButton final : public QAbstractButton {
public:
    explicit ChipRemoveButton(const QString& name)
    {
        setFixedSize(11, 11);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(QStringLiteral("Remove ") + name);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawPixmap(QPointF(1, 1), SymbolIcons::pixmap(u"xmark.circle.fill", 9, ViewEnvironment::colors(this).secondary,
                                                        devicePixelRatioF()));
    }
};

// The "pid 123" badge of a blocker row.
class PidBadge final : public QWidget {
public:
    explicit PidBadge(qint64 pid) : m_text(QString::asprintf("pid %lld", static_cast<long long>(pid)))
    {
        const QFontMetricsF m(font9());
        setFixedSize(int(std::ceil(m.horizontalAdvance(m_text) + 10)), int(std::ceil(m.height() + 3)));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const SystemColors c = ViewEnvironment::colors(this);
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(c.primary, 0.06));
        const QRectF box(rect());
        p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
        p.setFont(font9());
        p.setPen(c.secondary);
        p.drawText(rect(), Qt::AlignCenter, m_text);
    }

private:
    static QFont font9()
    {
        QFont f = QuorvelFont::system(9, QFont::Normal);
        return f;
    }
    QString m_text;
};

QString tr(const char* key)
{
    return kit::tr(key);
}

CapsuleButton* borderedButton(const QString& text)
{
    auto* b = new CapsuleButton(text);
    b->setCornerRadius(5);
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    b->setFillOpacity(0.1);
    b->setPadding(8, 2);
    return b;
}

QTimeEdit* timePicker()
{
    auto* picker = new QTimeEdit;
    picker->setDisplayFormat(QStringLiteral("HH:mm"));
    picker->setFont(CardStyle::caption2());
    picker->setButtonSymbols(QAbstractSpinBox::NoButtons);
    picker->setAlignment(Qt::AlignCenter);
    picker->setFixedWidth(54);
    followCardScheme(picker);
    return picker;
}

CardLabel* errorLabel()
{
    auto* label = new CardLabel(QString(), QuorvelFont::system(10, QFont::Normal), CardLabel::Tone::secondary);
    label->setWordWrap(true);
    label->setObjectName(QStringLiteral("startError"));
    label->hide();
    return label;
}

QString thresholdText(const char* before, const QString& number, const char* after)
{
    return tr(before) + number + tr(after);
}

} // namespace

const QList<std::pair<int, QString>>& SleepBlockersCard::weekdayOrder()
{
    static const QList<std::pair<int, QString>> order{{2, QStringLiteral("M")}, {3, QStringLiteral("T")},
                                                      {4, QStringLiteral("W")}, {5, QStringLiteral("T")},
                                                      {6, QStringLiteral("F")}, {7, QStringLiteral("S")},
                                                      {1, QStringLiteral("S")}};
    return order;
}

QTime SleepBlockersCard::timeOfMinutes(int minutes)
{
    const int m = std::clamp(minutes, 0, 1439);
    return QTime(m / 60, m % 60);
}

int SleepBlockersCard::minutesOfTime(const QTime& time)
{
    if (!time.isValid())
        return 0;
    return time.hour() * 60 + time.minute();
}

QString SleepBlockersCard::trimmedInput(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(text[start]))
        ++start;
    while (end > start && blank(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

SleepBlockersCard::SleepBlockersCard(KeepAwakeController& keepAwake, Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_keepAwake(keepAwake), m_deps(std::move(dependencies))
{
    if (!m_deps.clock)
        m_deps.clock = [] { return Date::now(); };
    m_untilTime = m_deps.clock().addingSeconds(3600);
    m_lastActive = m_keepAwake.isActive();
    m_lastMode = static_cast<int>(m_keepAwake.activeMode());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    column->addWidget(makeHeader());
    // Across the card, its text set to the right: a label placed by
    // alignment keeps the height of one line, and a reason that wraps loses
    // everything after the first.
    column->addWidget(m_toggleError);

    m_notice = new QWidget;
    auto* notice = new QHBoxLayout(m_notice);
    notice->setContentsMargins(0, 0, 0, 0);
    notice->setSpacing(6);
    notice->addWidget(new SymbolView(QStringLiteral("shield.checkmark.fill"), 10, Hue::blue));
    m_noticeText = new CardLabel(QString(), QuorvelFont::system(10, QFont::Normal), CardLabel::Tone::secondary);
    m_noticeText->setWordWrap(true);
    notice->addWidget(m_noticeText, 1);
    column->addWidget(m_notice);

    m_disclosure = new DisclosureButton(tr(QT_TRANSLATE_NOOP("Quorvel", "Keep Awake Mode, Safeguards & Auto-Triggers")));
    column->addWidget(m_disclosure);
    m_automation = makeAutomation();
    m_automation->hide();
    column->addWidget(m_automation);
    connect(m_disclosure, &QAbstractButton::toggled, this, [this](bool on) { m_automation->setVisible(on); });

    column->addWidget(makeBlockersBlock());

    connect(&m_keepAwake, &KeepAwakeController::sessionChanged, this, &SleepBlockersCard::sessionChanged);
    connect(&m_keepAwake, &KeepAwakeController::settingsChanged, this, &SleepBlockersCard::renderSettings);
    connect(&m_keepAwake, &KeepAwakeController::listsChanged, this, [this] {
        renderSSIDChips();
        renderWatchedApps();
    });
    connect(&m_keepAwake, &KeepAwakeController::sleepBlockersChanged, this, &SleepBlockersCard::renderBlockers);
    connect(&m_keepAwake, &KeepAwakeController::startFailed, this, [this](const QString& reason) {
        m_startFailed = true;
        if (m_failureTarget) {
            m_failureTarget->setText(reason);
            m_failureTarget->show();
        }
    });
    render();
}

QWidget* SleepBlockersCard::makeHeader()
{
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(new SymbolView(QStringLiteral("powersleep"), 12, std::nullopt));
    row->addWidget(new CardLabel(tr(QT_TRANSLATE_NOOP("Quorvel", "SLEEP & KEEP AWAKE")), CardStyle::caption(QFont::Bold),
                                 CardLabel::Tone::secondary));
    row->addStretch(1);
    m_keepAwakeButton = new CapsuleButton(QString());
    m_keepAwakeButton->setObjectName(QStringLiteral("keepAwakeButton"));
    row->addWidget(m_keepAwakeButton);
    m_refreshButton = new CapsuleButton(QString(), QStringLiteral("arrow.clockwise"));
    m_refreshButton->setFillOpacity(0);
    m_refreshButton->setPadding(3, 3);
    m_refreshButton->setToolTip(tr(QT_TRANSLATE_NOOP("Quorvel", "Refresh Active Sleep Assertions")));
    m_refreshButton->setAccessibleName(m_refreshButton->toolTip());
    row->addWidget(m_refreshButton);
    m_toggleError = errorLabel();
    m_toggleError->setAlignment(Qt::AlignRight);

    connect(m_keepAwakeButton, &QAbstractButton::clicked, this, [this] {
        runStart(m_toggleError, [this] { m_keepAwake.toggle(KeepAwakeDuration::indefinite); });
        m_keepAwake.refreshSleepBlockers();
    });
    connect(m_refreshButton, &QAbstractButton::clicked, this, [this] { m_keepAwake.refreshSleepBlockers(); });
    return header;
}

QWidget* SleepBlockersCard::makeAutomation()
{
    auto* section = new QWidget;
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 6, 0, 0);
    column->setSpacing(8);

    // Mode.
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(new CardLabel(tr(QT_TRANSLATE_NOOP("Quorvel", "Mode")), CardStyle::caption2(QFont::Medium)));
    QStringList modes;
    for (KeepAwakeMode mode : allCases<KeepAwakeMode>())
        modes.append(shortTitle(mode));
    m_modePicker = new SegmentedPicker(modes);
    modeRow->addWidget(m_modePicker, 1);
    column->addLayout(modeRow);
    connect(m_modePicker, &SegmentedPicker::picked, this, [this](int index) {
        const QList<KeepAwakeMode> cases = allCases<KeepAwakeMode>();
        if (index < 0 || index >= cases.size())
            return;
        runStart(m_untilError, [this, mode = cases[index]] { m_keepAwake.setActiveMode(mode); });
    });

    // Until a clock time.
    auto* untilRow = new QHBoxLayout;
    untilRow->setSpacing(8);
    untilRow->addWidget(new CardLabel(tr(QT_TRANSLATE_NOOP("Quorvel", "Until Time")), CardStyle::caption2(QFont::Medium),
                                      CardLabel::Tone::secondary));
    m_untilPicker = timePicker();
    m_untilPicker->setTime(m_untilTime.toDateTime().toTimeZone(m_deps.timeZone).time());
    untilRow->addWidget(m_untilPicker);
    m_startButton = borderedButton(tr(QT_TRANSLATE_NOOP("Quorvel", "Start")));
    untilRow->addWidget(m_startButton);
    untilRow->addStretch(1);
    column->addLayout(untilRow);
    m_untilError = errorLabel();
    column->addWidget(m_untilError);
    connect(m_untilPicker, &QTimeEdit::timeChanged, this, &SleepBlockersCard::setUntilFromPicker);
    connect(m_startButton, &QAbstractButton::clicked, this, [this] {
        runStart(m_untilError, [this] { m_keepAwake.enableUntil(m_untilTime, std::nullopt, m_deps.clock()); });
    });

    column->addWidget(new PowerDivider);
    column->addWidget(new CardLabel(tr(QT_TRANSLATE_NOOP("Quorvel", "Safety Guards")), CardStyle::caption2(QFont::DemiBold),
                                    CardLabel::Tone::secondary));
    m_battery = new ToggleRow(QString());
    m_batteryStepper = new MiniStepper;
    m_battery->addAccessory(m_batteryStepper);
    column->addWidget(m_battery);
    connect(m_battery, &ToggleRow::switched, this, [this](bool on) { m_keepAwake.setBatterySafeguardEnabled(on); });
    connect(m_batteryStepper, &MiniStepper::stepped, this, [this](int direction) {
        const int next = std::clamp(m_keepAwake.batterySafeguardThreshold() + direction * batteryStep, batteryMin, batteryMax);
        m_keepAwake.setBatterySafeguardThreshold(next);
    });

    m_unplug = new ToggleRow(tr(QT_TRANSLATE_NOOP("Quorvel", "Auto-stop when charger is unplugged")));
    m_screenLock = new ToggleRow(tr(QT_TRANSLATE_NOOP("Quorvel", "Auto-stop when screen locks")));
    m_presence = new ToggleRow(tr(QT_TRANSLATE_NOOP("Quorvel", "Presence Guard (prevent idle/away)")));
    m_driveAlive = new ToggleRow(tr(QT_TRANSLATE_NOOP("Quorvel", "Drive Alive (prevent external HDD/SSD sleep)")));
    for (ToggleRow* row : {m_unplug, m_screenLock, m_presence, m_driveAlive})
        column->addWidget(row);
    connect(m_unplug, &ToggleRow::switched, this, [this](bool on) { m_keepAwake.setDisableOnPowerUnplug(on); });
    connect(m_screenLock, &ToggleRow::switched, this, [this](bool on) { m_keepAwake.setDisableOnScreenLock(on); });
    connect(m_presence, &ToggleRow::switched, this, [this](bool on) { m_keepAwake.setPresenceGuardEnabled(on); });
    connect(m_driveAlive, &ToggleRow::switched, this, [this](bool on) { m_keepAwake.setDriveAliveEnabled(on); });

    column->addWidget(new PowerDivider);
    auto* triggerHeading = new QHBoxLayout;
    triggerHeading->addWidget(new CardLabel(tr(QT_TRANSLATE_NOOP("Quorvel", "Smart Auto-Triggers")),
                                            CardStyle::caption2(QFont::DemiBold), CardLabel::Tone::secondary));
    triggerHeading->addStretch(1);
    QStringList matches;
    for (KeepAwakeTriggerMatchMode mode : allCases<KeepAwakeTriggerMatchMode>())
        matches.append(displayName(mode));
    m_matchPicker = new SegmentedPicker(matches);
    m_matchPicker->setFixedWidth(145);
    triggerHeading->addWidget(m_matchPicker);
    column->addLayout(triggerHeading);
    connect(m_matchPicker, &SegmentedPicker::picked, this, [this](int index) {
        const QList<KeepAwakeTriggerMatchMode> cases = allCases<KeepAwakeTriggerMatchMode>();
        if (index >= 0 && index < cases.size())
            m_keepAwake.setTriggerMatchMode(cases[index]);
    });

    // The Wi-Fi rule.
    auto* wifiRow = new QHBoxLayout;
    wifiRow->addWidget(new CardLabel(tr(QT_TRANSLATE_NOOP("Quorvel", "Wi-Fi Rule")), CardStyle::caption2(QFont::Medium)));
    m_wifiRule = new QComboBox;
    m_wifiRule->setFont(CardStyle::caption2());
    followCardScheme(m_wifiRule);
    for (KeepAwakeWiFiTriggerMode mode : allCases<KeepAwakeWiFiTriggerMode>())
        m_wifiRule->addItem(displayName(mode));
    wifiRow->addWidget(m_wifiRule, 1);
    column->addLayout(wifiRow);
    connect(m_wifiRule, &QComboBox::activated, this, [this](int index) {
        const QList<KeepAwakeWiFiTriggerMode> cases = allCases<KeepAwakeWiFiTriggerMode>();
        if (index >= 0 && index < cases.size())
            m_keepAwake.setWifiTriggerMode(cases[index]);
    });

    m_ssidEntry = new QWidget;
    auto* entryColumn = new QVBoxLayout(m_ssidEntry);
    entryColumn->setContentsMargins(0, 0, 0, 0);
    entryColumn->setSpacing(5);
    auto* entry = new QHBoxLayout;
    entry->setSpacing(4);
    m_ssidField = new QLineEdit;
    m_ssidField->setPlaceholderText(tr(QT_TRANSLATE_NOOP("Quorvel", "Add Wi-Fi SSID (e.g. Office Wi-Fi)")));
    m_ssidField->setFont(CardStyle::caption2());
    followCardScheme(m_ssidField);
    entry->addWidget(m_ssidField, 1);
    m_addSSID = borderedButton(tr(QT_TRANSLATE_NOOP("Quorvel", "Add")));
    m_currentSSID = borderedButton(tr(QT_TRANSLATE_NOOP("Quorvel", "Current")));
    m_currentSSID->setToolTip(tr(QT_TRANSLATE_NOOP("Quorvel", "Add currently connected Wi-Fi network")));
    entry->addWidget(m_addSSID);
    entry->addWidget(m_currentSSID);
    entryColumn->addLayout(entry);
    auto* chipScroll = new QScrollArea;
    chipScroll->setFrameShape(QFrame::NoFrame);
    chipScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipScroll->setWidgetResizable(true);
    chipScroll->setFixedHeight(20);
    chipScroll->viewport()->setAutoFillBackground(false);
    m_chipRow = new QWidget;
    m_chipRow->setAutoFillBackground(false);
    auto* chips = new QHBoxLayout(m_chipRow);
    chips->setContentsMargins(0, 0, 0, 0);
    chips->setSpacing(4);
    chipScroll->setWidget(m_chipRow);
    // setWidget() turns the row's own fill on.
    m_chipRow->setAutoFillBackground(false);
    chipScroll->setAutoFillBackground(false);
    entryColumn->addWidget(chipScroll);
    column->addWidget(m_ssidEntry);
    const auto updateAdd = [this] { m_addSSID->setEnabled(!trimmedInput(m_ssidField->text()).isEmpty()); };
    connect(m_ssidField, &QLineEdit::textChanged, this, updateAdd);
    updateAdd();
    connect(m_addSSID, &QAbstractButton::clicked, this, [this] {
        m_keepAwake.addWatchedWiFiSSID(m_ssidField->text());
        m_ssidField->clear();
    });
    connect(m_currentSSID, &QAbstractButton::clicked, this, [this] { m_keepAwake.addCurrentWiFiSSID(); });

    m_download = new ToggleRow(QString());
    m_downloadStepper = new MiniStepper;
    m_download->addAccessory(m_downloadStepper);
    column->addWidget(m_download);
    connect(m_download, &ToggleRow::switched, this, [this](bool on) { m_keepAwake.setNetworkTriggerEnabled(on); });
    connect(m_downloadStepper, &MiniStepper::stepped, this, [this](int direction) {
        const double next =
            std::clamp(m_keepAwake.networkTriggerThresholdMBps() + direction * downloadStep, downloadMin, downloadMax);
        m_keepAwake.setNetworkTriggerThresholdMBps(next);
    });
    m_externalDisplay = new ToggleRow(tr(QT_TRANSLATE_NOOP("Quorvel", "While external display is connected")));
    column->addWidget(m_externalDisplay);
    connect(m_externalDisplay, &ToggleRow::switched, this,
            [this](bool on) { m_keepAwake.setExternalDisplayTriggerEnabled(on); });
    m_cpu = new ToggleRow(QString());
    m_cpuStepper = new MiniStepper;
    m_cpu->addAccessory(m_cpuStepper);
    column->addWidget(m_cpu);
    connect(m_cpu, &ToggleRow::switched, this, [this](bool on) { m_keepAwake.setCpuTriggerEnabled(on); });
    connect(m_cpuStepper, &MiniStepper::stepped, this, [this](int direction) {
        const double next = std::clamp(m_keepAwake.cpuTriggerThresholdPercent() + direction * cpuStep, cpuMin, cpuMax);
        m_keepAwake.setCpuTriggerThresholdPercent(next);
    });

    column->addWidget(new PowerDivider);
    column->addWidget(makeScheduleBlock());
    column->addWidget(new PowerDivider);
    column->addWidget(makeWatchedAppsBlock());
    return section;
}

QWidget* SleepBlockersCard::makeScheduleBlock()
{
    auto* block = new QWidget;
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    m_scheduleToggle = new ToggleRow(QString());
    column->addWidget(m_scheduleToggle);
    connect(m_scheduleToggle, &ToggleRow::switched, this,
            [this](bool on) { setSchedule([on](KeepAwakeSchedule& s) { s.isEnabled = on; }); });

    m_scheduleRows = new QWidget;
    auto* rows = new QVBoxLayout(m_scheduleRows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);
    auto* days = new QHBoxLayout;
    days->setSpacing(4);
    for (const auto& [day, letter] : weekdayOrder()) {
        auto* button = new WeekdayButton(day, letter);
        m_weekdayButtons.append(button);
        days->addWidget(button);
        connect(button, &QAbstractButton::clicked, this, [this, button, d = day] {
            // What the user saw decides: a day shown selected is taken out.
            const bool wasSelected = button->isShownSelected();
            setSchedule([d, wasSelected](KeepAwakeSchedule& s) {
                if (wasSelected)
                    s.weekdays.remove(d);
                else
                    s.weekdays.insert(d);
            });
        });
    }
    days->addStretch(1);
    rows->addLayout(days);
    auto* times = new QHBoxLayout;
    times->setSpacing(8);
    times->addWidget(new CardLabel(tr(QT_TRANSLATE_NOOP("Quorvel", "From")), QuorvelFont::system(10, QFont::Normal),
                                   CardLabel::Tone::secondary));
    m_scheduleStart = timePicker();
    times->addWidget(m_scheduleStart);
    times->addWidget(new CardLabel(tr(QT_TRANSLATE_NOOP("Quorvel", "to")), QuorvelFont::system(10, QFont::Normal),
                                   CardLabel::Tone::secondary));
    m_scheduleEnd = timePicker();
    times->addWidget(m_scheduleEnd);
    times->addStretch(1);
    rows->addLayout(times);
    column->addWidget(m_scheduleRows);
    connect(m_scheduleStart, &QTimeEdit::timeChanged, this, [this](const QTime& t) {
        const int minutes = minutesOfTime(t);
        if (timeOfMinutes(m_keepAwake.schedule().startMinutes) != t)
            setSchedule([minutes](KeepAwakeSchedule& s) { s.startMinutes = minutes; });
    });
    connect(m_scheduleEnd, &QTimeEdit::timeChanged, this, [this](const QTime& t) {
        const int minutes = minutesOfTime(t);
        if (timeOfMinutes(m_keepAwake.schedule().endMinutes) != t)
            setSchedule([minutes](KeepAwakeSchedule& s) { s.endMinutes = minutes; });
    });
    return block;
}

QWidget* SleepBlockersCard::makeWatchedAppsBlock()
{
    auto* block = new QWidget;
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(5);

    auto* first = new QHBoxLayout;
    first->setSpacing(6);
    m_watchedMenuButton = new QToolButton;
    m_watchedMenuButton->setFont(CardStyle::caption2(QFont::Medium));
    m_watchedMenuButton->setPopupMode(QToolButton::InstantPopup);
    m_watchedMenuButton->setAutoRaise(true);
    m_watchedMenuButton->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    followCardScheme(m_watchedMenuButton);
    auto* menu = new QMenu(m_watchedMenuButton);
    m_watchedMenuButton->setMenu(menu);
    connect(menu, &QMenu::aboutToShow, this, &SleepBlockersCard::buildWatchedAppsMenu);
    first->addWidget(m_watchedMenuButton);
    first->addStretch(1);
    m_addApp = borderedButton(tr(QT_TRANSLATE_NOOP("Quorvel", "Add App…")));
    first->addWidget(m_addApp);
    column->addLayout(first);
    connect(m_addApp, &QAbstractButton::clicked, this, &SleepBlockersCard::addAppFromFile);

    auto* second = new QHBoxLayout;
    second->setSpacing(4);
    m_appField = new QLineEdit;
    m_appField->setPlaceholderText(tr(QT_TRANSLATE_NOOP("Quorvel", "Type an application name (e.g. Signal)")));
    m_appField->setFont(CardStyle::caption2());
    followCardScheme(m_appField);
    second->addWidget(m_appField, 1);
    m_watch = borderedButton(tr(QT_TRANSLATE_NOOP("Quorvel", "Watch")));
    second->addWidget(m_watch);
    column->addLayout(second);
    const auto updateWatch = [this] { m_watch->setEnabled(!trimmedInput(m_appField->text()).isEmpty()); };
    connect(m_appField, &QLineEdit::textChanged, this, updateWatch);
    updateWatch();
    connect(m_watch, &QAbstractButton::clicked, this, [this] {
        m_keepAwake.addManualApp(m_appField->text(), std::nullopt, true);
        m_appField->clear();
    });
    return block;
}

QWidget* SleepBlockersCard::makeBlockersBlock()
{
    auto* block = new QWidget;
    auto* stack = new QVBoxLayout(block);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    m_blockersList = new TintedBox(Hue::orange);
    m_blockersLayout = new QVBoxLayout(m_blockersList);
    m_blockersLayout->setContentsMargins(8, 8, 8, 8);
    m_blockersLayout->setSpacing(6);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(6);
    heading->addWidget(new SymbolView(QStringLiteral("exclamationmark.triangle.fill"), 10, Hue::orange));
    m_blockersHeader = new CardLabel(QString(), CardStyle::caption(QFont::DemiBold));
    heading->addWidget(m_blockersHeader, 1);
    m_blockersLayout->addLayout(heading);
    stack->addWidget(m_blockersList);

    m_noBlockers = new TintedBox(Hue::green);
    auto* none = new QHBoxLayout(m_noBlockers);
    none->setContentsMargins(8, 8, 8, 8);
    none->setSpacing(8);
    none->addWidget(new SymbolView(QStringLiteral("checkmark.circle.fill"), 11, Hue::green));
    auto* text = new CardLabel(tr(QT_TRANSLATE_NOOP("Quorvel", "No apps preventing sleep. This computer will sleep normally when idle.")),
                               CardStyle::caption(), CardLabel::Tone::secondary);
    text->setWordWrap(true);
    none->addWidget(text, 1);
    stack->addWidget(m_noBlockers);
    return block;
}

void SleepBlockersCard::render()
{
    renderSession();
    renderSettings();
    renderSSIDChips();
    renderWatchedApps();
    renderBlockers();
}

void SleepBlockersCard::renderSession()
{
    const bool active = m_keepAwake.isActive();
    const SystemColors colors = ViewEnvironment::colors(this);
    if (active) {
        m_keepAwakeButton->setText(tr(QT_TRANSLATE_NOOP("Quorvel", "Awake · ")) + m_keepAwake.formattedRemainingTime());
        m_keepAwakeButton->setSymbol(QStringLiteral("cup.and.saucer.fill"));
        m_keepAwakeButton->setTint(colors.orange);
        m_keepAwakeButton->setFillOpacity(0.22);
        // A running session answers every earlier failure.
        m_toggleError->hide();
        m_untilError->hide();
    } else {
        m_keepAwakeButton->setText(tr(QT_TRANSLATE_NOOP("Quorvel", "Keep Awake")));
        m_keepAwakeButton->setSymbol(QStringLiteral("cup.and.saucer"));
        m_keepAwakeButton->setTint(std::nullopt);
        m_keepAwakeButton->setFillOpacity(0.08);
    }
    m_keepAwakeButton->setAccessibleName(m_keepAwakeButton->text());
    m_keepAwakeButton->updateGeometry();
    // A failed start already stands next to its button; the notice does not repeat it.
    const std::optional<QString> reason = m_keepAwake.lastAutoStopReason();
    const bool repeated = reason && ((m_toggleError->isVisibleTo(this) && m_toggleError->text() == *reason)
                                     || (m_untilError->isVisibleTo(this) && m_untilError->text() == *reason));
    m_noticeText->setText(reason.value_or(QString()));
    m_notice->setVisible(reason && !active && !repeated);
}

void SleepBlockersCard::renderSettings()
{
    const QList<KeepAwakeMode> modes = allCases<KeepAwakeMode>();
    m_modePicker->setSelectedIndex(int(modes.indexOf(m_keepAwake.preferredMode())));
    m_battery->setOn(m_keepAwake.batterySafeguardEnabled());
    m_battery->setText(thresholdText(QT_TRANSLATE_NOOP("Quorvel", "Auto-stop below "),
                                     QString::number(m_keepAwake.batterySafeguardThreshold()),
                                     QT_TRANSLATE_NOOP("Quorvel", "% battery")));
    m_batteryStepper->setVisible(m_keepAwake.batterySafeguardEnabled());
    m_batteryStepper->minusButton()->setEnabled(m_keepAwake.batterySafeguardThreshold() > batteryMin);
    m_batteryStepper->plusButton()->setEnabled(m_keepAwake.batterySafeguardThreshold() < batteryMax);
    m_unplug->setOn(m_keepAwake.disableOnPowerUnplug());
    m_screenLock->setOn(m_keepAwake.disableOnScreenLock());
    m_presence->setOn(m_keepAwake.presenceGuardEnabled());
    m_driveAlive->setOn(m_keepAwake.driveAliveEnabled());
    m_matchPicker->setSelectedIndex(int(allCases<KeepAwakeTriggerMatchMode>().indexOf(m_keepAwake.triggerMatchMode())));
    {
        const QSignalBlocker quiet(m_wifiRule);
        m_wifiRule->setCurrentIndex(int(allCases<KeepAwakeWiFiTriggerMode>().indexOf(m_keepAwake.wifiTriggerMode())));
    }
    m_ssidEntry->setVisible(m_keepAwake.wifiTriggerMode() == KeepAwakeWiFiTriggerMode::specificSSIDs);

    const double mbps = m_keepAwake.networkTriggerThresholdMBps();
    m_download->setOn(m_keepAwake.networkTriggerEnabled());
    m_download->setText(thresholdText(QT_TRANSLATE_NOOP("Quorvel", "While Download ≥ "), QString::asprintf("%.1f", mbps),
                                      QT_TRANSLATE_NOOP("Quorvel", " MB/s")));
    m_downloadStepper->setVisible(m_keepAwake.networkTriggerEnabled());
    m_downloadStepper->minusButton()->setEnabled(mbps > downloadMin);
    m_downloadStepper->plusButton()->setEnabled(mbps < downloadMax);
    m_externalDisplay->setOn(m_keepAwake.externalDisplayTriggerEnabled());
    const double cpu = m_keepAwake.cpuTriggerThresholdPercent();
    m_cpu->setOn(m_keepAwake.cpuTriggerEnabled());
    m_cpu->setText(thresholdText(QT_TRANSLATE_NOOP("Quorvel", "While CPU ≥ "),
                                 QString::number(static_cast<qint64>(std::trunc(cpu))), QT_TRANSLATE_NOOP("Quorvel", "%")));
    m_cpuStepper->setVisible(m_keepAwake.cpuTriggerEnabled());
    m_cpuStepper->minusButton()->setEnabled(cpu > cpuMin);
    m_cpuStepper->plusButton()->setEnabled(cpu < cpuMax);
    renderSchedule();
}

void SleepBlockersCard::renderSSIDChips()
{
    const QStringList names = m_keepAwake.watchedWiFiSSIDs();
    if (names != m_shownSSIDs) {
        auto* layout = static_cast<QHBoxLayout*>(m_chipRow->layout());
        while (QLayoutItem* item = layout->takeAt(0)) {
            if (QWidget* w = item->widget()) {
                w->hide();
                w->deleteLater();
            }
            delete item;
        }
        m_chipRemoveButtons.clear();
        for (const QString& name : names) {
            auto* remove = new ChipRemoveButton(name);
            connect(remove, &QAbstractButton::clicked, this, [this, name] { m_keepAwake.removeWatchedWiFiSSID(name); });
            layout->addWidget(new SSIDChip(name, remove));
            m_chipRemoveButtons.append({name, remove});
        }
        layout->addStretch(1);
        m_shownSSIDs = names;
    }
    m_chipRow->parentWidget()->parentWidget()->setVisible(!names.isEmpty());
}

void SleepBlockersCard::renderSchedule()
{
    const KeepAwakeSchedule& s = m_keepAwake.schedule();
    m_scheduleToggle->setOn(s.isEnabled);
    m_scheduleToggle->setText(tr(QT_TRANSLATE_NOOP("Quorvel", "Weekly Schedule (")) + s.summaryText() + QLatin1Char(')'));
    m_scheduleRows->setVisible(s.isEnabled);
    for (QAbstractButton* b : std::as_const(m_weekdayButtons)) {
        auto* day = static_cast<WeekdayButton*>(b);
        day->setShownSelected(s.weekdays.contains(day->day()));
    }
    {
        const QSignalBlocker quietStart(m_scheduleStart);
        const QSignalBlocker quietEnd(m_scheduleEnd);
        m_scheduleStart->setTime(timeOfMinutes(s.startMinutes));
        m_scheduleEnd->setTime(timeOfMinutes(s.endMinutes));
    }
}

void SleepBlockersCard::renderWatchedApps()
{
    m_watchedMenuButton->setText(tr(QT_TRANSLATE_NOOP("Quorvel", "Watched Apps (")) + QString::number(m_keepAwake.watchedApps().size())
                                 + QStringLiteral(") ▾"));
}

void SleepBlockersCard::renderBlockers()
{
    const QList<SleepBlockerItem>& items = m_keepAwake.activeSleepBlockers();
    m_blockersList->setVisible(!items.isEmpty());
    m_noBlockers->setVisible(items.isEmpty());
    if (items == m_shownBlockerItems)
        return;
    m_shownBlockerItems = items;
    for (QWidget* row : std::as_const(m_blockerRows)) {
        row->hide();
        row->deleteLater();
    }
    m_blockerRows.clear();
    m_blockersHeader->setText(tr(QT_TRANSLATE_NOOP("Quorvel", "Active Sleep Blockers (")) + QString::number(items.size())
                              + QLatin1Char(')'));
    QPalette orange = m_blockersHeader->palette();
    orange.setColor(QPalette::WindowText, ViewEnvironment::colors(this).orange);
    m_blockersHeader->setPalette(orange);
    for (const SleepBlockerItem& item : items) {
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 2, 0, 2);
        line->setSpacing(8);
        line->addWidget(new SymbolView(item.iconSystemName, 11, Hue::orange, 14), 0, Qt::AlignVCenter);
        auto* names = new QVBoxLayout;
        names->setSpacing(1);
        auto* name = new CardLabel(item.appName, CardStyle::caption(QFont::DemiBold));
        name->setObjectName(QStringLiteral("blockerName"));
        names->addWidget(name);
        auto* reason = new CardLabel(item.reason, QuorvelFont::system(10, QFont::Normal), CardLabel::Tone::secondary);
        reason->setObjectName(QStringLiteral("blockerReason"));
        names->addWidget(reason);
        line->addLayout(names, 1);
        auto* badge = new PidBadge(item.pid);
        badge->setObjectName(QStringLiteral("pid %1").arg(item.pid));
        line->addWidget(badge, 0, Qt::AlignVCenter);
        m_blockersLayout->addWidget(row);
        m_blockerRows.append(row);
    }
}

void SleepBlockersCard::sessionChanged()
{
    renderSession();
    const bool active = m_keepAwake.isActive();
    const int mode = static_cast<int>(m_keepAwake.activeMode());
    // A session that began or ended, or changed its kind, changes this
    // program's own row among the blockers.
    if (active != m_lastActive || mode != m_lastMode) {
        m_lastActive = active;
        m_lastMode = mode;
        m_keepAwake.refreshSleepBlockers();
    }
}

void SleepBlockersCard::runStart(CardLabel* label, const std::function<void()>& call)
{
    m_toggleError->hide();
    m_untilError->hide();
    m_failureTarget = label;
    m_startFailed = false;
    call();
    m_failureTarget = nullptr;
    renderSession();
}

void SleepBlockersCard::buildWatchedAppsMenu()
{
    QMenu* menu = m_watchedMenuButton->menu();
    menu->clear();
    const QList<KeepAwakeAppTarget> discovered = m_keepAwake.discoverAvailableApps(true);
    if (discovered.isEmpty()) {
        QAction* none = menu->addAction(tr(QT_TRANSLATE_NOOP("Quorvel", "No apps discovered")));
        none->setEnabled(false);
    }
    for (const KeepAwakeAppTarget& app : discovered) {
        // Names are outside text: an ampersand must not become a shortcut.
        QAction* action = menu->addAction(QString(app.name).replace(QLatin1Char('&'), QStringLiteral("&&")));
        action->setCheckable(true);
        action->setChecked(m_keepAwake.isAppWatched(app.bundleIdentifier));
        connect(action, &QAction::triggered, this, [this, app] { m_keepAwake.toggleWatchedApp(app); });
    }
    const QList<KeepAwakeAppTarget> watched = m_keepAwake.watchedApps();
    if (!watched.isEmpty()) {
        menu->addSeparator();
        for (const KeepAwakeAppTarget& app : watched) {
            QAction* action = menu->addAction(
                QIcon(SymbolIcons::pixmap(u"trash", 12, ViewEnvironment::colors(this).red, devicePixelRatioF())),
                tr(QT_TRANSLATE_NOOP("Quorvel", "Remove ")) + QString(app.name).replace(QLatin1Char('&'), QStringLiteral("&&")));
            connect(action, &QAction::triggered, this, [this, app] { m_keepAwake.toggleWatchedApp(app); });
        }
    }
}

QStringList SleepBlockersCard::watchedAppsMenuItems()
{
    buildWatchedAppsMenu();
    QStringList items;
    for (QAction* action : m_watchedMenuButton->menu()->actions()) {
        if (action->isSeparator())
            items.append(QStringLiteral("-"));
        else
            items.append((action->isChecked() ? QStringLiteral("✓ ") : QString())
                         + QString(action->text()).replace(QStringLiteral("&&"), QStringLiteral("&")));
    }
    return items;
}

bool SleepBlockersCard::chooseWatchedAppsMenuItem(const QString& text)
{
    buildWatchedAppsMenu();
    for (QAction* action : m_watchedMenuButton->menu()->actions()) {
        if (!action->isSeparator() && action->isEnabled()
            && QString(action->text()).replace(QStringLiteral("&&"), QStringLiteral("&")) == text) {
            action->trigger();
            return true;
        }
    }
    return false;
}

void SleepBlockersCard::addAppFromFile()
{
    const auto pick = [this]() -> std::optional<QString> {
        if (m_deps.pickDesktopFile)
            return m_deps.pickDesktopFile();
        const QString file = QFileDialog::getOpenFileName(
            this, tr(QT_TRANSLATE_NOOP("Quorvel", "Add Application to Keep Awake")), QStringLiteral("/usr/share/applications"),
            tr(QT_TRANSLATE_NOOP("Quorvel", "Applications")) + QStringLiteral(" (*.desktop)"));
        if (file.isEmpty())
            return std::nullopt;
        return file;
    };
    const std::optional<QString> file = m_deps.dismissGuard ? m_deps.dismissGuard->whileModal(pick) : pick();
    // Cancelled, or answered without a file: nothing changes.
    if (!file || file->isEmpty())
        return;
    m_keepAwake.addManualApp(*file, true);
}

void SleepBlockersCard::setSchedule(const std::function<void(KeepAwakeSchedule&)>& change)
{
    KeepAwakeSchedule next = m_keepAwake.schedule();
    change(next);
    m_keepAwake.setSchedule(next);
}

void SleepBlockersCard::setUntilFromPicker(const QTime& time)
{
    // Only the hour and minute change; the day stays the one the card began on.
    QDateTime current = m_untilTime.toDateTime().toTimeZone(m_deps.timeZone);
    current.setTime(QTime(time.hour(), time.minute()));
    m_untilTime = Date::fromDateTime(current);
}

QString SleepBlockersCard::toggleError() const
{
    return m_toggleError->isVisibleTo(this) ? m_toggleError->text() : QString();
}

QString SleepBlockersCard::untilError() const
{
    return m_untilError->isVisibleTo(this) ? m_untilError->text() : QString();
}

QString SleepBlockersCard::autoStopNotice() const
{
    return m_notice->isVisibleTo(this) ? m_noticeText->text() : QString();
}

bool SleepBlockersCard::isAutomationShown() const
{
    return m_disclosure->isChecked();
}

void SleepBlockersCard::setAutomationShown(bool shown)
{
    m_disclosure->setChecked(shown);
}

bool SleepBlockersCard::isSSIDEntryShown() const
{
    return m_ssidEntry->isVisibleTo(this);
}

QAbstractButton* SleepBlockersCard::ssidChipRemoveButton(const QString& name) const
{
    for (const auto& [chip, button] : m_chipRemoveButtons)
        if (chip == name)
            return button;
    return nullptr;
}

bool SleepBlockersCard::areScheduleRowsShown() const
{
    return m_scheduleRows->isVisibleTo(this);
}

QAbstractButton* SleepBlockersCard::weekdayButton(int day) const
{
    for (QAbstractButton* b : m_weekdayButtons)
        if (static_cast<WeekdayButton*>(b)->day() == day)
            return b;
    return nullptr;
}

bool SleepBlockersCard::isWeekdayShownSelected(int day) const
{
    auto* b = static_cast<WeekdayButton*>(weekdayButton(day));
    return b && b->isShownSelected();
}

QStringList SleepBlockersCard::shownBlockers() const
{
    QStringList rows;
    if (!m_blockersList->isVisibleTo(this))
        return rows;
    for (const SleepBlockerItem& item : m_shownBlockerItems)
        rows.append(item.appName + QLatin1Char('|') + item.reason + QStringLiteral("|pid ") + QString::number(item.pid));
    return rows;
}

bool SleepBlockersCard::isNoBlockersRowShown() const
{
    return m_noBlockers->isVisibleTo(this);
}

void SleepBlockersCard::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_applicationsKeptCurrent = m_keepAwake.keepApplicationsCurrent();
    m_keepAwake.refreshSleepBlockers();
    m_keepAwake.refreshAvailableApps();
}

void SleepBlockersCard::hideEvent(QHideEvent* event)
{
    m_applicationsKeptCurrent.reset();
    QWidget::hideEvent(event);
}

void SleepBlockersCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(ViewEnvironment::colors(this).primary, 0.06));
    p.drawRoundedRect(QRectF(rect()), 10, 10);
}

} // namespace quorvel
