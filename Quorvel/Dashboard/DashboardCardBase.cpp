/*
 * Builds the shell around a card's rows and runs what happens to it between samples. The
 * constructor stacks the placeholder and the body in one column inside the MetricCard, and
 * showPlaceholder() switches between them. A preference change reported by the store is filtered
 * by kind and by value, stored, and then rendered through the subclass's renderBody(). Sheets go
 * through presentSheet(), which tracks the open one in a QPointer owned by the card.
 */
#include "Quorvel/Dashboard/DashboardCardBase.h"

#include "Quorvel/Dashboard/CardConfigureView.h"
#include "Quorvel/Parts/CardPreferencesStore.h"
#include "Quorvel/Dashboard/CardSparkline.h"
#include "Quorvel/Parts/MetricCard.h"
#include "Quorvel/Parts/MetricUnavailable.h"
#include "Quorvel/Parts/SheetPresenter.h"

#include "QuorvelKit/Stores/MetricHistoryStore.h"

#include <QVBoxLayout>

#include <memory>

namespace quorvel {

DashboardCardBase::DashboardCardBase(MetricKind kind, const DashboardServices& services, QString placeholderKey, QWidget* parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_services(services)
    , m_placeholderKey(std::move(placeholderKey))
    , m_preferences(services.preferences.preferences(kind))
{
    // Never shorter than its content: a scroll area that fits its page to the
    // viewport would otherwise squeeze the card over its own rows.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_placeholder = new MetricUnavailable(m_placeholderKey);
    column->addWidget(m_placeholder);
    m_body = new QWidget;
    m_bodyLayout = new QVBoxLayout(m_body);
    m_bodyLayout->setContentsMargins(0, 0, 0, 0);
    m_bodyLayout->setSpacing(8);
    column->addWidget(m_body);
    // The card starts with the placeholder up; from here on showPlaceholder() flips both widgets
    // together so that one of them is hidden.
    m_body->hide();

    m_card = new MetricCard(kind, std::nullopt, [this] { openConfiguration(); }, content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_card);

    connect(&m_services.preferences, &CardPreferencesStore::preferencesChanged, this, &DashboardCardBase::preferencesChanged);
}

bool DashboardCardBase::isShowingPlaceholder() const
{
    // isHidden() reports the placeholder's own state, whereas isVisible() would also be false
    // while the window around the card is closed.
    return !m_placeholder->isHidden();
}

void DashboardCardBase::showPlaceholder(bool shown, const QString& message)
{
    // Set before the early return, so a placeholder that is already up still gets the new text.
    m_placeholder->setMessage(message.isEmpty() ? m_placeholderKey : message);
    if (m_placeholder->isHidden() == !shown)
        return;
    m_placeholder->setVisible(shown);
    m_body->setVisible(!shown);
}

void DashboardCardBase::showNothing(const QString& message)
{
    m_card->setHeadline(std::nullopt);
    showPlaceholder(true, message);
}

// The base leaves m_sparkline null, so a subclass must create it before calling this.
void DashboardCardBase::showHistory(std::optional<ValueRange> domain, bool shown)
{
    m_sparkline->setLook(barCount(m_preferences.timelineDensity), domain, CardTint::primaryOf(m_preferences.colorTheme));
    m_sparkline->setPoints(m_history);
    m_sparkline->setVisible(shown);
}

bool DashboardCardBase::reloadHistory()
{
    QList<HistoryPoint> points = m_services.history.points(m_kind);
    if (points == m_history)
        return false;
    m_history = std::move(points);
    return true;
}

void DashboardCardBase::render()
{
    ++m_renders;
    renderBody();
}

void DashboardCardBase::preferencesChanged(MetricKind kind)
{
    if (kind != m_kind)
        return;
    const CardPreferences next = m_services.preferences.preferences(kind);
    if (next == m_preferences)
        return;
    // Runs before the assignment, so an override can compare the new preferences with
    // preferences(), which still returns the old ones.
    preferencesWillApply(next);
    m_preferences = next;
    render();
}

void DashboardCardBase::openConfiguration()
{
    if (m_configureSheet)
        return;
    SheetPresenter* presenter = &m_services.sheets;
    // Done closes the sheet through the presenter that showed it.
    auto holder = std::make_shared<QPointer<QWidget>>();
    // The callback needs the sheet before its pointer exists, hence the shared holder that is
    // filled right after construction. The holder's QPointer turns null when the sheet is
    // destroyed, and Done then does nothing.
    auto* sheet = new CardConfigureSheet(m_kind, m_services.preferences, m_services.publicAddressHost, [presenter, holder] {
        if (*holder)
            presenter->dismiss(*holder);
    });
    *holder = sheet;
    presentSheet(sheet, m_configureSheet);
}

void DashboardCardBase::presentSheet(QWidget* sheet, QPointer<QWidget>& slot)
{
    slot = sheet;
    // The slot is captured by reference and belongs to the card, so the guard is tested before
    // writing to it. Passing a slot that lives anywhere else would defeat that test.
    m_services.sheets.present(this, sheet, [guard = QPointer<DashboardCardBase>(this), &slot] {
        if (guard)
            slot = nullptr;
    });
}

} // namespace quorvel
