/*
 * Builds a sheet of self-painted widgets and keeps it in step with the engine, which holds both
 * the mode and the stored preferences. The constructor assembles header, scrolling body and
 * footer, and the make functions fill the label, switch and button members that loadSwitches and
 * refresh then use without checking, so the layout has to come first. A flipped switch goes
 * through save into the engine. A press on the mode button marks the sheet busy, lets that state
 * paint, then runs the engine's blocking toggle. refresh turns the engine's state and m_busy into
 * texts, hues and the button's face.
 */
#include "Quorvel/Toggles/PresentationPrivacySheet.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "QuorvelWidgets/Views/CardScrollArea.h"
#include "QuorvelWidgets/Views/SwitchToggle.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>

#include <cmath>
#include <utility>

namespace quorvel {

Q_DECLARE_LOGGING_CATEGORY(lcToggles)

namespace {

// Every colour of the sheet is read from the colour scheme in force where it
// is drawn, so it is light in a light popover and dark in a dark one.
using Hue = QColor SystemColors::*;

// Writes a colour in style sheet syntax, its opacity with two decimals: red 10, green 20, blue 30
// at 0.18 gives "rgba(10,20,30,0.18)".
QString rgba(const QColor& c)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF(), 0, 'f', 2);
}

// The label has no parent yet; the layout it is added to has to take it over.
CardLabel* label(const QString& text, const QFont& font, CardLabel::Tone tone, bool wrap = false)
{
    auto* l = new CardLabel(text, font, tone);
    l->setWordWrap(wrap);
    return l;
}

// A hairline in the scheme's text colour at a low opacity.
class Divider final : public QWidget {
public:
    explicit Divider(double opacity) : m_opacity(opacity) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The given opacity is scaled down before drawing: a divider made with 0.3 is painted at
        // 0.3 * 0.47 = 0.141.
        QPainter(this).fillRect(rect(), withOpacity(ViewEnvironment::colors(this).primary, m_opacity * 0.47));
    }

private:
    double m_opacity;
};

QWidget* divider(double opacity)
{
    return new Divider(opacity);
}

// A rounded plate filled with the scheme's text colour at a low opacity, outlined or not.
class Plate final : public QWidget {
public:
    Plate(double fill, double outline, double radius) : m_fill(fill), m_outline(outline), m_radius(radius) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A one pixel pen is centred on the path, so the half pixel inset keeps the whole outline
        // inside the widget instead of clipping its outer half.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const QColor ink = ViewEnvironment::colors(this).primary;
        p.setBrush(withOpacity(ink, m_fill));
        p.setPen(m_outline > 0 ? QPen(withOpacity(ink, m_outline), 1) : Qt::NoPen);
        p.drawRoundedRect(r, m_radius, m_radius);
    }

private:
    double m_fill, m_outline, m_radius;
};

// A symbol on a filled shape: the header's rounded square, the status card's circle.
class SymbolBadge final : public QWidget {
public:
    SymbolBadge(int size, bool circle) : m_circle(circle) { setFixedSize(size, size); }
    // The symbol in `ink` (the secondary text colour when null) on `ink` at
    // `fillOpacity`, or on the scheme's text colour at it when `ink` is null.
    void setLook(const QString& symbol, Hue ink, double fillOpacity, double symbolSize)
    {
        m_symbol = symbol;
        // Kept as a pointer to a SystemColors member rather than a colour, so each paint looks it
        // up in the scheme then in force.
        m_ink = ink;
        m_fillOpacity = fillOpacity;
        m_symbolSize = symbolSize;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const SystemColors colors = ViewEnvironment::colors(this);
        const QColor ink = m_ink ? colors.*m_ink : colors.secondary;
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(m_ink ? ink : colors.primary, m_fillOpacity));
        if (m_circle)
            p.drawEllipse(QRectF(rect()));
        else
            p.drawRoundedRect(QRectF(rect()), 10, 10);
        // An empty symbol leaves the bare shape, which is how the covered grid gets its dots.
        if (!m_symbol.isEmpty())
            SymbolIcons::draw(p, QRectF(rect()), m_symbol, m_symbolSize, ink);
    }

