#include "Quorvel/Settings/SyncStateLine.h"

#include "Quorvel/Settings/PreferencesRow.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Sync/SyncStatus.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

namespace {

QColor stateColor(SyncState::Level level, const SystemColors& colors)
{
    switch (level) {
    case SyncState::Level::working:
        return colors.green;
    case SyncState::Level::partial:
        return colors.orange;
    case SyncState::Level::off:
        break;
    }
    return colors.red;
}

void paintText(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    // The status hue deep enough (bright enough on dark) to read on the row.
    palette.setColor(QPalette::WindowText, textHue(color, ViewEnvironment::colorScheme(label)));
    label->setPalette(palette);
}

} // namespace

SyncStateLine::SyncStateLine(const SyncStatus& status, PreferencesRow& row, QWidget* parent)
    : QWidget(parent), m_status(status)
{
    setObjectName(QStringLiteral("syncStateLine"));
    m_title = new QLabel;
    m_title->setObjectName(QStringLiteral("syncState"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(QuorvelFont::system(11, QFont::DemiBold));
    row.addTrailing(m_title);

    // Under the row's texts, in line with them (past the symbol tile).
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14 + PreferencesRow::tileSize + 10, 0, 14, 8);
    m_reason = new QLabel;
    m_reason->setObjectName(QStringLiteral("syncStateReason"));
    // The reason names paths from the settings and the sync folder: plain text.
    m_reason->setTextFormat(Qt::PlainText);
    m_reason->setWordWrap(true);
    m_reason->setFont(QuorvelFont::system(11, QFont::Normal));
    layout->addWidget(m_reason);

    connect(&m_status, &SyncStatus::changed, this, &SyncStateLine::refresh);
    refresh();
}

void SyncStateLine::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        refresh();
}

void SyncStateLine::refresh()
{
    const SyncState& state = m_status.state();
    const QColor color = stateColor(state.level, ViewEnvironment::colors(this));
    m_title->setText(state.title());
    m_title->setToolTip(state.sentence());
    paintText(m_title, color);
    m_reason->setText(state.sentence());
    if (state.level != SyncState::Level::working)
        paintText(m_reason, color);
    // Shown with its parent; never shown on its own as a window of its own.
    if (state.level == SyncState::Level::working)
        hide();
    else if (parentWidget())
        show();
}

} // namespace quorvel
