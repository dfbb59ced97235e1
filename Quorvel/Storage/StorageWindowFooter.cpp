/*
 * Builds two buttons that are given no parent, so the caller's layout has to take them over; each
 * holds its words in a child text and has one click connection that lives no longer than the
 * widget passed in.
 */
#include "Quorvel/Storage/StorageWindowFooter.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QHBoxLayout>

namespace quorvel::storageWindowFooter {

StoragePlateButton* goOnButton(QWidget* context, std::function<void()> goOn)
{
    auto* button = new StoragePlateButton(StoragePlateLook{StorageHue::orange, 0.15, std::nullopt, 0, 6});
    button->setObjectName(QStringLiteral("goOnButton"));
    auto* row = storageRow(0, QMargins(10, 3, 10, 3));
    row->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Go On")), CardStyle::caption(QFont::DemiBold),
                                   StorageHue::orange));
    button->setLayout(row);
    button->setAccessibleName(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Go On")));
    // `context` is the receiver, so Qt drops the connection when it is destroyed and captures
    // pointing into it are not used afterwards. `goOn` must hold a function: the click calls it
    // untested.
    QObject::connect(button, &QAbstractButton::clicked, context, [goOn = std::move(goOn)] { goOn(); });
    return button;
}

StoragePlateButton* closeButton(QWidget* view)
{
    auto* button = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.1, std::nullopt, 0, 6});
    button->setObjectName(QStringLiteral("closeButton"));
    auto* row = storageRow(0, QMargins(14, 5, 14, 5));
    row->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Close")), CardStyle::caption(QFont::Medium),
                                   StorageHue::primary));
    button->setLayout(row);
    button->setAccessibleName(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Close")));
    // The window is looked up at the click, so the button can be made before `view` is placed in
    // its window.
    QObject::connect(button, &QAbstractButton::clicked, view, [view] { view->window()->close(); });
    return button;
}

} // namespace quorvel::storageWindowFooter