private:
    bool m_circle;
    QString m_symbol;
    Hue m_ink = nullptr;
    double m_fillOpacity = 0;
    double m_symbolSize = 18;
};

// The close symbol without button chrome.
class CloseButton final : public QAbstractButton {
public:
    CloseButton()
    {
        setObjectName(QStringLiteral("closeSheet"));
        setFixedSize(24, 24);
        setCursor(Qt::PointingHandCursor);
        setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Close")));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const SystemColors colors = ViewEnvironment::colors(this);
        SymbolIcons::draw(p, QRectF(rect()), u"xmark.circle.fill", 20, isDown() ? colors.primary : colors.secondary);
    }
};

// The status card's button: a symbol and a label on a filled plate; while
// the desktop is being changed, a turning spinner in place of the symbol.
class ModeButton final : public QAbstractButton {
public:
    ModeButton()
    {
        setObjectName(QStringLiteral("presentationModeButton"));
        setFont(QuorvelFont::system(11, QFont::Bold));
        setCursor(Qt::PointingHandCursor);
        m_spin.setInterval(40);
        // Each tick turns the arc by 30 degrees, so a full turn takes 12 ticks of 40 ms, about
        // half a second. The modulo keeps the angle within 0 to 330.
        connect(&m_spin, &QTimer::timeout, this, [this] {
            m_angle = (m_angle + 30) % 360;
            update();
        });
    }
    // `fill` must not be null: paintEvent dereferences it without a check, unlike the badge's hue,
    // where null has a meaning.
    void setFace(const QString& symbol, const QString& title, Hue fill)
    {
        m_symbol = symbol;
        setText(title);
        m_fill = fill;
        // The size hint depends on the title, so the layout has to be told to ask for it again, or
        // a longer title would be cut off.
        updateGeometry();
        update();
    }
    void setBusy(bool busy)
    {
        m_busy = busy;
        if (busy)
            m_spin.start();
        else
            m_spin.stop();
        // A disabled button takes no clicks, so the user can't start a second change while one is
        // under way.
        setEnabled(!busy);
        update();
    }
    QSize sizeHint() const override
    {
        // Left margin, symbol, gap, text and right margin. A title 60.3 pixels wide gives 102.3,
        // rounded up to 103 so that the last letter isn't clipped.
        const double width = 12 + 12 + 6 + QFontMetricsF(font()).horizontalAdvance(text()) + 12;
        return QSize(static_cast<int>(std::ceil(width)), 28);
    }
    // The minimum equals the hint, so a narrow row squeezes the wrapping texts beside the button
    // and not its title.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // The hue deepened where needed for the white label to read on it.
        const QColor fill = fillUnderWhite(ViewEnvironment::colors(this).*m_fill);
        p.setBrush(isDown() ? fill.darker(120) : fill);
        p.drawRoundedRect(QRectF(rect()), 8, 8);
        const QRectF icon(12, (height() - 12) / 2.0, 12, 12);
        if (m_busy) {
            QPen pen(Qt::white, 2);
            pen.setCapStyle(Qt::RoundCap);
            p.setPen(pen);
            // Qt counts arcs in sixteenths of a degree, counterclockwise when positive. The
            // negated start angle makes the spinner turn clockwise (30 degrees becomes -480), and
            // the 270 degree span leaves a quarter of the ring open.
            p.drawArc(icon.adjusted(1, 1, -1, -1), -m_angle * 16, 270 * 16);
        } else {
            SymbolIcons::draw(p, icon, m_symbol, 11, Qt::white);
        }
        p.setPen(Qt::white);
        // The text starts at 30, after margin, symbol and gap; these numbers have to match those
        // in sizeHint.
        p.drawText(QRectF(12 + 12 + 6, 0, width(), height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    }

private:
    QString m_symbol;
    Hue m_fill = &SystemColors::blue;
    bool m_busy = false;
    int m_angle = 0;
    QTimer m_spin;
};

// "Done": plain text on a faint rounded plate.
class DoneButton final : public QAbstractButton {
public:
    DoneButton()
    {
        setObjectName(QStringLiteral("presentationDone"));
        setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Done")));
        setFont(QuorvelFont::system(12, QFont::DemiBold));
        setCursor(Qt::PointingHandCursor);
    }
    QSize sizeHint() const override
    {
        // The text width rounded up plus 14 pixels on either side, so 60.3 gives 61 + 28 = 89.
        return QSize(static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(text()))) + 28, 26);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const QColor ink = ViewEnvironment::colors(this).primary;
        p.setBrush(withOpacity(ink, isDown() ? 0.18 : 0.1));
        p.drawRoundedRect(QRectF(rect()), 6, 6);
        p.setPen(ink);
        p.drawText(rect(), Qt::AlignCenter, text());
    }
};

