/*
 * Shows battery levels as a column of rounded rows and keeps them current while the widget is
 * visible. Becoming visible starts a repeating timer and one immediate read; timer ticks and the
 * watch's signal lead to the same read. Its result is compared with the lists already held, and
 * only a difference stores the new lists and replaces the rows. A flag shared by the read and its
 * completion handler keeps reads from overlapping. The free functions at the top build the labels,
 * icons and level boxes that the rows are put together from.
 */
#include "Quorvel/Bluetooth/BluetoothBatteryList.h"

#include "QuorvelKit/Foundation/WhenFinished.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/BluetoothBatteryWatch.h"
#include "QuorvelKit/Sync/RelativeSeenLabel.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/SystemColors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimeZone>
#include <QVBoxLayout>

namespace quorvel {
namespace {

// The panel follows the desktop's scheme; the list is made for one scheme
// and remade each time the panel opens.
SystemColors colorsFor(ColorScheme scheme)
{
    return SystemColors::forScheme(scheme);
}

// The faintest text here (when a device was last heard from): readable on the
// rows of either scheme.
QColor tertiary(ColorScheme scheme)
{
    return withOpacity(colorsFor(scheme).primary, 0.72);
}

// A rounded box of the primary colour at a low opacity behind a row or the
// empty state: a lighter box on the dark panel, a darker one on the light.
class RowBox final : public QWidget {
public:
    RowBox(double opacity, ColorScheme scheme, QWidget* parent = nullptr)
        : QWidget(parent), m_opacity(opacity), m_scheme(scheme)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 8, 8);
        const QColor ink = m_scheme == ColorScheme::dark ? QColor(255, 255, 255) : QColor(0, 0, 0);
        p.fillPath(path, withOpacity(ink, m_opacity));
    }

private:
    double m_opacity;
    ColorScheme m_scheme;
};

QLabel* text(const QString& value, const QFont& font, const QColor& color, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Names come from the devices themselves: never rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(value);
    label->setFont(font);
    QPalette palette = label->palette();
    // A label draws its text with the WindowText role, so changing this one entry in the label's
    // own palette colours it without touching its neighbours.
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

// The pixmap is made for the pixel ratio the parent has at this moment, or 1.0 without a parent,
// and is not redrawn later. The fixed frame width centres symbols of different widths in equal
// columns, so the names beside them start at the same position.
QLabel* symbol(const QString& name, double size, const QColor& color, int frameWidth, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(SymbolIcons::pixmap(name, size, color, parent ? parent->devicePixelRatioF() : 1.0));
    label->setFixedWidth(frameWidth);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The optional side label ("L", "R", "Case") and the coloured level.
QWidget* levelLabel(int percentage, const QString& side, ColorScheme scheme, QWidget* parent)
{
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("level"));
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    if (!side.isEmpty())
        layout->addWidget(text(side, QuorvelFont::system(9, QFont::DemiBold), colorsFor(scheme).secondary, box));
    QFont digits = QuorvelFont::system(10, QFont::Bold);
    digits.setStyleHint(QFont::Monospace);
    QLabel* level = text(BluetoothBatteryList::levelText(percentage), digits, BluetoothBatteryList::levelColor(percentage, scheme), box);
    level->setObjectName(QStringLiteral("percentage"));
    layout->addWidget(level);
    // Fixed in both directions, so the box keeps the size of its text and the name column, added
    // with stretch 1, takes the remaining width of a device row.
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return box;
}

// The caller passes the current time in, so that the rows of one rebuild measure their age against
// the same instant.
QWidget* nameAndSeen(const QString& name, Date seen, Date now, ColorScheme scheme, QWidget* parent)
{
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    QLabel* title = text(name, QuorvelFont::system(11, QFont::Medium), colorsFor(scheme).primary, column);
    title->setObjectName(QStringLiteral("name"));
    // One line; a long name is cut at the end by the row's width.
    title->setMinimumWidth(1);
    // Ignored makes the layout disregard the width the text would like. Together with the minimum
    // of 1, a long name can therefore not push the level out of the row or widen the list.
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(title);
    layout->addWidget(text(relativeSeenLabel(seen, now, QTimeZone::systemTimeZone()),
                           QuorvelFont::system(9, QFont::Normal), tertiary(scheme), column));
    return column;
}

} // namespace

