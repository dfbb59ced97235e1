/*
 * Builds the pieces the cleaner's panes are put together from: a ring gauge, and functions that
 * return styled buttons, cards, badges, capped lists and notes. The ring paints from the figures
 * it was last given and turns by its own timer. The functions make their widgets without a parent,
 * so the caller must place the result in a layout or otherwise own it. summaryCard() joins the
 * ring, the texts and an optional info button, and hands back its column for further content.
 */
#include "Quorvel/Cleaner/CleanerParts.h"

#include "Quorvel/Cleaner/SectionInfoButton.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "QuorvelWidgets/Views/CardScrollArea.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quorvel {

CleanerRing::CleanerRing(double size, double stroke, const QString& symbol, StorageHue tint, QWidget* parent)
    : QWidget(parent), m_stroke(stroke), m_tint(tint)
{
    setObjectName(QStringLiteral("cleanerRing"));
    setFixedSize(qRound(size), qRound(size));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The symbol is a child widget centred inside the ring, scaled with it: a size of 50 gives a
    // symbol of 18.
    layout->addWidget(new StorageSymbol(symbol, size * 0.36, tint), 0, Qt::AlignCenter);
    m_spin.setInterval(33);
    connect(&m_spin, &QTimer::timeout, this, [this] {
        // Each tick of 33 ms adds 11.88 degrees, about one turn a second. The remainder keeps the
        // angle below 360: 356.4 goes to 8.28.
        m_angle = std::fmod(m_angle + 360.0 * 33 / 1000, 360.0);
        update();
    });
}

void CleanerRing::setFigures(const CleanerRingFigures& figures)
{
    m_figures = figures;
    // Starting a running QTimer would restart its interval, so frequent updates could hold back
    // the next tick; a spin under way is left alone.
    if (figures.spinning && !m_spin.isActive())
        m_spin.start();
    else if (!figures.spinning) {
        m_spin.stop();
        // Back to zero, so that a still arc begins at twelve o'clock wherever the spin stopped.
        m_angle = 0;
    }
    update();
}

void CleanerRing::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SystemColors colors = ViewEnvironment::colors(this);
    // The pen is centred on its path, so half the stroke would fall outside the widget. With size
    // 60 and stroke 6 the path is 54 wide and the outer edge just fits.
    const double inset = m_stroke / 2;
    const QRectF ring = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    p.setPen(QPen(withOpacity(colors.primary, 0.08), m_stroke));
    p.drawEllipse(ring);
    // At zero only the faint track is left.
    if (m_figures.fraction <= 0)
        return;
    p.setPen(QPen(storageColor(m_tint, colors), m_stroke, Qt::SolidLine, Qt::RoundCap));
    // Qt counts angles anticlockwise from three o'clock in sixteenths.
    const double start = 90.0 - m_angle;
    // At angle 0 the start is 90 * 16 = 1440, twelve o'clock. The span is negative to run
    // clockwise: a fraction of 0.25 gives -1440. A growing m_angle lowers the start, so the spin
    // is clockwise too.
    p.drawArc(ring, qRound(start * 16), -qRound(m_figures.fraction * 360.0 * 16));
}