QFont headingFont()
{
    QFont font = QuorvelFont::system(10, QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    return font;
}

// One row of the actions card. Title and subtitle hold the untranslated source texts; they go
// through kit::tr when the row is built.
struct StepRow {
    PresentationStep step;
    const char* symbol;
    const char* title;
    const char* subtitle;
};

// The card shows the rows in this order. Every step that loadSwitches and save name needs a row
// here, because they dereference its switch without checking that it exists.
const StepRow stepRows[] = {
    {PresentationStep::desktopIcons, "macwindow.badge.plus", QT_TRANSLATE_NOOP("Quorvel", "Hide Desktop Icons & Files"),
     QT_TRANSLATE_NOOP("Quorvel", "Temporarily conceals messy files and folders on all desktop screens.")},
    {PresentationStep::wallpaper, "photo.artframe", QT_TRANSLATE_NOOP("Quorvel", "Set Neutral Studio Wallpaper"),
     QT_TRANSLATE_NOOP("Quorvel", "Swaps custom wallpapers with a clean, dark neutral gradient. Restores originals on exit.")},
    {PresentationStep::notifications, "bell.slash.fill", QT_TRANSLATE_NOOP("Quorvel", "Pause Incoming Notifications"),
     QT_TRANSLATE_NOOP("Quorvel", "Suppresses banner and alert popups during active screen sharing.")},
    {PresentationStep::applications, "bubble.left.and.bubble.right.fill", QT_TRANSLATE_NOOP("Quorvel", "Auto-Hide Communication Apps"),
     QT_TRANSLATE_NOOP("Quorvel", "Conceals the windows of Slack, WhatsApp, Telegram, Teams, Discord, Signal and mail programs.")},
};

} // namespace

// `dependencies.engine` must not be null, and the engine must outlive the sheet, which keeps a
// reference to it. m_deps is declared before m_engine and so initialised first, which is why the
// engine is read from m_deps and not from the moved argument.
PresentationPrivacySheet::PresentationPrivacySheet(Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_deps(std::move(dependencies)), m_engine(*m_deps.engine)
{
    setObjectName(QStringLiteral("presentationSheet"));
    setMinimumSize(sheetWidth, 480);
    resize(sheetWidth, sheetHeight);
    // Without a caller's own hook, 60 ms leave the event loop time to paint the busy button. The
    // sheet is the timer's context, so the call is dropped if the sheet is destroyed first.
    if (!m_deps.afterPaint)
        m_deps.afterPaint = [](QObject* context, std::function<void()> call) {
            QTimer::singleShot(60, context, std::move(call));
        };
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(makeHeader());
    column->addWidget(divider(0.3));

    auto* scroll = new CardScrollArea;
    auto* body = new QWidget;
    auto* content = new QVBoxLayout(body);
    content->setContentsMargins(16, 16, 16, 16);
    content->setSpacing(16);
    content->addWidget(makeStatusCard());
    content->addWidget(label(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "AUTOMATIC PREPARATION ACTIONS")), headingFont(), CardLabel::Tone::secondary));
    // The negative spacer takes back part of the layout's 16 pixel spacing, so the heading sits
    // closer to the card it names than to the one above.
    content->addSpacing(-6);
    content->addWidget(makeActionsCard());
    content->addWidget(label(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "SENSITIVE APPS COVERED")), headingFont(), CardLabel::Tone::secondary));
    content->addSpacing(-6);
    content->addWidget(makeCoveredGrid());
    content->addStretch(1);
    scroll->setContent(body);
    // Only the scroll area stretches, so header and footer stay in place while the body takes the
    // remaining height and scrolls.
    column->addWidget(scroll, 1);
    column->addWidget(divider(0.3));
    column->addWidget(makeFooter());

    connect(&m_engine, &PresentationPrivacyEngine::stateChanged, this, &PresentationPrivacySheet::refresh);
    // The signal reports later changes only, so the first contents have to be loaded by hand.
    loadSwitches();
    refresh();
}

