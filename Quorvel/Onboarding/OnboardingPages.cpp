/*
 * Builds the pages of the first-run wizard together with the rows and cards they hold. Pages wrap
 * their content in numbered reveal blocks, so a single setRevealed() starts a staggered entrance
 * and settle() ends it at once. Permission facts flow inward: the monitor's signal makes the page
 * recompute its rows' states, and a row turns its state into a capsule, a button and a tint.
 * Choices flow outward: rows and cards report clicks through signals, and a preset card changes
 * its look when the page's setSelected() is called. Reduced motion is checked wherever an
 * animation would start.
 */
#include "Quorvel/Onboarding/OnboardingPages.h"

#include "QuorvelWidgets/Views/CardScrollArea.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/MotionPreference.h"
#include "Quorvel/Parts/QuorvelBrand.h"
#include "Quorvel/Parts/QuorvelMark.h"
#include "Quorvel/Onboarding/OnboardingParts.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/LayoutClearing.h"
#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/SymbolView.h"

#include <QBoxLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace quorvel {

namespace {

using onboarding::white;

// Blends the four channels, alpha included, in a straight line from `a` to `b`. Halfway between
// white at 5 % and a colour at 18 %, the alpha is 0.05 + 0.13 × 0.5 = 0.115.
QColor mix(const QColor& a, const QColor& b, double t)
{
    // A spring can overshoot its target. Clamping makes 1.03 give `b` itself; without it the alpha
    // could leave the range 0 to 1, and the colour would become invalid.
    const double u = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * u), float(a.greenF() + (b.greenF() - a.greenF()) * u),
                            float(a.blueF() + (b.blueF() - a.blueF()) * u),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * u));
}

bool reduced(const MotionPreference& motion)
{
    return motion.reduceMotion();
}

// A column without margins.
QVBoxLayout* column(QWidget* owner, int spacing)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

constexpr int markSide = 104;

// The corner radius grows with the tile: 104 × 230 / 1024 is about 23.4. The outline and the
// shadow both take it from here, so their corners stay on the same curve.
double tileRadius()
{
    return markSide * 230.0 / 1024.0;
}

// The welcome page's logo: the mark on its tile, 8 points below the top of
// the page's stack, its tile outlined in white at 14 %.
class WelcomeLogo final : public QWidget {
public:
    WelcomeLogo(const MotionPreference& motion, QWidget* parent) : QWidget(parent)
    {
        setFixedSize(markSide, markSide + 8);
        m_mark = new QuorvelMark(true, true, motion, this);
        m_mark->setGeometry(0, 8, markSide, markSide);
        m_mark->setObjectName(QStringLiteral("welcomeMark"));
        // Created after the mark, so it stacks above it: sibling widgets lie over one another in
        // the order of creation.
        auto* outline = new Outline(this);
        outline->setGeometry(m_mark->QWidget::geometry());
    }

    QWidget* mark() const { return m_mark; }

private:
    // Drawn over the mark: the tile's inner outline.
    class Outline final : public QWidget {
    public:
        // The outline covers the whole mark, so mouse events have to fall through it to reach what
        // lies below.
        explicit Outline(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            p.strokePath(paint::innerBorder(QRectF(rect()), tileRadius(), 1), QPen(white(0.14), 1));
        }
    };

    QuorvelMark* m_mark;
};