namespace cleanerParts {

namespace {
// The widest a centred note's text gets before it wraps: a pane's row less its margins and symbol.
constexpr int noteLineWidth = 380;
} // namespace

QFont paneFont(double size, QFont::Weight weight, double letterSpacing)
{
    QFont f = QuorvelFont::system(size, weight);
    // Zero leaves the font's own spacing untouched.
    if (letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}

QHBoxLayout* row(int spacing, const QMargins& margins)
{
    // Has no parent yet: it must be passed to setLayout or addLayout, which takes it over.
    auto* r = new QHBoxLayout;
    r->setSpacing(spacing);
    r->setContentsMargins(margins);
    return r;
}

QWidget* plate(const QString& objectName, StoragePlateLook look, QLayout* layout)
{
    auto* plate = new StoragePlate(look);
    plate->setObjectName(objectName);
    // Hands the layout over and makes the widgets already in it children of the plate.
    plate->setLayout(layout);
    return plate;
}

QVBoxLayout* column(QWidget* owner, int spacing, const QMargins& margins)
{
    // Unlike row(), installs itself on the owner at once, so the owner must not have a layout
    // already.
    auto* c = new QVBoxLayout(owner);
    c->setSpacing(spacing);
    c->setContentsMargins(margins);
    return c;
}

QAbstractButton* button(const QString& objectName, const QString& symbol, const QString& text, bool prominent,
                        StorageHue tint, bool enabled, bool busy)
{
    auto* b = new StoragePlateButton(prominent ? StoragePlateLook{tint, 1.0, std::nullopt, 0, 8}
                                               : StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 8});
    b->setObjectName(objectName);
    // The visible label is a child widget and the button's own text is not set, so the name is
    // given here for assistive tools.
    b->setAccessibleName(text);
    b->setEnabled(enabled);
    // The plate dims when disabled; a faint plate's label has to say so itself.
    const StorageHue ink = prominent ? StorageHue::white : (enabled ? StorageHue::primary : StorageHue::secondary);
    auto* r = row(4, QMargins(8, 7, 8, 7));
    r->addStretch(1);
    // Being busy only swaps the symbol; the button is disabled by `enabled` alone, so the caller
    // has to pass both.
    r->addWidget(new StorageSymbol(busy ? QStringLiteral("arrow.triangle.2.circlepath") : symbol, 11, ink), 0, Qt::AlignVCenter);
    r->addWidget(new StorageText(text, CardStyle::caption(prominent ? QFont::Bold : QFont::DemiBold), ink));
    r->addStretch(1);
    b->setLayout(r);
    return b;
}

QWidget* summaryCard(const QString& objectName, const QString& symbol, StorageHue tint, const CleanerRingFigures& ring,
                     const QString& headline, const QString& subline, const SummaryCardLook& look, QVBoxLayout*& body)
{
    auto* card = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 12});
    card->setObjectName(objectName);
    // The caller gets this column through `body` and adds its own rows to it; they land below the
    // summary added here.
    body = column(card, look.columnSpacing, QMargins(12, 12, 12, 12));
    auto* summary = row(look.rowSpacing);
    auto* gauge = new CleanerRing(look.ringSize, look.ringStroke, symbol, tint);
    gauge->setFigures(ring);
    summary->addWidget(gauge);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* head = new StorageText(headline, paneFont(15, QFont::Bold), StorageHue::primary);
    head->setObjectName(QStringLiteral("headline"));
    texts->addWidget(head);
    auto* sub = new StorageText(subline, CardStyle::caption2(), StorageHue::secondary);
    sub->setObjectName(QStringLiteral("subline"));
    texts->addWidget(sub);
    // The texts take the spare width, which pushes the info button to the right edge.
    summary->addLayout(texts, 1);
    if (look.infoSection)
        summary->addWidget(new SectionInfoButton(*look.infoSection), 0, Qt::AlignVCenter);
    body->addLayout(summary);
    return card;
}

QWidget* badge(const QString& text, StorageHue hue, double fillOpacity)
{
    auto* plate = new StoragePlate(StoragePlateLook{hue, fillOpacity, std::nullopt, 0, -1});
    auto* r = new QHBoxLayout(plate);
    r->setContentsMargins(4, 1, 4, 1);
    r->addWidget(new StorageText(text, paneFont(7.5, QFont::Bold), hue));
    // Keeps the badge at the size of its text where a layout would stretch it.
    plate->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return plate;
}

QWidget* cappedList(QWidget* list, int maximumHeight, const QString& objectName)
{
    auto* scroll = new CardScrollArea;
    scroll->setObjectName(objectName);
    // The scroll area takes ownership of the list.
    scroll->setWidget(list);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    // Must come after setWidget, which in QScrollArea switches the widget's background filling on.
    // With both fills off, what lies behind the list shows through.
    list->setAutoFillBackground(false);
    scroll->setMaximumHeight(maximumHeight);
    // A list 120 high under a cap of 200 gets a minimum of 120 and shows whole; one 500 high gets
    // 200 and scrolls. The height is read once, so the rows must be in the list before this call.
    scroll->setMinimumHeight(std::min(maximumHeight, list->sizeHint().height()));
    return scroll;
}

QWidget* noteLine(const QString& objectName, const QString& symbol, StorageHue hue, const QString& text, bool centred)
{
    auto* plate = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 8});
    plate->setObjectName(objectName);
    auto* r = row(8, QMargins(12, 10, 12, 10));
    // This stretch and its twin after the label share the spare width, which holds the symbol and
    // text in the middle.
    if (centred)
        r->addStretch(1);
    r->addWidget(new StorageSymbol(symbol, 12, hue), 0, Qt::AlignVCenter);
    auto* label = new StorageText(text, CardStyle::caption(), StorageHue::secondary);
    label->setObjectName(QStringLiteral("noteText"));
    label->setWordWrap(true);
    // A wrapping label asks for a narrow width of its own; between the
    // stretches it would wrap a short note. It takes the note's width, up to
    // what a pane's row has.
    if (centred)
        label->setMinimumWidth(std::min(QFontMetrics(label->font()).horizontalAdvance(text) + 2, noteLineWidth));
    // Uncentred, the label takes all the spare width. Centred, it stays near its minimum: a text
    // 100 pixels wide gets 102, one of 600 gets 380 and wraps.
    r->addWidget(label, centred ? 0 : 1);
    if (centred)
        r->addStretch(1);
    plate->setLayout(r);
    return plate;
}

} // namespace cleanerParts

} // namespace quorvel