QWidget* PresentationPrivacySheet::makeHeader()
{
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 14, 16, 14);
    row->setSpacing(12);
    auto* icon = new SymbolBadge(36, false);
    icon->setLook(QStringLiteral("theatermasks.fill"), &SystemColors::purple, 0.18, 18);
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    titleRow->addWidget(label(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Presentation Mode")),
                              QuorvelFont::system(13, QFont::Bold), CardLabel::Tone::primary));
    titleRow->addStretch(1);
    titles->addLayout(titleRow);
    // The badge has a line of its own: beside the title it would not fit the sheet's width.
    auto* badge = label(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Active (Screen Sharing Mode)")), QuorvelFont::system(10, QFont::Bold),
                        CardLabel::Tone::primary);
    m_badge = badge;
    m_badge->setObjectName(QStringLiteral("activeBadge"));
    // The purple at text depth on its purple-tinted capsule.
    badge->setHue(&SystemColors::purple);
    m_badge->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px; padding: 2px 6px;")
                               .arg(rgba(withOpacity(SystemColors::forScheme(ColorScheme::dark).purple, 0.18))));
    titles->addWidget(m_badge, 0, Qt::AlignLeft);
    titles->addWidget(label(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "1-click screen sharing prep: hide desktop files, neutral "
                                                                 "wallpaper, pause notifications, and hide chat apps.")),
                            QuorvelFont::system(11, QFont::Normal), CardLabel::Tone::secondary, true));
    row->addLayout(titles, 1);
    auto* close = new CloseButton;
    // The close hook is optional; without it a click does nothing.
    connect(close, &QAbstractButton::clicked, this, [this] {
        if (m_deps.close)
            m_deps.close();
    });
    row->addWidget(close, 0, Qt::AlignTop);
    return header;
}

QWidget* PresentationPrivacySheet::makeStatusCard()
{
    auto* card = new Plate(0.04, 0.08, 10);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(14, 14, 14, 14);
    row->setSpacing(14);
    auto* icon = new SymbolBadge(44, true);
    row->addWidget(icon);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    // Both texts start empty and are filled by refresh. They wrap, because the caption's length
    // varies with the steps in force.
    m_statusTitle = label(QString(), QuorvelFont::system(12, QFont::Bold), CardLabel::Tone::primary, true);
    m_statusTitle->setObjectName(QStringLiteral("statusTitle"));
    m_statusCaption = label(QString(), QuorvelFont::system(11, QFont::Normal), CardLabel::Tone::secondary, true);
    texts->addWidget(m_statusTitle);
    texts->addWidget(m_statusCaption);
    row->addLayout(texts, 1);
    auto* button = new ModeButton;
    // The member has the base type because ModeButton is known only inside this source file;
    // refresh casts it back.
    m_modeButton = button;
    connect(button, &QAbstractButton::clicked, this, &PresentationPrivacySheet::pressModeButton);
    row->addWidget(button, 0, Qt::AlignVCenter);
    // The icon follows the mode with the rest of the card.
    connect(&m_engine, &PresentationPrivacyEngine::stateChanged, icon, [this, icon] {
        const bool active = m_engine.isPresentationActive();
        icon->setLook(active ? QStringLiteral("theatermasks.fill") : QStringLiteral("macwindow"),
                      active ? &SystemColors::purple : nullptr, active ? 0.2 : 0.06, 22);
    });
    // The lambda above runs only when the state changes, so a sheet built while the mode is
    // already active needs its look set here.
    const bool active = m_engine.isPresentationActive();
    icon->setLook(active ? QStringLiteral("theatermasks.fill") : QStringLiteral("macwindow"), active ? &SystemColors::purple : nullptr,
                  active ? 0.2 : 0.06, 22);
    return card;
}