// The welcome page's column. Behind the logo it paints a soft teal glow and
// the tile's dark shadow, which spread over the blocks around it.
class WelcomeColumn final : public QWidget {
public:
    void setLogo(WelcomeLogo* logo) { m_logo = logo; }

protected:
    // The glow and shadow are painted by the column because a widget's painting ends at its own
    // rectangle. The logo could not paint past its 104 × 112, while the column can, and a parent's
    // painting lies beneath its children.
    void paintEvent(QPaintEvent*) override
    {
        if (!m_logo)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The mark is a child of the logo, not of the column, so its corner is mapped into the
        // column's coordinates. Doing this at each paint lets the images follow the logo when the
        // layout moves it, without rendering them again.
        const QRectF mark(m_logo->mark()->mapTo(this, QPoint(0, 0)), QSizeF(markSide, markSide));
        // Blurred once per pixel ratio: the breathing mark above repaints
        // this part of the column at every frame, and a blur each time cost
        // the better part of a core.
        const double scale = devicePixelRatioF();
        // Both images are made in the same pass, so testing the glow alone is enough. A move to a
        // screen with another pixel ratio, say from 1 to 2, renders both again at the new
        // sharpness.
        if (!m_glow || m_scale != scale) {
            QPainterPath glowShape;
            // A circle 110 across, centred on (0, 0), so that adding the mark's centre when
            // drawing puts it in the right place.
            glowShape.addEllipse(QRectF(-55, -55, 110, 110));
            m_glow = paint::renderShadow(glowShape, withOpacity(QuorvelBrand::accent(), 0.35), 34, scale);
            m_shadow = paint::renderRoundedRectShadow(mark.size(), tileRadius(), QColor::fromRgbF(0, 0, 0, 0.4f), 18, scale);
            m_scale = scale;
        }
        // The two images are placed from different points: the glow from the mark's centre,
        // because its shape was built around zero, and the shadow from the mark's top left corner,
        // since it was built from a size alone. The extra 10 lets the shadow fall below the tile.
        p.drawImage(m_glow->origin + mark.center(), m_glow->image);
        p.drawImage(m_shadow->origin + mark.topLeft() + QPointF(0, 10), m_shadow->image);
    }

private:
    // A QPointer turns null when the logo is destroyed, and paintEvent() then draws nothing.
    QPointer<WelcomeLogo> m_logo;
    std::optional<paint::ShadowImage> m_glow;
    std::optional<paint::ShadowImage> m_shadow;
    double m_scale = 0;
};

// One feature row of the welcome page: a tile, its title and detail, on a card.
QWidget* featureRow(const QString& symbol, const QColor& tint, const char* title, const char* detail)
{
    auto* card = new OnboardingCard(16, std::nullopt);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(14, 14, 14, 14);
    row->setSpacing(14);
    row->addWidget(new IconTile(symbol, tint, 40, card), 0, Qt::AlignVCenter);
    // The two texts stay together, centred beside the tile.
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    texts->addStretch(1);
    // `title` and `detail` arrive as source strings marked for translation; they are looked up in
    // the catalogue here, when the row is built.
    texts->addWidget(onboarding::label(kit::tr(title), onboarding::subheadline(QFont::DemiBold), white(1), true, card));
    texts->addWidget(onboarding::label(kit::tr(detail), onboarding::caption(), white(0.60), true, card));
    texts->addStretch(1);
    row->addLayout(texts, 1);
    return card;
}

} // namespace

// ---- OnboardingPage ------------------------------------------------------------------------

OnboardingPage::OnboardingPage(const MotionPreference& motion, QWidget* parent) : QWidget(parent), m_motion(motion)
{
    // Runs for a change in either direction. When reduced motion is switched off again,
    // setRevealed() puts back the page's own state, so blocks shown only because of the preference
    // hide again on a page that has not been revealed yet. With the page as context object, the
    // connection ends when the page is destroyed.
    connect(&motion, &MotionPreference::reduceMotionChanged, this, [this] {
        // Asked for reduced motion: whatever is hidden shows now.
        setRevealed(m_revealed);
        if (reduced(m_motion))
            settle();
    });
}

// Wraps `content` and registers it, which is what lets setRevealed() and settle() reach it. The
// index sets the wait: index 2 starts after 2 × 70 = 140 ms. A block added to a page already
// revealed is told so at once. Callers put the returned block in their layout, not the content.
RevealBlock* OnboardingPage::block(QWidget* content, int index)
{
    auto* b = new RevealBlock(content, OnboardingMotion::revealDelayMs(index), m_motion);
    m_blocks.append(b);
    b->setRevealed(m_revealed || reduced(m_motion));
    return b;
}

