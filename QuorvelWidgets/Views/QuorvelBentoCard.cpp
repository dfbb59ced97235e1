#include "QuorvelWidgets/Views/QuorvelBentoCard.h"

#include "QuorvelWidgets/Views/ElidedText.h"
#include "QuorvelWidgets/Views/FitText.h"
#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/SymbolView.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QVBoxLayout>

#include <cmath>

namespace quorvel {

namespace {

constexpr Spring hoverSpring{0.3, 0.75};
constexpr Spring chevronSpring{0.25, 0.7};

using ColorFn = std::function<QColor(const QWidget*)>;

} // namespace

// One line of header text; shrinks to `minimumScale` of its size, then elides.
class HeaderTextWidget : public QWidget {
public:
    HeaderTextWidget(QString text, QFont font, double minimumScale, ColorFn color, QWidget* parent)
        : QWidget(parent), m_text(std::move(text)), m_font(std::move(font)), m_minimumScale(minimumScale), m_color(std::move(color))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        const QFontMetricsF m(m_font);
        return QSize(int(std::ceil(m.horizontalAdvance(m_text))) + 1, int(std::ceil(m.height())));
    }
    QSize minimumSizeHint() const override { return QSize(0, sizeHint().height()); }

    void setText(QString text)
    {
        if (text == m_text)
            return;
        m_text = std::move(text);
        updateGeometry();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Shrinks first; what still does not fit is cut, with the whole text as tooltip.
        const FitText fitted = FitText::fit(m_text, m_font, width(), m_minimumScale);
        p.setFont(fitted.font);
        p.setPen(m_color(this));
        p.drawText(QRectF(rect()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   ElidedText::fitInto(this, m_text, fitted.font, width()).shown);
    }

private:
    QString m_text;
    QFont m_font;
    double m_minimumScale;
    ColorFn m_color;
};

// The title and the subtitle: on one line when both fit, else the subtitle
// goes on a second line below the title, so neither is cut short while there
// is room for it. Each line shrinks its text to its minimum scale, then elides.
class HeaderTitlesWidget : public QWidget {
public:
    static constexpr double gap = 6;
    static constexpr double lineGap = 1;

    HeaderTitlesWidget(QString title, QFont titleFont, QString subtitle, QFont subtitleFont, QWidget* parent)
        : QWidget(parent)
        , m_title(std::move(title))
        , m_titleFont(std::move(titleFont))
        , m_subtitle(std::move(subtitle))
        , m_subtitleFont(std::move(subtitleFont))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    QSize sizeHint() const override { return QSize(int(std::ceil(oneLineWidth())) + 1, int(std::ceil(lineHeight()))); }
    QSize minimumSizeHint() const override { return QSize(0, int(std::ceil(lineHeight()))); }
    bool hasHeightForWidth() const override { return true; }

    void setSubtitle(QString subtitle)
    {
        if (subtitle == m_subtitle)
            return;
        const int before = heightForWidth(width());
        m_subtitle = std::move(subtitle);
        m_oneLineWidth.reset();
        // A live figure changes the text each second: the layout is asked
        // again only when the text moved between one line and two.
        if (heightForWidth(width()) != before)
            updateGeometry();
        update();
    }
    int heightForWidth(int width) const override
    {
        return int(std::ceil(fitsOnOneLine(width) ? lineHeight() : titleHeight() + lineGap + subtitleHeight()));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        // The subtitle stands apart by its lighter, smaller face: secondary
        // text is as faint as text may be and still read on the card.
        const QColor titleColor = ViewEnvironment::colors(this).secondary;
        const QColor subtitleColor = titleColor;
        const double w = width();
        if (fitsOnOneLine(w)) {
            const double titleWidth = advance(m_title, m_titleFont);
            const QRectF line(0, (height() - lineHeight()) / 2, w, lineHeight());
            drawLine(p, m_title, m_titleFont, 1.0, titleColor, QRectF(line.left(), line.top(), titleWidth + 1, line.height()));
            drawLine(p, bulleted(), m_subtitleFont, 1.0, subtitleColor,
                     QRectF(titleWidth + gap, line.top(), std::max(0.0, w - titleWidth - gap), line.height()));
            return;
        }
        drawLine(p, m_title, m_titleFont, 0.7, titleColor, QRectF(0, 0, w, titleHeight()));
        drawLine(p, m_subtitle, m_subtitleFont, 0.85, subtitleColor, QRectF(0, titleHeight() + lineGap, w, subtitleHeight()));
    }

private:
    static double advance(const QString& text, const QFont& font) { return QFontMetricsF(font).horizontalAdvance(text); }
    double titleHeight() const { return QFontMetricsF(m_titleFont).height(); }
    double subtitleHeight() const { return QFontMetricsF(m_subtitleFont).height(); }
    double lineHeight() const { return std::max(titleHeight(), subtitleHeight()); }
    // On one line a bullet parts the subtitle from the title.
    QString bulleted() const { return QStringLiteral("\u2022  ") + m_subtitle; }
    // Measured once per subtitle: layouts and paints ask for it several times a second.
    double oneLineWidth() const
    {
        if (!m_oneLineWidth)
            m_oneLineWidth = advance(m_title, m_titleFont) + gap + advance(bulleted(), m_subtitleFont);
        return *m_oneLineWidth;
    }
    bool fitsOnOneLine(double width) const { return oneLineWidth() <= width + 0.5; }