QWidget* PresentationPrivacySheet::makeActionsCard()
{
    auto* card = new Plate(0.04, 0.08, 10);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    bool first = true;
    for (const StepRow& step : stepRows) {
        // The line goes before every row but the first, so four rows get three dividers and none
        // at the card's edges.
        if (!first)
            column->addWidget(divider(0.15));
        first = false;
        auto* rowWidget = new QWidget;
        auto* row = new QHBoxLayout(rowWidget);
        row->setContentsMargins(14, 10, 14, 10);
        row->setSpacing(12);
        auto* symbol = new SymbolBadge(24, false);
        // At fill opacity 0 the plate is invisible and only the purple symbol shows.
        symbol->setLook(QString::fromLatin1(step.symbol), &SystemColors::purple, 0, 14);
        row->addWidget(symbol);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(label(kit::tr(step.title), QuorvelFont::system(12, QFont::DemiBold), CardLabel::Tone::primary, true));
        texts->addWidget(label(kit::tr(step.subtitle), QuorvelFont::system(10, QFont::Normal), CardLabel::Tone::secondary, true));
        row->addLayout(texts, 1);
        CardLabel* outcome = label(QString(), QuorvelFont::system(10, QFont::DemiBold), CardLabel::Tone::secondary);
        outcome->setObjectName(QStringLiteral("outcome"));
        outcome->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        outcome->setWordWrap(true);
        // A fixed width keeps the switches in one column whatever the outcome says; longer
        // outcomes wrap within it.
        outcome->setFixedWidth(96);
        m_outcomes.insert(step.step, outcome);
        row->addWidget(outcome);
        auto* toggle = new SwitchToggle;
        toggle->setAccessibleName(kit::tr(step.title));
        m_switches.insert(step.step, toggle);
        // toggled also fires when code calls setChecked, so m_loading tells loadSwitches' changes
        // from the user's, and only the latter are stored.
        connect(toggle, &QAbstractButton::toggled, this, [this] {
            if (!m_loading)
                save();
        });
        row->addWidget(toggle);
        column->addWidget(rowWidget);
    }
    return card;
}

QWidget* PresentationPrivacySheet::makeCoveredGrid()
{
    auto* grid = new QWidget;
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(8);
    layout->setHorizontalSpacing(8);
    // The names come from the engine's default list and are read once, when the grid is built.
    const QStringList& names = PresentationPrivacyEngine::defaultCommunicationProgramNames();
    for (qsizetype i = 0; i < names.size(); ++i) {
        auto* chip = new Plate(0.04, 0, 6);
        auto* row = new QHBoxLayout(chip);
        row->setContentsMargins(10, 6, 10, 6);
        row->setSpacing(6);
        auto* dot = new SymbolBadge(6, true);
        dot->setLook(QString(), &SystemColors::purple, 0.4, 0);
        row->addWidget(dot);
        QLabel* name = label(names.at(i), QuorvelFont::system(11, QFont::Medium), CardLabel::Tone::primary);
        m_chips.append(name);
        row->addWidget(name, 1);
        // Fills the grid row by row, three to a row: index 4 lands in row 1, column 1.
        layout->addWidget(chip, static_cast<int>(i / 3), static_cast<int>(i % 3));
    }
    // Equal stretch shares the width evenly between the columns, whatever the lengths of the
    // names.
    for (int c = 0; c < 3; ++c)
        layout->setColumnStretch(c, 1);
    return grid;
}