// Remembers what was asked for separately from what the blocks are told. Under reduced motion
// setRevealed(false) leaves the blocks visible, yet m_revealed is false, ready for when the
// preference changes.
void OnboardingPage::setRevealed(bool revealed)
{
    m_revealed = revealed;
    for (RevealBlock* b : m_blocks)
        b->setRevealed(revealed || reduced(m_motion));
}

// Brings the whole page to its end state. Rows and cards sit deeper in the widget tree, inside
// blocks and scroll areas, so they are found by type with a recursive search; a page without them
// simply yields empty lists.
void OnboardingPage::settle()
{
    for (RevealBlock* b : m_blocks)
        b->settle();
    for (OnboardingPermissionRow* row : findChildren<OnboardingPermissionRow*>())
        row->settle();
    for (OnboardingPresetCard* card : findChildren<OnboardingPresetCard*>())
        card->settle();
}

// Looks at the reveal blocks alone: a row still turning green or a card still changing its
// selection does not count as movement here.
bool OnboardingPage::isMoving() const
{
    return std::any_of(m_blocks.begin(), m_blocks.end(), [](const RevealBlock* b) { return b->isMoving(); });
}

QScrollArea* OnboardingPage::scrollArea(QWidget* content, QWidget* parent)
{
    // A page taller than the window scrolls, with the cards' thin scroll bar in sight.
    return new CardScrollArea(content, parent);
}

// ---- OnboardingWelcomePage -----------------------------------------------------------------

const char* OnboardingWelcomePage::telemetryDetail(bool hasBattery)
{
    // Returns the source string, not its translation; featureRow() translates it. Battery health
    // is mentioned only when the computer has a battery.
    return hasBattery ? QT_TRANSLATE_NOOP("Quorvel", "Live CPU, RAM, disk, and true chemical battery health with zero background drain.")
                      : QT_TRANSLATE_NOOP("Quorvel", "Live CPU, RAM, disk and network figures with zero background drain.");
}

OnboardingWelcomePage::OnboardingWelcomePage(const MotionPreference& motion, bool hasBattery, QWidget* parent)
    : OnboardingPage(motion, parent)
{
    setObjectName(QStringLiteral("welcomePage"));
    auto* backing = new WelcomeColumn;
    m_column = backing;
    auto* outer = new QVBoxLayout(m_column);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // This stretch and the one after the stack share spare height equally, which keeps the stack
    // in the middle. When there is none, both shrink to nothing.
    outer->addStretch(1);
    auto* stack = new QVBoxLayout;
    stack->setSpacing(22);
    outer->addLayout(stack);
    outer->addStretch(1);

    // The logo is always there; the rest reveals.
    auto* logo = new WelcomeLogo(motion, m_column);
    backing->setLogo(logo);
    stack->addWidget(logo, 0, Qt::AlignHCenter);

    auto* titles = new QWidget;
    auto* titleColumn = column(titles, 8);
    auto* title = onboarding::label(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Welcome to Quorvel")),
                                    QuorvelFont::system(30, QFont::Bold, QuorvelFont::Design::rounded), white(1), true);
    title->setObjectName(QStringLiteral("welcomeTitle"));
    title->setAlignment(Qt::AlignCenter);
    titleColumn->addWidget(title);
    auto* subtitle = onboarding::label(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "System Health, Battery Care, Cleaner & Privacy")),
                                       onboarding::callout(), white(0.65), true);
    subtitle->setAlignment(Qt::AlignCenter);
    titleColumn->addWidget(subtitle);
    stack->addWidget(block(titles, 0));

    struct Feature {
        const char* symbol;
        QColor tint;
        const char* title;
        const char* detail;
    };
    const Feature features[] = {
        {hasBattery ? "bolt.batteryblock.fill" : "cpu", onboarding::hue(&SystemColors::green),
         QT_TRANSLATE_NOOP("Quorvel", "Real Hardware Telemetry"), telemetryDetail(hasBattery)},
        {"sparkles", QuorvelBrand::accentLight(), QT_TRANSLATE_NOOP("Quorvel", "Trash-First Safe Cleaning"),
         QT_TRANSLATE_NOOP("Quorvel", "Files move to Trash so nothing is lost permanently unless you empty it.")},
        {"lock.shield.fill", onboarding::hue(&SystemColors::blue), QT_TRANSLATE_NOOP("Quorvel", "0% Telemetry, 100% On-Device"),
         QT_TRANSLATE_NOOP("Quorvel", "No accounts, no cloud analytics, and all data stays on your devices or your sync folder.")},
    };
    auto* rows = new QVBoxLayout;
    rows->setSpacing(10);
    // The titles took index 0, so the three feature rows follow after 70, 140 and 210 ms.
    int index = 1;
    for (const Feature& f : features)
        rows->addWidget(block(featureRow(QString::fromLatin1(f.symbol), f.tint, f.title, f.detail), index++));
    stack->addLayout(rows);


    m_scroll = scrollArea(m_column, this);
    auto* page = column(this, 0);
    page->addWidget(m_scroll);
}

