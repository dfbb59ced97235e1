/*
 * Lays out and paints a row that names the current detail and leads back from it. The constructor
 * places four private widgets side by side; a click on the capsule and the Esc shortcut both run
 * the same goBack callback, and the bar itself changes no state. Each private widget measures its
 * text ahead of painting and then draws at fixed offsets, so the numbers in both places must
 * change together. The panel value alone picks the symbol, its tint and the name.
 */
#include "Quorvel/Popover/DetailBackBar.h"

#include "QuorvelWidgets/Views/ElidedText.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QShortcut>

#include <cmath>

namespace quorvel {
namespace {

// "‹ Overview" on a blue capsule.
class BackCapsule final : public QAbstractButton {
public:
    explicit BackCapsule(QWidget* parent) : QAbstractButton(parent)
    {
        setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Overview")));
        setFont(QuorvelFont::system(11, QFont::DemiBold));
        setCursor(Qt::PointingHandCursor);
        // A click leaves the keyboard focus where it was; the keyboard goes back with Esc instead.
        setFocusPolicy(Qt::NoFocus);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override
    {
        const QFontMetricsF metrics(font());
        // Padding 9, symbol 11, gap 5, text, padding 9, rounded up so that the text is not cut: a
        // text 50.2 wide gives 84.2, hence 85. paintEvent draws from the same numbers, the symbol
        // at 9 and the text at 25.
        return QSize(static_cast<int>(std::ceil(9 + 11 + 5 + metrics.horizontalAdvance(text()) + 9)),
                     static_cast<int>(std::ceil(metrics.height() + 9)));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor blue = ViewEnvironment::colors(this).blue;
        // Half a point in on each side keeps the 1-point border wholly inside the widget.
        const QRectF plate = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(withOpacity(blue, 0.3), 1));
        p.setBrush(withOpacity(blue, isDown() ? 0.2 : 0.12));
        p.drawRoundedRect(plate, plate.height() / 2, plate.height() / 2);
        // The blue at text depth on its blue-tinted capsule.
        const QColor ink = textHue(blue, ViewEnvironment::colorScheme(this));
        p.drawPixmap(QPointF(9, (height() - 11) / 2.0), SymbolIcons::pixmap(u"chevron.backward", 11, ink, devicePixelRatioF()));
        p.setPen(ink);
        p.drawText(QRectF(9 + 11 + 5, 0, width(), height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    }
};

// The detail's symbol in its colour and its name in capitals, tracked out.
class Location final : public QWidget {
public:
    Location(OverviewDetailPanel panel, QWidget* parent) : QWidget(parent), m_panel(panel)
    {
        m_font = QuorvelFont::system(10, QFont::Bold);
        // The tracking is part of the font, so the metrics in sizeHint count it: ten letters come
        // out 7 points wider.
        m_font.setLetterSpacing(QFont::AbsoluteSpacing, 0.7);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override
    {
        const QFontMetricsF metrics(m_font);
        return QSize(static_cast<int>(std::ceil(11 + 5 + metrics.horizontalAdvance(subtitle(m_panel).toUpper()))),
                     static_cast<int>(std::ceil(std::max(12.0, metrics.height()))));
    }
    // Lets the row squeeze the name to 24 points beside the 16 that the symbol and its gap take;
    // paintEvent then draws a shortened name.
    QSize minimumSizeHint() const override { return QSize(40, sizeHint().height()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const SystemColors colors = ViewEnvironment::colors(this);
        p.drawPixmap(QPointF(0, (height() - 11) / 2.0),
                     SymbolIcons::pixmap(symbolName(m_panel), 11, tint(m_panel, colors), devicePixelRatioF()));
        p.setFont(m_font);
        p.setPen(colors.secondary);
        // 16 is the symbol's 11 and the gap of 5 from sizeHint, which also measures the name in
        // capitals, as it is drawn here.
        const QRectF textRect(16, 0, width() - 16, height());
        p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
                   ElidedText::fitInto(this, subtitle(m_panel).toUpper(), m_font, textRect.width()).shown);
    }

private:
    OverviewDetailPanel m_panel;
    QFont m_font;
};

// "esc to return" in a faint box.
class EscapeHint final : public QWidget {
public:
    explicit EscapeHint(QWidget* parent) : QWidget(parent)
    {
        m_key = QuorvelFont::system(9.5, QFont::Bold, QuorvelFont::Design::monospaced);
        m_words = QuorvelFont::system(9, QFont::Medium);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override
    {
        // The two parts use different fonts, so their widths are summed one by one: padding 6,
        // key, gap 3, words, padding 6. paintEvent measures the key again to find where the words
        // start.
        const double width = 6 + QFontMetricsF(m_key).horizontalAdvance(QStringLiteral("esc")) + 3
            + QFontMetricsF(m_words).horizontalAdvance(words()) + 6;
        return QSize(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(QFontMetricsF(m_key).height() + 5)));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const SystemColors colors = ViewEnvironment::colors(this);
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(colors.primary, 0.04));
        p.drawRoundedRect(QRectF(rect()), 5, 5);
        const double keyWidth = QFontMetricsF(m_key).horizontalAdvance(QStringLiteral("esc"));
        p.setFont(m_key);
        p.setPen(colors.secondary);
        p.drawText(QRectF(6, 0, keyWidth, height()), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("esc"));
        p.setFont(m_words);
        p.setPen(colors.secondary);
        p.drawText(QRectF(6 + keyWidth + 3, 0, width(), height()), Qt::AlignVCenter | Qt::AlignLeft, words());
    }

private:
    static QString words() { return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "to return")); }
    QFont m_key;
    QFont m_words;
};

// A slash between "Overview" and where the user is.
class Separator final : public QWidget {
public:
    explicit Separator(QWidget* parent) : QWidget(parent)
    {
        // Set before the size below, which measures font(). The painter starts with the widget's
        // font as well, so paintEvent sets none.
        setFont(QuorvelFont::system(11, QFont::Bold));
        setFixedSize(static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(QStringLiteral("/")))) + 1,
                     static_cast<int>(std::ceil(QFontMetricsF(font()).height())));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(ViewEnvironment::colors(this).secondary);
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("/"));
    }
};

} // namespace

DetailBackBar::DetailBackBar(OverviewDetailPanel panel, std::function<void()> goBack, QWidget* parent)
    : QWidget(parent), m_panel(panel)
{
    setObjectName(QStringLiteral("detailBackBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 0, 2, 2);
    row->setSpacing(8);
    auto* back = new BackCapsule(this);
    back->setObjectName(QStringLiteral("backButton"));
    back->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Back to Overview (Esc)")));
    // goBack is copied into this connection and the shortcut's. It must hold a callable, as
    // calling an empty std::function throws.
    connect(back, &QAbstractButton::clicked, this, [goBack] { goBack(); });
    row->addWidget(back);
    row->addWidget(new Separator(this));
    // The only item with a stretch takes the spare width, which pushes the hint to the far end.
    row->addWidget(new Location(panel, this), 1);
    row->addWidget(new EscapeHint(this));
    // Active only while this row is on screen: the dashboard has no Esc of its own.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Works wherever the focus is in this window. A second active shortcut on Esc in the same
    // window would make the key ambiguous, and Qt would then not emit activated.
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [goBack] { goBack(); });
}

} // namespace quorvel
