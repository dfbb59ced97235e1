/*
 * Lays out and paints a titled card around a content widget. One function turns a width into the
 * rectangles of the title line; the inner body widget caches them for painting and for placing the
 * gear, and the card turns them into layout margins that start the content below the title. The
 * body holds both content and gear and moves as a whole between the card's own layout and an
 * instrument surface, so neither is rebuilt when the presentation changes. Whatever alters fonts,
 * presentation or headline must reset the body's caches, which otherwise watch only the size.
 */
#include "Quorvel/Parts/MetricCard.h"

#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/FitText.h"
#include "QuorvelWidgets/Views/InstrumentSurface.h"
#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPaintEvent>
#include <QStaticText>
#include <QVBoxLayout>

#include <cmath>

namespace quorvel {

namespace {

constexpr double compactPadding = 12;
constexpr double compactSpacing = 10;
constexpr double compactRadius = 12;
constexpr double instrumentPadding = 14;
constexpr double instrumentSpacing = 12;
constexpr double titleSymbolSize = 11;
constexpr double compactGearSize = 16;
constexpr double instrumentGearSize = 26;

QFont compactTitleFont()
{
    return CardStyle::subheadline(QFont::DemiBold);
}

// Both measuring and drawing use this font; spacing set at only one of them would make the elided
// title miss its rectangle.
QFont instrumentTitleFont()
{
    QFont font = QuorvelFont::label();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    return font;
}

} // namespace

CardGearButton::CardGearButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the gear, but clicking it does not take the focus from another widget.
    setFocusPolicy(Qt::TabFocus);
    setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Configure")));
    setAccessibleName(toolTip());
}

QSize CardGearButton::sizeHint() const
{
    const bool instrument = ViewEnvironment::cardPresentation(this) == CardPresentation::instrument;
    const int side = int(instrument ? instrumentGearSize : compactGearSize);
    return QSize(side, side);
}

void CardGearButton::paintEvent(QPaintEvent*)
{
    const SystemColors colors = ViewEnvironment::colors(this);
    const bool instrument = ViewEnvironment::cardPresentation(this) == CardPresentation::instrument;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    if (instrument)
        p.strokePath(paint::innerBorder(box, box.width() / 2, 1.0), QPen(withOpacity(colors.secondary, 0.25), 1.0));
    QColor tint = colors.secondary;
    if (isDown())
        tint = withOpacity(tint, 0.6);
    else if (underMouse())
        tint = colors.primary;
    // The symbol stays at 11 points in both presentations; only the button around it grows, from
    // 16 to 26.
    const QPointF at = box.center() - QPointF(titleSymbolSize / 2, titleSymbolSize / 2);
    p.drawPixmap(at, SymbolIcons::pixmap(u"gearshape", titleSymbolSize, tint, devicePixelRatioF()));
    if (CardStyle::showsFocusRing(this))
        p.strokePath(paint::innerBorder(box, 4, 1.5), QPen(withOpacity(colors.accent, 0.8), 1.5));
}

bool CardGearButton::event(QEvent* event)
{
    // The hover tint is read from underMouse() while painting, so entering and leaving each need a
    // repaint.
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
        update();
    if (event->type() == ViewEnvironment::changeEventType()) {
        setFixedSize(sizeHint());
        update();
    }
    return QAbstractButton::event(event);
}

// The plate and the title line; the content sits in its layout below the title.
// The plate's outline and the title's glyphs are kept until the size, the
// presentation or the language changes: content updates repaint through here.
class MetricCard::Body : public QWidget {
public:
    // Starts without a parent; the card's outer layout adopts it when it is added there.
    explicit Body(MetricCard& card) : QWidget(nullptr), m_card(card)
    {
        m_title.setTextFormat(Qt::PlainText);
        m_title.setPerformanceHint(QStaticText::AggressiveCaching);
    }

    void invalidate()
    {
        // No widget has a width of -1 or the invalid size QSize(), so each of these values forces
        // its cache to be rebuilt at the next use.
        m_geometryWidth = -1;
        m_plateSize = QSize();
        m_titleWidth = -1;
        update();
    }

    // A new headline: the title line alone is repainted.
    void headlineChanged()
    {
        // In the compact presentation the headline's width decides how much room the title has, so
        // the elided title is dropped along with the geometry. The plate does not depend on the
        // headline and is kept.
        m_geometryWidth = -1;
        m_titleWidth = -1;
        update(QRectF(0, 0, width(), titleLayout().contentTop).toAlignedRect());
    }