// A page 600 high gives the column a minimum of 552. Only the minimum is set, so a taller stack
// can still push the column past it.
void OnboardingWelcomePage::resizeEvent(QResizeEvent* event)
{
    OnboardingPage::resizeEvent(event);
    // Centred when it fits: the column is at least 92 % of the page high, and scrolls beyond.
    m_column->setMinimumHeight(int(event->size().height() * 0.92));
}

// ---- OnboardingPermissionRow ---------------------------------------------------------------

OnboardingPermissionRow::OnboardingPermissionRow(const OnboardingPermissionRows::Row& row, const MotionPreference& motion,
                                                 QWidget* parent)
    : QWidget(parent)
    , m_permission(row.permission)
    , m_accent(onboarding::hue(row.accent))
    , m_motion(motion)
    , m_granted(new SpringAnimator(OnboardingMotion::of(OnboardingMotion::Kind::permissionRow).spring, 0, this))
{
    setObjectName(QStringLiteral("permissionRow-%1").arg(rawValue(row.permission)));
    auto* outer = column(this, 0);
    m_card = new OnboardingCard(16, std::nullopt, this);
    outer->addWidget(m_card);
    auto* line = new QHBoxLayout(m_card);
    line->setContentsMargins(14, 14, 14, 14);
    line->setSpacing(14);
    m_tile = new IconTile(QString::fromLatin1(row.symbol), m_accent, 40, m_card);
    line->addWidget(m_tile, 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    auto* status = new QHBoxLayout;
    status->setSpacing(8);
    auto* title = onboarding::label(kit::tr(row.title), onboarding::subheadline(QFont::DemiBold), white(1), false, m_card);
    title->setObjectName(QStringLiteral("permissionTitle"));
    status->addWidget(title);
    status->addStretch(1);
    m_status = new StatusCapsule(m_card);
    status->addWidget(m_status, 0, Qt::AlignVCenter);
    m_button = new OnboardingCapsuleButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Open Settings")), m_card);
    m_button->setObjectName(QStringLiteral("openSettings"));
    // Stays hidden until setState() brings a pane that the button can open.
    m_button->hide();
    status->addWidget(m_button, 0, Qt::AlignVCenter);
    texts->addLayout(status);
    texts->addWidget(onboarding::label(kit::tr(row.enables), onboarding::caption(), white(0.80), true, m_card));
    // `skipped` may be null, and the row then has no such line. Otherwise its text is translated
    // on its own before it replaces the %@ of the translated sentence.
    if (row.skipped)
        texts->addWidget(onboarding::label(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "If skipped: %@"), {kit::tr(row.skipped)}), onboarding::caption(),
                                           white(0.55), true, m_card));
    line->addLayout(texts, 1);

    // The state is read at the time of the click, so the signal names the pane of the latest
    // setState(), not the one known when the row was built. The check keeps an empty optional from
    // being dereferenced.
    connect(m_button, &QAbstractButton::clicked, this, [this] {
        if (m_state.pane)
            emit openPane(*m_state.pane);
    });
    connect(m_granted, &SpringAnimator::valueChanged, this, [this] { paintTint(); });
    // Gives the row a defined look before its page supplies a real state. It has to come last,
    // because setState() uses the capsule, the button, the card and the tile.
    setState(OnboardingPermissionRows::State{});
}

