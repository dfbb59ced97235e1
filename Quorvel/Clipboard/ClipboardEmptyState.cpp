/*
 * Stacks a symbol, a title and an optional line in the middle of the space it gets. The
 * constructor fixes the layout and the line; each show() call supplies the symbol and title, so
 * one widget serves an empty history as well as a failed search.
 */
#include "Quorvel/Clipboard/ClipboardEmptyState.h"

#include "Quorvel/Clipboard/ClipboardRow.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

ClipboardEmptyState::ClipboardEmptyState(double symbolPoints, const QString& line, QWidget* parent)
    : QWidget(parent), m_symbolPoints(symbolPoints)
{
    setObjectName(QStringLiteral("emptyStateBox"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(8);
    // This stretch and the equal one at the end keep the content vertically centred.
    column->addStretch(1);
    m_symbol = new QLabel(this);
    m_symbol->setAlignment(Qt::AlignCenter);
    column->addWidget(m_symbol);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("emptyState"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    QFont font = m_title->font();
    font.setPointSizeF(9.5);
    font.setWeight(QFont::DemiBold);
    m_title->setFont(font);
    markSecondary(m_title);
    column->addWidget(m_title);
    // An empty line gets no label at all, so it leaves no extra spacing under the title.
    if (!line.isEmpty()) {
        auto* below = new QLabel(line, this);
        below->setObjectName(QStringLiteral("emptyStateLine"));
        below->setTextFormat(Qt::PlainText);
        below->setAlignment(Qt::AlignCenter);
        below->setWordWrap(true);
        QFont small = below->font();
        small.setPointSizeF(8.5);
        below->setFont(small);
        markSecondary(below);
        column->addWidget(below);
    }
    column->addStretch(1);
}

// The tint is painted into the pixmap from the palette of this moment, so a colour change needs
// another call. This overload hides QWidget's own show(), hence the qualified call at the end.
void ClipboardEmptyState::show(const char* symbol, const QString& title)
{
    QColor tint = palette().color(QPalette::PlaceholderText);
    tint.setAlphaF(0.7f);
    m_symbol->setPixmap(SymbolIcons::pixmap(QString::fromLatin1(symbol), m_symbolPoints, tint, 2));
    m_title->setText(title);
    QWidget::show();
}

QString ClipboardEmptyState::title() const
{
    return m_title->text();
}

} // namespace quorvel