    static void drawLine(QPainter& p, const QString& text, const QFont& font, double minimumScale, const QColor& color,
                         const QRectF& band)
    {
        const FitText fitted = FitText::fit(text, font, band.width(), minimumScale);
        p.setFont(fitted.font);
        p.setPen(color);
        p.drawText(band, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, fitted.text);
    }

    QString m_title;
    QFont m_titleFont;
    QString m_subtitle;
    QFont m_subtitleFont;
    mutable std::optional<double> m_oneLineWidth;
};

namespace {

// The disclosure chevron of a clickable card: nudged right and coloured while hovered.
class Chevron : public QWidget {
public:
    static constexpr double glyphSize = 9.0;
    static constexpr double nudge = 1.5;

    Chevron(const SpringAnimator& hover, BentoGlowAccent glow, QWidget* parent)
        : QWidget(parent), m_hover(hover), m_glow(glow)
    {
        setFixedSize(int(std::ceil(glyphSize + nudge)), int(std::ceil(glyphSize)));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const SystemColors colors = ViewEnvironment::colors(this);
        const double t = m_hover.value();
        const QColor hovered = m_glow == BentoGlowAccent::none ? colors.primary : color(m_glow);
        const QColor tint = mixColors(withOpacity(colors.secondary, 0.5), hovered, std::clamp(t, 0.0, 1.0));
        QPainter p(this);
        p.drawPixmap(QPointF(nudge * t, 0), SymbolIcons::pixmap(u"chevron.right", glyphSize, tint, devicePixelRatioF()));
    }

private:
    const SpringAnimator& m_hover;
    BentoGlowAccent m_glow;
};

QString localized(const QString& key)
{
    return kit::tr(key.toUtf8().constData());
}

} // namespace

QuorvelBentoCard::QuorvelBentoCard(BentoCardOptions options, QWidget* content, QWidget* parent)
    : QWidget(parent)
    , m_options(std::move(options))
    , m_content(content)
    , m_hover(hoverSpring, 0.0)
    , m_chevron(chevronSpring, 0.0)
{
    // Never shorter than its content: a scroll area that fits its page to the
    // viewport would otherwise squeeze the card over its own rows.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto* layout = new QVBoxLayout(this);
    const QMargins frame = BentoCardLook::frameMargins();
    const int pad = int(BentoCardLook::padding);
    layout->setContentsMargins(frame + QMargins(pad, pad, pad, pad));
    layout->setSpacing(int(BentoCardLook::spacing));
    buildHeader();
    if (m_header)
        layout->addWidget(m_header);
    if (content)
        layout->addWidget(content);
    layout->addStretch(0);

    if (isClickable())
        setFocusPolicy(Qt::TabFocus);
    connect(&m_hover, &SpringAnimator::valueChanged, this, [this] { update(); });
    connect(&m_chevron, &SpringAnimator::valueChanged, this, [this] {
        if (m_header)
            m_header->update();
    });
}

QuorvelBentoCard::~QuorvelBentoCard()
{
    popCursor();
}

void QuorvelBentoCard::buildHeader()
{
    const BentoCardOptions& o = m_options;
    nameForScreenReaders();
    if (!o.title && !o.icon && !o.subtitle && !o.trailingAction && !o.action)
        return;
    m_header = new QWidget(this);
    auto* row = new QHBoxLayout(m_header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    const BentoGlowAccent glow = o.glow;

    if (o.icon) {
        auto* symbol = new SymbolView(*o.icon, 12.0, [glow](const QWidget* w) {
            return glow != BentoGlowAccent::none ? color(glow) : ViewEnvironment::colors(w).secondary;
        }, {}, m_header);
        symbol->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(symbol, 0, Qt::AlignVCenter);
    }
    QFont titleFont = QuorvelFont::system(9.5, QFont::Bold);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.7);
    if (o.title && o.subtitle) {
        // Both texts take the room the row has left; the subtitle moves below
        // the title rather than being cut short.
        row->addWidget(m_titles = new HeaderTitlesWidget(kit::locale().toUpper(localized(*o.title)), titleFont, localized(*o.subtitle),
                                        QuorvelFont::system(9, QFont::Medium), m_header),
                       1, Qt::AlignVCenter);
    } else if (o.title) {
        row->addWidget(new HeaderTextWidget(kit::locale().toUpper(localized(*o.title)), titleFont, 0.7,
                                      [](const QWidget* w) { return ViewEnvironment::colors(w).secondary; }, m_header),
                       0, Qt::AlignVCenter);
    } else if (o.subtitle) {
        row->addWidget(m_subtitleOnly = new HeaderTextWidget(QStringLiteral("\u2022  ") + localized(*o.subtitle), QuorvelFont::system(9, QFont::Medium), 1.0,
                                      [](const QWidget* w) { return ViewEnvironment::colors(w).secondary; }, m_header),
                       0, Qt::AlignVCenter);
    }
    row->addItem(new QSpacerItem(4, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    if (o.trailingAction)
        row->addWidget(o.trailingAction, 0, Qt::AlignVCenter);
    else if (o.action)
        row->addWidget(new Chevron(m_chevron, glow, m_header), 0, Qt::AlignVCenter);
}

void QuorvelBentoCard::nameForScreenReaders()
{
    // A card that acts as a button takes the keyboard's focus: a screen reader
    // names it by its title and reads its subtitle as the description.
    if (!isClickable())
        return;
    const BentoCardOptions& o = m_options;
    setAccessibleName(o.title ? localized(*o.title) : o.subtitle ? localized(*o.subtitle) : QString());
    setAccessibleDescription(o.title && o.subtitle ? localized(*o.subtitle) : QString());
}

void QuorvelBentoCard::setSubtitle(std::optional<QString> subtitle)
{
    if (subtitle == m_options.subtitle)
        return;
    const bool hadSubtitle = m_options.subtitle.has_value();
    m_options.subtitle = std::move(subtitle);
    if (hadSubtitle && m_options.subtitle) {
        nameForScreenReaders();
        if (m_titles) {
            m_titles->setSubtitle(localized(*m_options.subtitle));
            return;
        }
        if (m_subtitleOnly) {
            m_subtitleOnly->setText(QStringLiteral("\u2022  ") + localized(*m_options.subtitle));
            return;
        }
    }
    // A subtitle that comes or goes changes the header's row.
    rebuildHeader();
}

void QuorvelBentoCard::setGlow(BentoGlowAccent glow)
{
    if (glow == m_options.glow)
        return;
    m_options.glow = glow;
    // The shadows are drawn again at the next paint; the header's symbol takes the new colour.
    m_shadowSize = QSizeF();
    rebuildHeader();
    update();
}

void QuorvelBentoCard::rebuildHeader()
{
    // Built again in the same place; the trailing view, if any, moves to the new header.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    if (m_header) {
        if (m_options.trailingAction)
            m_options.trailingAction->setParent(nullptr);
        layout->removeWidget(m_header);
        delete m_header;
        m_header = nullptr;
    }
    m_titles = nullptr;
    m_subtitleOnly = nullptr;
    buildHeader();
    if (m_header) {
        layout->insertWidget(0, m_header);
        m_header->show();
    }
}

QRectF QuorvelBentoCard::plateRect() const
{
    return QRectF(rect()).marginsRemoved(BentoCardLook::frameMargins().toMarginsF());
}

BentoCardLook QuorvelBentoCard::currentLook() const
{
    return BentoCardLook::resolve(m_options.glow, isClickable(), ViewEnvironment::colorScheme(this), m_hover.value());
}

void QuorvelBentoCard::settleAnimations()
{
    m_hover.finish();
    m_chevron.finish();
}

void QuorvelBentoCard::paintEvent(QPaintEvent* event)
{
    if (plateRect().isEmpty())
        return;
    QPainter p(this);
    const double h = std::clamp(m_hover.value(), 0.0, 1.0);
    // While the hover spring runs each frame differs: drawn as it is.
    if (h > 0.0 && h < 1.0) {
        paintFace(p);
        return;
    }
    // At rest the face is drawn once into an image and only the part to
    // repaint is copied from it: a figure on the card changes each second,
    // and the plate, glow and shadow under it stay the same.
    const double scale = devicePixelRatioF();
    const SystemColors colors = ViewEnvironment::colors(this);
    const QString key = QStringLiteral("%1x%2/%3/%4/%5/%6/%7/%8/%9")
                            .arg(width()).arg(height()).arg(scale).arg(int(ViewEnvironment::colorScheme(this))).arg(h)
                            .arg(int(m_options.glow)).arg(isClickable()).arg(m_pressed)
                            .arg(hasFocus() && m_keyboardFocus && isClickable())
                        + QStringLiteral("/%1/%2").arg(colors.primary.rgba()).arg(colors.accent.rgba());
    if (key != m_faceKey || m_face.isNull()) {
        m_face = QImage((QSizeF(size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        m_face.setDevicePixelRatio(scale);
        m_face.fill(Qt::transparent);
        QPainter face(&m_face);
        paintFace(face);
        m_faceKey = key;
    }
    const QRectF dirty = event->rect();
    paint::drawImageInBands(p, dirty.topLeft(), m_face, QRectF(dirty.topLeft() * scale, dirty.size() * scale));
}

void QuorvelBentoCard::paintFace(QPainter& p)
{
    const QRectF plate = plateRect();
    const ColorScheme scheme = ViewEnvironment::colorScheme(this);
    const BentoCardLook look = currentLook();
    const double radius = BentoCardLook::cornerRadius;
    p.setRenderHint(QPainter::Antialiasing);

    // Shadows at the two ends of the hover animation, cross-faded by its progress.
    const double scale = devicePixelRatioF();
    if (m_shadowSize != plate.size() || m_shadowScale != scale || m_shadowScheme != int(scheme)) {
        const BentoCardLook rest = BentoCardLook::resolve(m_options.glow, isClickable(), scheme, 0.0);
        const BentoCardLook hovered = BentoCardLook::resolve(m_options.glow, isClickable(), scheme, 1.0);
        m_restShadow = paint::renderRoundedRectShadow(plate.size(), radius, rest.shadowColor, rest.shadowRadius, scale);
        m_hoverShadow = paint::renderRoundedRectShadow(plate.size(), radius, hovered.shadowColor, hovered.shadowRadius, scale);
        m_shadowSize = plate.size();
        m_shadowScale = scale;
        m_shadowScheme = int(scheme);
    }
    const double h = std::clamp(m_hover.value(), 0.0, 1.0);
    if (h < 1.0 && !m_restShadow.image.isNull()) {
        p.setOpacity(1.0 - h);
        p.drawImage(plate.topLeft() + m_restShadow.origin + QPointF(0, look.shadowOffsetY), m_restShadow.image);
    }
    if (h > 0.0 && !m_hoverShadow.image.isNull()) {
        p.setOpacity(h);
        p.drawImage(plate.topLeft() + m_hoverShadow.origin + QPointF(0, look.shadowOffsetY), m_hoverShadow.image);
    }
    p.setOpacity(1.0);

    // The lit scale-up applies to the frame; the content widgets keep their size.
    p.translate(plate.center());
    p.scale(look.scale, look.scale);
    p.translate(-plate.center());

    const QPainterPath shape = paint::roundedRect(plate, radius);
    p.fillPath(shape, look.fill);
    if (look.hasCornerGlow) {
        QRadialGradient glow(plate.topRight(), look.cornerGlowRadius);
        QColor faint = look.cornerGlowColor;
        faint.setAlphaF(0.01f);
        glow.setColorAt(0.0, look.cornerGlowColor);
        glow.setColorAt(0.5, faint);
        glow.setColorAt(1.0, QColor(0, 0, 0, 0));
        m_glowFill.fill(p, shape, glow, size());
    }
    if (m_pressed)
        p.fillPath(shape, withOpacity(ViewEnvironment::colors(this).primary, 0.06));

    QLinearGradient border(plate.topLeft(), plate.bottomRight());
    border.setColorAt(0.0, look.borderStops[0]);
    border.setColorAt(0.5, look.borderStops[1]);
    border.setColorAt(1.0, look.borderStops[2]);
    m_borderFill.stroke(p, paint::innerBorder(plate, radius, look.borderWidth), QPen(Qt::black, look.borderWidth), border, size());

    if (hasFocus() && m_keyboardFocus && isClickable()) {
        p.strokePath(paint::innerBorder(plate, radius, 2.0), QPen(withOpacity(ViewEnvironment::colors(this).accent, 0.8), 2.0));
    }
}

void QuorvelBentoCard::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    m_hover.setTarget(hovered ? 1.0 : 0.0);
    m_chevron.setTarget(hovered ? 1.0 : 0.0);
    if (isClickable()) {
        // At most one hand cursor per card, and only this card's own is taken back.
        if (hovered && !m_pushedCursor) {
            setCursor(Qt::PointingHandCursor);
            m_pushedCursor = true;
        } else if (!hovered) {
            popCursor();
        }
    }
    if (!hovered)
        m_pressed = false;
    update();
}

void QuorvelBentoCard::popCursor()
{
    if (!m_pushedCursor)
        return;
    unsetCursor();
    m_pushedCursor = false;
}

void QuorvelBentoCard::enterEvent(QEnterEvent* event)
{
    setHovered(true);
    QWidget::enterEvent(event);
}

void QuorvelBentoCard::leaveEvent(QEvent* event)
{
    setHovered(false);
    QWidget::leaveEvent(event);
}

void QuorvelBentoCard::hideEvent(QHideEvent* event)
{
    // A card removed while hovered must not leave the hand cursor behind.
    popCursor();
    // A hidden card keeps no picture of itself: neither its face nor the
    // shadows and fills it is drawn from (a few hundred kilobytes a card).
    m_face = QImage();
    m_faceKey.clear();
    m_restShadow = {};
    m_hoverShadow = {};
    m_shadowSize = {};
    m_glowFill.release();
    m_borderFill.release();
    QWidget::hideEvent(event);
}

void QuorvelBentoCard::mousePressEvent(QMouseEvent* event)
{
    if (!isClickable() || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    update();
}

void QuorvelBentoCard::mouseReleaseEvent(QMouseEvent* event)
{
    if (!isClickable() || event->button() != Qt::LeftButton || !m_pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    update();
    if (rect().contains(event->position().toPoint()))
        m_options.action();
}

void QuorvelBentoCard::keyPressEvent(QKeyEvent* event)
{
    if (isClickable() && !event->isAutoRepeat()
        && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        m_options.action();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool QuorvelBentoCard::event(QEvent* event)
{
    if (event->type() == ViewEnvironment::changeEventType())
        m_shadowSize = {};  // colours depend on the scheme: rebuild the shadows
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        m_keyboardFocus = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
        update();
    } else if (event->type() == QEvent::FocusOut) {
        m_keyboardFocus = false;
        update();
    }
    return QWidget::event(event);
}

} // namespace quorvel