// The capsule and the button change at once; the green tint alone travels, driven by a spring that
// heads for 1 when granted and for 0 in every other look. A permission that is withdrawn therefore
// fades back to the row's accent.
void OnboardingPermissionRow::setState(const OnboardingPermissionRows::State& state)
{
    m_state = state;
    using Look = OnboardingPermissionRows::State::Look;
    // Granted and not needed carry a checkmark. The remaining looks share one capsule style and
    // differ in the white of their text: 90 % for missing, 70 % for the others.
    const QColor green = onboarding::hue(&SystemColors::green);
    if (state.look == Look::granted)
        // The word in the green's light shade, which reads on the row's green tint.
        m_status->setStatus(state.status, QStringLiteral("checkmark.circle.fill"), textHue(green, ColorScheme::dark),
                            withOpacity(green, 0.16));
    else if (state.look == Look::notNeeded)
        m_status->setStatus(state.status, QStringLiteral("checkmark"), white(0.85), white(0.10));
    else
        m_status->setStatus(state.status, QString(), white(state.look == Look::missing ? 0.90 : 0.70), white(0.10));
    m_button->setVisible(state.pane.has_value());
    m_granted->setTarget(state.look == Look::granted ? 1 : 0);
    // finish() has to follow setTarget(), so that it ends at the new target and not at the
    // previous one.
    if (reduced(m_motion))
        m_granted->finish();
    // Needed besides the spring's signal: if the target is the value the spring already has, there
    // may be no change to report, and the tile would miss its first tint.
    paintTint();
}

void OnboardingPermissionRow::settle()
{
    m_granted->finish();
    paintTint();
}

// Translates the spring's value into colour. At 0 the tile has its accent, at 1 it is green, and
// at 0.5 it is halfway, with the card highlighted in green at 50 % opacity.
void OnboardingPermissionRow::paintTint()
{
    const double g = m_granted->value();
    const QColor green = onboarding::hue(&SystemColors::green);
    m_tile->setTint(mix(m_accent, green, g));
    // Close to zero the highlight is removed altogether instead of being passed as an invisible
    // colour. This value is clamped here because, unlike the tile's, it does not go through mix().
    m_card->setHighlight(g > 0.001 ? std::optional(withOpacity(green, std::clamp(g, 0.0, 1.0))) : std::nullopt);
}

// ---- OnboardingPermissionsPage -------------------------------------------------------------

OnboardingPermissionsPage::OnboardingPermissionsPage(PermissionMonitor& monitor,
                                                     std::function<bool(OnboardingSettingsPane)> hasPane,
                                                     const MotionPreference& motion, QWidget* parent)
    : OnboardingPage(motion, parent), m_monitor(monitor), m_hasPane(std::move(hasPane))
{
    setObjectName(QStringLiteral("permissionsPage"));
    auto* page = column(this, 16);
    page->addWidget(block(new StepHeader(QStringLiteral("hand.raised.fill"),
                                         kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Permissions & Transparency")),
                                         kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Every permission is optional. Here is "
                                                                              "exactly what each one enables and what "
                                                                              "happens if you skip it."))),
                            0));
    auto* list = new QWidget;
    auto* rows = column(list, 10);
    rows->setContentsMargins(0, 0, 0, 8);
    // The header is block 0, so the first row reveals 70 ms after it and each further row another
    // 70 ms later.
    int index = 1;
    for (const OnboardingPermissionRows::Row& r : OnboardingPermissionRows::rows()) {
        auto* row = new OnboardingPermissionRow(r, motion);
        // Signal to signal: the page passes the request on and leaves opening the settings to
        // whoever listens.
        connect(row, &OnboardingPermissionRow::openPane, this, &OnboardingPermissionsPage::openPane);
        m_rows.append(row);
        rows->addWidget(block(row, index++));
    }
    // Takes up the spare height, so the rows stay together at the top instead of spreading out.
    rows->addStretch(1);
    page->addWidget(scrollArea(list, this), 1);
    // The rows have to exist by now, since refresh() only walks m_rows. The direct call supplies
    // the first states; the signal keeps them current afterwards.
    connect(&m_monitor, &PermissionMonitor::factsChanged, this, &OnboardingPermissionsPage::refresh);
    refresh();
    // The first look shows the rows as they are, without the turn to green.
    for (OnboardingPermissionRow* row : m_rows)
        row->settle();
}