    const TitleGeometry& titleLayout() const
    {
        // Width alone is the key, because no rectangle depends on the body's height. Any other
        // input that changes has to reset the key to -1.
        if (m_geometryWidth != width()) {
            m_geometry = m_card.titleGeometry(width());
            m_geometryWidth = width();
        }
        return m_geometry;
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const SystemColors colors = ViewEnvironment::colors(this);
        const bool instrument = m_card.isInstrument();
        const TitleGeometry& g = titleLayout();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (!instrument) {
            if (m_plateSize != size()) {
                m_plate = paint::roundedRect(QRectF(rect()), compactRadius);
                m_plateSize = size();
            }
            p.fillPath(m_plate, withOpacity(CardStyle::quaternary(colors), 0.35));
        }

        // A repaint under the content (a row's new value) leaves the title line alone.
        if (event->rect().top() >= g.contentTop)
            return;
        p.drawPixmap(g.symbol.topLeft(), SymbolIcons::pixmap(systemImage(m_card.kind()), titleSymbolSize, colors.secondary,
                                                             devicePixelRatioF()));
        const QFont titleFont = instrument ? instrumentTitleFont() : compactTitleFont();
        // Eliding and glyph preparation run again only when the title's room changes; a new
        // language or presentation gets here through the -1 that invalidate() sets.
        if (m_titleWidth != g.title.width()) {
            m_titleWidth = g.title.width();
            m_title.setText(QFontMetricsF(titleFont).elidedText(displayName(m_card.kind()), Qt::ElideRight, g.title.width()));
            m_title.prepare(QTransform(), titleFont);
        }
        p.setFont(titleFont);
        p.setPen(instrument ? colors.secondary : colors.primary);
        // Static text is placed by its top-left corner, hence half its height above the centre of
        // the row.
        p.drawStaticText(QPointF(g.title.left(), g.title.center().y() - m_title.size().height() / 2), m_title);
        if (!m_card.headline() || g.headline.isEmpty())
            return;
        if (instrument) {
            const FitText fitted = FitText::fit(*m_card.headline(), QuorvelFont::metric(), g.headline.width(), 0.6);
            p.setFont(fitted.font);
            p.setPen(colors.primary);
            p.drawText(g.headline, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, fitted.text);
        } else {
            const QFontMetricsF metrics(titleFont);
            p.setFont(titleFont);
            p.setPen(colors.secondary);
            // This overload takes a baseline, so the ascent is added to the top of the centred
            // line: with a height of 20 and an ascent of 15, the baseline lies 5 below the centre.
            p.drawText(QPointF(g.headline.right() - metrics.horizontalAdvance(*m_card.headline()),
                               g.headline.center().y() - metrics.height() / 2 + metrics.ascent()),
                       *m_card.headline());
        }
    }

    void resizeEvent(QResizeEvent*) override
    {
        // The gear is in no layout, and its place hangs on the right edge, so each resize has to
        // move it by hand.
        if (m_card.gearButton())
            m_card.gearButton()->setGeometry(titleLayout().gear.toRect());
    }

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            invalidate();
        return QWidget::event(event);
    }

private:
    MetricCard& m_card;
    // Mutable because the const titleLayout() fills it on demand.
    mutable TitleGeometry m_geometry;
    mutable int m_geometryWidth = -1;
    QPainterPath m_plate;
    QSize m_plateSize;
    QStaticText m_title;
    double m_titleWidth = -1;
};

