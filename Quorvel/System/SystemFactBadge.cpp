/*
 * Looks up the label's key once, when the badge is built, and stacks it in small type above the
 * value; with no setters, a changed fact needs a new badge.
 */
#include "Quorvel/System/SystemFactBadge.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"

#include <QVBoxLayout>

namespace quorvel {

// label() therefore returns the translated text, not the key.
SystemFactBadge::SystemFactBadge(const char* label, const QString& value, QWidget* parent)
    : QWidget(parent), m_label(kit::tr(label)), m_value(value)
{
    setObjectName(QStringLiteral("factBadge"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    column->addWidget(new StorageText(m_label, QuorvelFont::system(9, QFont::Normal), StorageHue::secondary));
    column->addWidget(new StorageText(m_value, CardStyle::caption(QFont::DemiBold), StorageHue::primary));
}

} // namespace quorvel