// Returns null when no row stands for `permission`, so the result needs a check before use.
OnboardingPermissionRow* OnboardingPermissionsPage::row(OnboardingPermission permission) const
{
    for (OnboardingPermissionRow* r : m_rows)
        if (r->permission() == permission)
            return r;
    return nullptr;
}

// Works out the rows from the monitor's present phase and facts, not from what changed. Running it
// twice in succession with the same facts therefore leads to the same states.
void OnboardingPermissionsPage::refresh()
{
    for (OnboardingPermissionRow* row : m_rows)
        row->setState(OnboardingPermissionRows::stateOf(row->permission(), m_monitor.phase(), m_monitor.facts(), m_hasPane));
}

// ---- OnboardingPresetCard ------------------------------------------------------------------

namespace {

const char* presetSymbol(OnboardingModulePreset preset)
{
    return preset == OnboardingModulePreset::core ? "gauge.with.dots.needle.33percent" : "square.grid.3x3.fill";
}

} // namespace

OnboardingPresetCard::OnboardingPresetCard(OnboardingModulePreset preset, const MotionPreference& motion, QWidget* parent)
    : QAbstractButton(parent)
    , m_preset(preset)
    , m_motion(motion)
    , m_selection(new SpringAnimator(OnboardingMotion::of(OnboardingMotion::Kind::presetChoice).spring, 0, this))
{
    setObjectName(QStringLiteral("preset-%1").arg(preset == OnboardingModulePreset::core ? "core" : "all"));
    // One text serves two ends: paintEvent() draws it, and as the button's text it is also the
    // name that assistive tools read.
    setText(displayName(preset));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // The card takes whatever width its row offers but keeps the height from sizeHint(), which
    // matches what paintEvent() draws.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_selection, &SpringAnimator::valueChanged, this, [this] { update(); });
}

// m_selected swaps the checkmark for the empty circle at once, while the fill and border follow
// the spring. A click does not lead here by itself; the page calls this.
void OnboardingPresetCard::setSelected(bool selected)
{
    m_selected = selected;
    m_selection->setTarget(selected ? 1 : 0);
    if (reduced(m_motion))
        m_selection->finish();
    setAccessibleDescription(selected ? QStringLiteral("selected") : QString());
    update();
}

void OnboardingPresetCard::settle()
{
    m_selection->finish();
}

// Adds up the heights that paintEvent() uses: margin 14, symbol 20, gap 10, title, margin 14. A
// title 18 high gives 76. Fractions round up so the text is not cut. A change to one of these
// numbers has to be made in both methods.
QSize OnboardingPresetCard::sizeHint() const
{
    const QFontMetricsF title(onboarding::headline());
    return QSize(180, int(std::ceil(14 + 20 + 10 + title.height() + 14)));
}

void OnboardingPresetCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Clamped because the border width below uses it directly: an overshooting spring would
    // otherwise draw a line thicker than 1.5 or thinner than 1.
    const double s = std::clamp(m_selection->value(), 0.0, 1.0);
    const QRectF box(rect());
    p.fillPath(paint::roundedRect(box, 16), mix(white(0.05), withOpacity(QuorvelBrand::accent(), 0.18), s));
    // The border grows from 1 to 1.5 with the selection, so halfway it is 1.25. The same width
    // goes to innerBorder() and to the pen, which keeps the path and the stroke in step.
    const double lineWidth = 1 + 0.5 * s;
    p.strokePath(paint::innerBorder(box, 16, lineWidth),
                 QPen(mix(white(0.10), withOpacity(QuorvelBrand::accentLight(), 0.70), s), lineWidth));
    if (CardStyle::showsFocusRing(this))
        p.strokePath(paint::innerBorder(box, 16, 2), QPen(white(0.6), 2));

    const QRectF inner = box.adjusted(14, 14, -14, -14);
    SymbolIcons::draw(p, QRectF(inner.left(), inner.top(), 20, 20), QString::fromLatin1(presetSymbol(m_preset)), 18, white(1));
    // The mark is 18 high beside a symbol of 20, so moving it down by 1 puts both on the same
    // centre line.
    const QRectF mark(inner.right() - 18, inner.top() + 1, 18, 18);
    // Tests the flag and not the spring, since there is no drawing for a state in between.
    if (m_selected)
        SymbolIcons::draw(p, mark, u"checkmark.circle.fill", 18, QuorvelBrand::accentLight());
    else
        SymbolIcons::draw(p, mark, u"circle", 18, white(0.30));
    p.setFont(onboarding::headline());
    p.setPen(white(1));
    // The text area starts 30 below the inner top, which is the symbol's 20 plus the gap of 10,
    // and takes all the height left.
    p.drawText(QRectF(inner.left(), inner.top() + 30, inner.width(), inner.bottom() - inner.top() - 30),
               Qt::AlignLeft | Qt::AlignVCenter, text());
}

// ---- OnboardingWorkspacePage ---------------------------------------------------------------

QList<OnboardingWorkspacePage::Feature> OnboardingWorkspacePage::features(OnboardingModulePreset preset)
{
    // The texts are source strings, translated later by fillFeatures(). Only the core list has a
    // dimmed line, the one about the tools this choice hides.
    if (preset == OnboardingModulePreset::all)
        return {
            {QT_TRANSLATE_NOOP("Quorvel", "All Core Health, Battery & Cleaner Tools"), "checkmark.circle.fill", false},
            {QT_TRANSLATE_NOOP("Quorvel", "Screenshot Studio, OCR & Pin HUD"), "checkmark.circle.fill", false},
            {QT_TRANSLATE_NOOP("Quorvel", "Quick Mirror, Screen Recorder & Clipboard Vault"), "checkmark.circle.fill", false},
        };
    return {
        {QT_TRANSLATE_NOOP("Quorvel", "Overview Telemetry & Smart Insights"), "checkmark.circle.fill", false},
        {QT_TRANSLATE_NOOP("Quorvel", "Battery Health & 80% Charge Alerts"), "checkmark.circle.fill", false},
        {QT_TRANSLATE_NOOP("Quorvel", "System Cleaner & Privacy Shields"), "checkmark.circle.fill", false},
        {QT_TRANSLATE_NOOP("Quorvel", "Extra Studio tools hidden for a clean popover"), "eye.slash", true},
    };
}