MetricCard::MetricCard(MetricKind kind, std::optional<QString> headline, std::function<void()> onConfigure, QWidget* content,
                       QWidget* parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_headline(std::move(headline))
    , m_onConfigure(std::move(onConfigure))
    , m_content(content)
{
    // Never shorter than its content: a scroll area that fits its page to the
    // viewport would otherwise squeeze the card over its own rows.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    m_body = new Body(*this);
    m_bodyLayout = new QVBoxLayout(m_body);
    m_bodyLayout->setSpacing(0);
    if (content)
        m_bodyLayout->addWidget(content);
    if (m_onConfigure) {
        m_gear = new CardGearButton(m_body);
        connect(m_gear, &QAbstractButton::clicked, this, [this] {
            if (m_onConfigure)
                m_onConfigure();
        });
    }
    outer->addWidget(m_body);
    // Comes last, as it needs the body, its layout and the gear, and sets the first margins.
    applyPresentation();
}

// Works inwards from the right edge: `right` moves left past each part placed there, and the title
// gets what remains, down to zero width. Nothing vertical depends on the width, so contentTop is
// the same for any width.
MetricCard::TitleGeometry MetricCard::titleGeometry(double width) const
{
    TitleGeometry g;
    if (m_instrument) {
        const double pad = instrumentPadding;
        g.padding = pad;
        const QFontMetricsF titleMetrics(instrumentTitleFont());
        const double rowHeight = std::ceil(std::max(titleMetrics.height(), titleSymbolSize));
        double right = width - pad;
        if (m_gear) {
            g.gear = QRectF(right - instrumentGearSize, pad, instrumentGearSize, instrumentGearSize);
            right = g.gear.left() - 8;
        }
        g.symbol = QRectF(pad, pad + (rowHeight - titleSymbolSize) / 2, titleSymbolSize, titleSymbolSize);
        g.title = QRectF(g.symbol.right() + 5, pad, std::max(right - g.symbol.right() - 5, 0.0), rowHeight);
        double bottom = pad + rowHeight;
        if (m_headline) {
            const double metricHeight = std::ceil(QFontMetricsF(QuorvelFont::metric()).height());
            // `right` already stops short of the gear, so a long headline cannot run under it.
            g.headline = QRectF(pad, bottom + 4, std::max(right - pad, 0.0), metricHeight);
            bottom = g.headline.bottom();
        }
        // Without a headline the gear may reach lower than the title: a 14-point row ends at 28
        // and the gear at 40, so the content starts at 52.
        if (m_gear)
            bottom = std::max(bottom, g.gear.bottom());
        g.contentTop = bottom + instrumentSpacing;
        return g;
    }
    const double pad = compactPadding;
    g.padding = pad;
    const QFont titleFont = compactTitleFont();
    const QFontMetricsF metrics(titleFont);
    const double rowHeight = std::ceil(std::max({metrics.height(), titleSymbolSize, m_gear ? compactGearSize : 0.0}));
    const double mid = pad + rowHeight / 2;
    double right = width - pad;
    if (m_gear) {
        g.gear = QRectF(right - compactGearSize, mid - compactGearSize / 2, compactGearSize, compactGearSize);
        right = g.gear.left() - 6;
    }
    g.symbol = QRectF(pad, mid - titleSymbolSize / 2, titleSymbolSize, titleSymbolSize);
    const double titleLeft = g.symbol.right() + 6;
    if (m_headline) {
        // With a width of 200, a gear and a headline 40 wide, `right` is 166 here; the headline
        // takes 41 points from 125, and the title gets 90, from 29 to 119.
        const double w = std::ceil(metrics.horizontalAdvance(*m_headline)) + 1;
        // A headline too long for the row starts where the title would and leaves it no width. In
        // a card narrower still its own width turns negative, which the paint code catches with
        // isEmpty().
        const double left = std::max(right - w, titleLeft);
        g.headline = QRectF(left, pad, right - left, rowHeight);
        right = left - 6;
    }
    g.title = QRectF(titleLeft, pad, std::max(right - titleLeft, 0.0), rowHeight);
    g.contentTop = pad + rowHeight + compactSpacing;
    return g;
}

void MetricCard::setHeadline(const std::optional<QString>& headline)
{
    if (headline == m_headline)
        return;
    // Read before the assignment below. In the instrument presentation the headline has a row of
    // its own, so its coming or going shifts the content and needs new margins; a mere change of
    // text does not.
    const bool presenceChanged = headline.has_value() != m_headline.has_value();
    m_headline = headline;
    if (presenceChanged)
        applyPresentation();
    if (m_body)
        m_body->headlineChanged();
}

// The body is moved only when the presentation really changes; sizes, margins and caches are
// redone on every call, since a headline that comes or goes also ends up here.
void MetricCard::applyPresentation()
{
    const bool instrument = ViewEnvironment::cardPresentation(this) == CardPresentation::instrument;
    if (instrument != m_instrument) {
        // Set before titleGeometry() is called below, which chooses its branch by this flag.
        m_instrument = instrument;
        auto* outer = static_cast<QVBoxLayout*>(layout());
        if (instrument) {
            outer->removeWidget(m_body);
            m_surface = new InstrumentSurface(m_body, InstrumentElevation::card);
            outer->addWidget(m_surface);
        } else if (m_surface) {
            outer->removeWidget(m_surface);
            // The body has to leave the surface before that is deleted, since a widget destroys
            // its children, here the content and gear included.
            m_body->setParent(this);
            outer->addWidget(m_body);
            // Later, not now: the view environment may be walking the tree.
            m_surface->hide();
            m_surface->deleteLater();
            m_surface = nullptr;
        }
        // Qt hides a widget when its parent changes, so the body must be shown again.
        m_body->show();
    }
    if (m_gear)
        m_gear->setFixedSize(m_gear->sizeHint());
    // Any width serves for the margins, even before the body has been laid out. The gear's place
    // does depend on it and is corrected in the body's resizeEvent().
    const TitleGeometry g = titleGeometry(std::max(m_body->width(), 1));
    const int pad = int(g.padding);
    // Rounded up, so the content never begins above the computed end of the title line.
    m_bodyLayout->setContentsMargins(pad, int(std::ceil(g.contentTop)), pad, pad);
    // Must precede titleLayout() below, which at an unchanged width would return the rectangles of
    // the former presentation.
    m_body->invalidate();
    if (m_gear)
        m_gear->setGeometry(m_body->titleLayout().gear.toRect());
    // The new margins change the height the card needs, so the layout around it has to measure it
    // again.
    updateGeometry();
}

bool MetricCard::event(QEvent* event)
{
    if (event->type() == ViewEnvironment::changeEventType())
        applyPresentation();
    return QWidget::event(event);
}

} // namespace quorvel