QWidget* PresentationPrivacySheet::makeFooter()
{
    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(16, 10, 16, 10);
    // The shortcut is read, not decoration: secondary text, not a fainter level.
    m_footer = label(QString(), QuorvelFont::system(10, QFont::Normal), CardLabel::Tone::secondary);
    m_footer->setObjectName(QStringLiteral("shortcutHint"));
    row->addWidget(m_footer);
    row->addStretch(1);
    auto* done = new DoneButton;
    connect(done, &QAbstractButton::clicked, this, [this] {
        if (m_deps.close)
            m_deps.close();
    });
    row->addWidget(done);
    return footer;
}

void PresentationPrivacySheet::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Each time it comes on screen: the stored switches, and the live shortcut.
    loadSwitches();
    refresh();
}

// Copies the stored preferences into the switches. Without m_loading the first setChecked that
// changes a switch would call save, which reads all four switches and would store the old
// positions of those not yet loaded.
void PresentationPrivacySheet::loadSwitches()
{
    const PresentationPrivacyPreferences& stored = m_engine.preferences();
    m_loading = true;
    m_switches.value(PresentationStep::desktopIcons)->setChecked(stored.hideDesktopIcons);
    m_switches.value(PresentationStep::wallpaper)->setChecked(stored.applyNeutralWallpaper);
    m_switches.value(PresentationStep::notifications)->setChecked(stored.pauseNotifications);
    m_switches.value(PresentationStep::applications)->setChecked(stored.hideCommunicationApps);
    m_loading = false;
}

// Starts from a copy of the current preferences, replaces the four step flags and hands the whole
// set back, so fields without a switch keep their values.
void PresentationPrivacySheet::save()
{
    // The user's own program list passes through: the sheet never edits it.
    PresentationPrivacyPreferences next = m_engine.preferences();
    next.hideDesktopIcons = m_switches.value(PresentationStep::desktopIcons)->isChecked();
    next.applyNeutralWallpaper = m_switches.value(PresentationStep::wallpaper)->isChecked();
    next.pauseNotifications = m_switches.value(PresentationStep::notifications)->isChecked();
    next.hideCommunicationApps = m_switches.value(PresentationStep::applications)->isChecked();
    m_engine.setPreferences(next);
}

void PresentationPrivacySheet::pressModeButton()
{
    // The disabled button already blocks clicks, but this method is public and can be called
    // directly, so a second call during a change has to be turned away here.
    if (m_busy)
        return;
    // Set before refresh, which reads it to show the spinner and the "Engaging…" or "Restoring…"
    // title.
    m_busy = true;
    refresh();
    // The desktop's calls have deadlines but block: the spinner is drawn first.
    QPointer<PresentationPrivacySheet> self(this);
    m_deps.afterPaint(this, [self] {
        if (!self)
            return;
        self->m_engine.togglePresentationMode();
        // Has to be cleared before the refresh below. A refresh triggered by stateChanged during
        // the toggle still sees the sheet as busy and leaves the outcomes blank, so this last one
        // brings them and the enabled button back.
        self->m_busy = false;
        qCDebug(lcToggles) << "presentation sheet:" << (self->m_engine.isPresentationActive() ? "engaged" : "restored");
        self->refresh();
    });
}

// Returns what the label shows, not what the engine reports, so it is empty while a change is
// under way.
QString PresentationPrivacySheet::outcomeText(PresentationStep step) const
{
    const QLabel* outcome = m_outcomes.value(step);
    return outcome ? outcome->text() : QString();
}

QString PresentationPrivacySheet::statusTitle() const
{
    return m_statusTitle->text();
}

QString PresentationPrivacySheet::statusCaption() const
{
    return m_statusCaption->text();
}

QString PresentationPrivacySheet::footerText() const
{
    return m_footer->text();
}

QStringList PresentationPrivacySheet::coveredNames() const
{
    QStringList names;
    for (const QLabel* chip : m_chips)
        names.append(chip->text());
    return names;
}