// The rows are first built from the given lists; no read starts until the widget is shown. The
// scheme is taken from the dependencies and used for the header here and for the rows in
// rebuild().
BluetoothBatteryList::BluetoothBatteryList(BluetoothBatteries initial, Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_deps(std::move(dependencies)), m_batteries(std::move(initial))
{
    Q_ASSERT(m_deps.read);
    if (!m_deps.clock)
        m_deps.clock = [] { return Date::now(); };
    setObjectName(QStringLiteral("BluetoothBatteryList"));
    setFixedWidth(width);
    const SystemColors colors = colorsFor(m_deps.scheme);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    // Ties the widget's size to what the layout asks for, so the height grows and shrinks as rows
    // are replaced. The width then also comes from the layout, which is why the rows' container
    // gets a fixed width below.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* header = new QWidget(this);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(6);
    headerLayout->addWidget(symbol(QStringLiteral("personalhotspot"), 11, colors.blue, 14, header));
    QFont caps = QuorvelFont::system(10, QFont::Bold);
    caps.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    headerLayout->addWidget(text(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "BLUETOOTH BATTERIES")), caps, colors.secondary, header));
    headerLayout->addStretch();
    layout->addWidget(header);

    m_rows = new QWidget(this);
    m_rowsLayout = new QVBoxLayout(m_rows);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(6);
    layout->addWidget(m_rows);
    // The 24 is the left and right margin of 12 each: 300 - 24 = 276 for the rows, and 276 plus
    // the margins gives the 300 again.
    m_rows->setFixedWidth(width - 24);

    m_refresh.setInterval(refreshIntervalMs);
    connect(&m_refresh, &QTimer::timeout, this, &BluetoothBatteryList::refreshNow);
    // A change reported while the list is hidden is dropped here; the read in showEvent() picks it
    // up when the list is next shown.
    if (m_deps.watch)
        connect(m_deps.watch, &BluetoothBatteryWatch::changed, this, [this] {
            if (isVisible())
                refreshNow();
        });
    // Comes last because it needs the rows' layout and a callable clock, both set up above.
    rebuild();
}

BluetoothBatteryList::~BluetoothBatteryList() = default;

// The first match wins, so the order of the tests matters: a name such as "Keyboard with Trackpad"
// gets the keyboard symbol.
QString BluetoothBatteryList::deviceSymbol(const QString& name)
{
    const QString lower = name.toLower();
    if (lower.contains(QLatin1String("keyboard")))
        return QStringLiteral("keyboard.fill");
    if (lower.contains(QLatin1String("mouse")))
        return QStringLiteral("magicmouse.fill");
    if (lower.contains(QLatin1String("trackpad")))
        return QStringLiteral("trackpad");
    return QStringLiteral("computermouse.fill");
}

// The limits are tested from the lowest up and belong to the lower band: 20 is red, 21 and 40 are
// orange, 41 is green. The value is not clamped, so a negative one is red and one above 100 is
// green.
QColor BluetoothBatteryList::levelColor(int percentage, ColorScheme scheme)
{
    if (scheme == ColorScheme::light) {
        if (percentage <= 20)
            return QColor(196, 0, 16);
        if (percentage <= 40)
            return QColor(168, 64, 0);
        return QColor(30, 122, 50);
    }
    const SystemColors colors = colorsFor(scheme);
    if (percentage <= 20)
        return colors.red;
    if (percentage <= 40)
        return colors.orange;
    return colors.green;
}

QString BluetoothBatteryList::levelText(int percentage)
{
    // The number takes the place of "%@" and the last percent sign is plain text, so 85 reads
    // "85%" where the pattern is not translated.
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@%"), {QString::number(percentage)});
}

void BluetoothBatteryList::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A fresh loop that reads at once.
    m_refresh.start();
    refreshNow();
}

void BluetoothBatteryList::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Only later ticks are stopped. A read that is already under way still finishes and may
    // replace the rows while the list is hidden.
    m_refresh.stop();
}

void BluetoothBatteryList::refreshNow()
{
    // One read at a time: a slow Bluetooth service does not pile reads up.
    if (m_reading)
        return;
    // Raised before the read is started, so the handler's reset cannot be overwritten by it. If a
    // read takes 12 s, the ticks at 5 s and 10 s return early and the tick at 15 s starts the next
    // one.
    m_reading = true;
    whenFinished(m_deps.read(), this, [this](QFuture<BluetoothBatteries> read) {
        // Lowered before looking at the result, so a future that ends without one, as a cancelled
        // one does, does not block later reads. In that case the rows stay as they are.
        m_reading = false;
        if (read.resultCount() > 0)
            setBatteries(read.result());
    });
}

