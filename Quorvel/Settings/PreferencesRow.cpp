#include "Quorvel/Settings/PreferencesRow.h"

#include "QuorvelWidgets/Views/ElidedLinesLabel.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace quorvel {

PreferencesRow::PreferencesRow(const QString& title, const QString& subtitle, const char* symbol, PreferencesTint tint,
                               QWidget* parent)
    : QWidget(parent), m_symbol(symbol), m_tint(tint)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(12, 8, 12, 8);
    m_layout->setSpacing(12);
    // The tile is painted in paintEvent(); this keeps its place and the gap
    // after it (a layout puts no spacing beside a spacer).
    m_layout->addSpacing(tileSize + m_layout->spacing());
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_title = new QLabel(title);
    m_title->setTextFormat(Qt::PlainText);
    // A title longer than the row's room (in a wordier language) breaks onto
    // a second line instead of widening the form past the window's edge.
    m_title->setWordWrap(true);
    // At most two lines of it show; a longer one (in a wordier language) is cut
    // at the end of the second line, with the whole text as tooltip.
    m_subtitle = new ElidedLinesLabel(subtitle, 2);
    m_subtitle->setFont(QuorvelFont::system(11, QFont::Normal));
    m_subtitle->setForegroundRole(QPalette::PlaceholderText);
    m_subtitle->setVisible(!subtitle.isEmpty());
    m_subtitle->setTextInteractionFlags(Qt::NoTextInteraction);
    texts->addWidget(m_title);
    texts->addWidget(m_subtitle);
    m_layout->addLayout(texts, 1);
    setMinimumHeight(tileSize + 16);
}

void PreferencesRow::setControl(QWidget* control)
{
    m_control = control;
    nameControl();
    m_layout->addWidget(control, 0, Qt::AlignVCenter);
}

void PreferencesRow::addTrailing(QWidget* widget)
{
    // Before the control when there is one already.
    const int control = m_control ? m_layout->indexOf(m_control) : -1;
    if (control >= 0)
        m_layout->insertWidget(control, widget, 0, Qt::AlignVCenter);
    else
        m_layout->addWidget(widget, 0, Qt::AlignVCenter);
}

void PreferencesRow::setTitle(const QString& title)
{
    m_title->setText(title);
    nameControl();
}

void PreferencesRow::setSubtitle(const QString& subtitle)
{
    m_subtitle->setWholeText(subtitle);
    m_subtitle->setVisible(!subtitle.isEmpty());
    nameControl();
}

void PreferencesRow::nameControl()
{
    // A switch or a picker shows no text of its own: a screen reader names it
    // by the row's title and reads the subtitle as its description.
    if (!m_control)
        return;
    m_control->setAccessibleName(m_title->text());
    m_control->setAccessibleDescription(m_subtitle->wholeText());
}

void PreferencesRow::setSymbol(const char* symbol)
{
    m_symbol = symbol;
    update();
}

void PreferencesRow::setTitleWraps(bool wraps)
{
    m_title->setWordWrap(wraps);
}

void PreferencesRow::setTint(PreferencesTint tint)
{
    if (tint == m_tint)
        return;
    m_tint = tint;
    update();
}

QString PreferencesRow::title() const
{
    return m_title->text();
}

QString PreferencesRow::subtitle() const
{
    return m_subtitle->wholeText();
}

QPixmap PreferencesRow::tile(const char* symbol, const QColor& tint, int size, double radius, double symbolSize,
                             double scale)
{
    QPixmap pixmap(QSize(size, size) * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, size);
    gradient.setColorAt(0, tint.lighter(118));
    gradient.setColorAt(1, tint.darker(112));
    QPainterPath square;
    square.addRoundedRect(QRectF(0, 0, size, size), radius, radius);
    p.fillPath(square, gradient);
    SymbolIcons::draw(p, QRectF(0, 0, size, size), QString::fromLatin1(symbol), symbolSize, Qt::white);
    return pixmap;
}

void PreferencesRow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    const QColor tint = preferencesTintColor(m_tint, ViewEnvironment::colors(this));
    const int top = (height() - tileSize) / 2;
    p.drawPixmap(m_layout->contentsMargins().left(), top, tile(m_symbol, tint, tileSize, 7, 13, devicePixelRatioF()));
}

void PreferencesRow::mousePressEvent(QMouseEvent* event)
{
    // Taken, so that the release comes here too.
    if (event->button() == Qt::LeftButton && m_control) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void PreferencesRow::mouseReleaseEvent(QMouseEvent* event)
{
    // A click on the row is a click on its control.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_control
        && m_control->isEnabled()) {
        if (auto* button = qobject_cast<QAbstractButton*>(m_control.data()))
            button->click();
        else if (auto* box = qobject_cast<QComboBox*>(m_control.data()))
            box->showPopup();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void PreferencesRow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        update();
}

} // namespace quorvel