// Rewrites everything that follows the mode from the engine's current state. It keeps no record of
// what changed, so it can be called at any time once the sheet is built.
void PresentationPrivacySheet::refresh()
{
    const bool active = m_engine.isPresentationActive();
    // Busy wins over the engine's state, so a press goes from "ready" through "busy" to "engaged".
    const QString shown = m_busy ? QStringLiteral("busy") : active ? QStringLiteral("engaged") : QStringLiteral("ready");
    // Only a change of state is queued for the log. The update makes sure a paint follows to
    // report it, and if the state changes again before that paint, the newer one replaces it.
    if (shown != m_shown) {
        m_toAnnounce = m_shown = shown;
        update();
    }
    m_badge->setVisible(active);
    m_statusTitle->setText(active ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Presentation Privacy Mode is Active"))
                                  : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Presentation Mode Ready")));
    m_statusCaption->setText(
        // Only what the mode changed on this desktop, never what it could not.
        active ? PresentationPrivacyEngine::summaryText(m_engine.stepsInForce())
               : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Toggle with 1 click before Zoom, Teams, or Google Meet screen shares.")));
    // The cast holds because makeStatusCard stores nothing but a ModeButton in this member.
    auto* button = static_cast<ModeButton*>(m_modeButton);
    // When the button has just been pressed the engine hasn't switched yet, so an active mode
    // means that it is about to be restored. The symbol stays empty because the spinner takes its
    // place.
    if (m_busy)
        button->setFace(QString(), active ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Restoring…"))
                                          : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Engaging…")),
                        active ? &SystemColors::purple : &SystemColors::blue);
    else if (active)
        button->setFace(QStringLiteral("arrow.counterclockwise"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Restore State")),
                        &SystemColors::purple);
    else
        button->setFace(QStringLiteral("play.fill"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Engage Now")), &SystemColors::blue);
    button->setBusy(m_busy);

    // Each step's last outcome beside its switch; none before the first engage or restore.
    for (auto it = m_outcomes.begin(); it != m_outcomes.end(); ++it) {
        QString text;
        Hue ink = nullptr;
        // While a change is under way the outcomes are blank, since the last report still belongs
        // to the previous run. A step missing from the report also ends up with empty text and no
        // hue.
        if (!m_busy)
            for (const PresentationStepReport& report : m_engine.lastReport())
                if (report.step == it.key()) {
                    text = PresentationPrivacyEngine::outcomeText(report.outcome);
                    ink = report.outcome == PresentationStepOutcome::unavailable ? &SystemColors::orange
                        : report.outcome == PresentationStepOutcome::done        ? &SystemColors::green
                                                                                 : nullptr;
                }
        it.value()->setText(text);
        // The map holds plain QLabel pointers, but makeActionsCard fills it only with CardLabels,
        // so the cast is valid.
        static_cast<CardLabel*>(it.value())->setHue(ink);
        it.value()->setToolTip(text);
    }
    // Texts of other lengths change the rows' heights: the page is measured again.
    if (auto* scroll = findChild<QScrollArea*>(); scroll && scroll->widget() && scroll->widget()->layout()) {
        // invalidate drops the cached sizes, activate lays the rows out again with the new texts,
        // and updateGeometry passes the new size on to the scroll area.
        scroll->widget()->layout()->invalidate();
        scroll->widget()->layout()->activate();
        scroll->widget()->updateGeometry();
    }
    // Asked for on every refresh, so a changed shortcut appears the next time the sheet is shown
    // or the mode changes. With no hook or an empty answer the hint is cleared.
    const QString shortcut = m_deps.shortcutText ? m_deps.shortcutText() : QString();
    m_footer->setText(shortcut.isEmpty() ? QString()
                                         : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Shortcut: %@"), {shortcut}));
}

void PresentationPrivacySheet::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ViewEnvironment::theme(this).canvas);
    // The children are drawn after this and the window is shown after them:
    // said once that round is over.
    if (!m_toAnnounce.isEmpty())
        QTimer::singleShot(0, this, [what = std::exchange(m_toAnnounce, {})] {
            qCDebug(lcToggles).noquote() << "presentation sheet painted:" << what;
        });
}

} // namespace quorvel