void BluetoothBatteryList::setBatteries(const BluetoothBatteries& batteries)
{
    // Most polls may bring nothing new; equal lists leave the existing widgets in place instead of
    // recreating them every 5 s.
    if (batteries == m_batteries)
        return;
    m_batteries = batteries;
    rebuild();
}

void BluetoothBatteryList::rebuild()
{
    // takeAt() hands over the layout item, and deleting an item does not delete its widget, so
    // both are deleted here. The row's labels go with it as its children. The loop ends when the
    // layout is empty and takeAt() returns null.
    while (QLayoutItem* item = m_rowsLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const Date now = m_deps.clock();
    const SystemColors colors = colorsFor(m_deps.scheme);

    // The box appears only when both lists are empty; a single entry in either one is enough to
    // show rows instead.
    if (m_batteries.devices.isEmpty() && m_batteries.airPodsDevices.isEmpty()) {
        auto* empty = new RowBox(0.04, m_deps.scheme, m_rows);
        empty->setObjectName(QStringLiteral("emptyState"));
        auto* layout = new QHBoxLayout(empty);
        layout->setContentsMargins(10, 10, 10, 10);
        layout->setSpacing(6);
        layout->addWidget(symbol(QStringLiteral("questionmark.circle"), 11, colors.secondary, 14, empty));
        QLabel* message = text(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No paired Bluetooth devices report a battery level")),
                               QuorvelFont::system(11, QFont::Medium), colors.secondary, empty);
        message->setWordWrap(true);
        layout->addWidget(message, 1);
        m_rowsLayout->addWidget(empty);
        return;
    }

    for (const BluetoothHIDBattery& device : m_batteries.devices) {
        auto* row = new RowBox(0.05, m_deps.scheme, m_rows);
        row->setObjectName(QStringLiteral("deviceRow"));
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(10, 8, 10, 8);
        layout->setSpacing(8);
        QLabel* icon = symbol(deviceSymbol(device.name), 12, colors.secondary, 16, row);
        icon->setObjectName(deviceSymbol(device.name));
        layout->addWidget(icon);
        layout->addWidget(nameAndSeen(device.name, device.lastSeen, now, m_deps.scheme, row), 1);
        layout->addSpacing(8);
        layout->addWidget(levelLabel(device.percentage, {}, m_deps.scheme, row));
        m_rowsLayout->addWidget(row);
    }

    for (const AirPodsBattery& pair : m_batteries.airPodsDevices) {
        auto* row = new RowBox(0.05, m_deps.scheme, m_rows);
        row->setObjectName(QStringLiteral("earphonesRow"));
        auto* column = new QVBoxLayout(row);
        column->setContentsMargins(10, 8, 10, 8);
        column->setSpacing(6);
        auto* top = new QHBoxLayout;
        top->setSpacing(8);
        top->addWidget(symbol(QStringLiteral("airpodspro"), 12, colors.secondary, 16, row));
        top->addWidget(nameAndSeen(pair.name, pair.lastSeen, now, m_deps.scheme, row), 1);
        column->addLayout(top);
        auto* levels = new QHBoxLayout;
        levels->setSpacing(14);
        // Indents the levels by 16, the width of the icon's frame in the line above.
        levels->addSpacing(16);
        // Parts that report nothing are left out without a gap.
        const struct {
            std::optional<int> value;
            QString side;
        } parts[] = {{pair.singlePercentage, {}},
                     {pair.leftPercentage, QStringLiteral("L")},
                     {pair.rightPercentage, QStringLiteral("R")},
                     {pair.casePercentage, QStringLiteral("Case")}};
        // The test asks whether a value is present, not whether it is nonzero, so a part at 0 % is
        // still shown. With left 80, no right and case 50, the line holds "L 80%" and "Case 50%".
        for (const auto& part : parts) {
            if (part.value)
                levels->addWidget(levelLabel(*part.value, part.side, m_deps.scheme, row));
        }
        levels->addStretch();
        column->addLayout(levels);
        m_rowsLayout->addWidget(row);
    }
}

} // namespace quorvel
