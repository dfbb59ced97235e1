#include "Quorvel/Storage/NVMeHealthView.h"

#include "Quorvel/Dashboard/CardStyle.h"
#include "Quorvel/Storage/StorageParts.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/QuorvelBentoCard.h"

#include <QVBoxLayout>

namespace quorvel {

NVMeHealthView::NVMeHealthView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("nvmeHealthView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* note = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Drive health details are not available yet.")),
                                 CardStyle::caption(), StorageHue::tertiary);
    note->setWordWrap(true);
    BentoCardOptions options;
    options.title = QStringLiteral("NVMe Drive Health");
    options.icon = QStringLiteral("internaldrive");
    column->addWidget(new QuorvelBentoCard(options, note, this));
}

} // namespace quorvel