OnboardingWorkspacePage::OnboardingWorkspacePage(OnboardingModulePreset selected, bool phonePaired,
                                                 const MotionPreference& motion, QWidget* parent)
    : OnboardingPage(motion, parent), m_selected(selected)
{
    setObjectName(QStringLiteral("workspacePage"));
    auto* content = new QWidget;
    auto* stack = column(content, 16);
    stack->setContentsMargins(0, 0, 0, 8);
    stack->addWidget(block(new StepHeader(QStringLiteral("square.grid.2x2.fill"),
                                          kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Choose Your Workspace")),
                                          kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Keep Quorvel ultra-minimal or enable all "
                                                                               "power utilities. You can change this "
                                                                               "anytime in Preferences."))),
                           0));

    auto* cards = new QWidget;
    auto* cardRow = new QHBoxLayout(cards);
    cardRow->setContentsMargins(0, 0, 0, 0);
    cardRow->setSpacing(10);
    for (OnboardingModulePreset preset : allCases<OnboardingModulePreset>()) {
        auto* card = new OnboardingPresetCard(preset, motion, cards);
        // settle() straight after the selection makes the card open in its final look, without an
        // animation from unselected to selected.
        card->setSelected(preset == m_selected);
        card->settle();
        // The click only reports the choice. m_selected and the cards stay as they are until
        // setSelected() is called on the page. `preset` is captured by value because the loop
        // variable is gone by the time of the click.
        connect(card, &QAbstractButton::clicked, this, [this, preset] { emit presetChosen(preset); });
        m_cards.append(card);
        cardRow->addWidget(card, 1);
    }
    stack->addWidget(block(cards, 1));

    auto* summary = new OnboardingCard(16, std::nullopt);
    summary->setObjectName(QStringLiteral("presetFeatures"));
    m_features = new QVBoxLayout(summary);
    m_features->setContentsMargins(16, 16, 16, 16);
    m_features->setSpacing(10);
    // Needs both m_features, created just above, and m_selected, set in the initialiser list.
    fillFeatures();
    stack->addWidget(block(summary, 2));

    // Without a paired phone no callout and no block are created. With one, the hint comes last,
    // 210 ms after the header.
    if (phonePaired) {
        m_phoneHint = new InfoCallout(QStringLiteral("iphone.and.arrow.forward"),
                                      kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Control this computer from your paired phone: "
                                                                           "the Quorvel app on it reaches this computer "
                                                                           "over your local network.")));
        m_phoneHint->setObjectName(QStringLiteral("phoneHint"));
        stack->addWidget(block(m_phoneHint, 3));
    }
    stack->addStretch(1);

    auto* page = column(this, 0);
    page->addWidget(scrollArea(content, this));
}

// Emits nothing, so a listener of presetChosen() can call it without starting a loop. Choosing the
// current preset again returns early and spares rebuilding the list.
void OnboardingWorkspacePage::setSelected(OnboardingModulePreset preset)
{
    if (preset == m_selected)
        return;
    // Has to be set before fillFeatures(), which reads the preset from here.
    m_selected = preset;
    for (OnboardingPresetCard* card : m_cards)
        card->setSelected(card->preset() == preset);
    fillFeatures();
}

OnboardingPresetCard* OnboardingWorkspacePage::card(OnboardingModulePreset preset) const
{
    for (OnboardingPresetCard* c : m_cards)
        if (c->preset() == preset)
            return c;
    return nullptr;
}

// Reads the lines back from the widgets, so the result is the translated text on screen and not
// the source strings. Layout items without a widget are passed over, and from each line the first
// label found is taken.
QStringList OnboardingWorkspacePage::featureLines() const
{
    QStringList lines;
    for (int i = 0; i < m_features->count(); ++i)
        if (QWidget* line = m_features->itemAt(i)->widget())
            if (auto* text = line->findChild<QLabel*>())
                lines.append(text->text());
    return lines;
}

void OnboardingWorkspacePage::fillFeatures()
{
    // The old lines go first; otherwise a second call would append the new preset's features below
    // the previous ones.
    clearLayout(m_features);
    // The layout belongs to the summary card, so this is the card, and new lines are created
    // directly as its children.
    QWidget* owner = m_features->parentWidget();
    for (const Feature& f : features(m_selected)) {
        auto* line = new QWidget(owner);
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        const QColor symbolColor = f.dimmed ? white(0.55) : QuorvelBrand::accentLight();
        row->addWidget(new SymbolView(QString::fromLatin1(f.symbol), 14, ink::fixed(symbolColor), QSize(16, 16), line),
                       0, Qt::AlignVCenter);
        // The text is shown as written: each catalogue puts the percent its own way ("80 %", "%80").
        row->addWidget(onboarding::label(kit::tr(f.text), onboarding::subheadline(), white(f.dimmed ? 0.55 : 1), true, line), 1);
        m_features->addWidget(line);
        // A child created under a parent that is already visible starts out hidden, as happens
        // when setSelected() refills the list on screen. This shows the line right away.
        line->show();
    }
}

} // namespace quorvel
