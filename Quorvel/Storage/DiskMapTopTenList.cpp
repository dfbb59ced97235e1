/*
 * Turns a folder's entries into a column of rows and reports a press on a row's button through
 * opened(), without acting on it. The constructor builds an empty column in a scroll area once;
 * setChildren then asks DiskMapModel for the leading entries, compares them with those listed, and
 * rebuilds the rows when they differ. That comparison rests on m_shown and m_filled.
 */
#include "Quorvel/Storage/DiskMapTopTenList.h"

#include "QuorvelWidgets/Views/CardScrollArea.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Storage/DiskMapModel.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/LayoutClearing.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quorvel {

DiskMapTopTenList::DiskMapTopTenList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("topTenList"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* rows = new QWidget;
    m_rows = new QVBoxLayout(rows);
    m_rows->setContentsMargins(12, 10, 12, 10);
    m_rows->setSpacing(6);
    column->addWidget(new CardScrollArea(rows));
}

void DiskMapTopTenList::setChildren(const QList<DiskMapNode>& children)
{
    const QList<DiskMapNode> top = DiskMapModel::topTenNodes(children);
    // Compares the chosen entries rather than all the children, so a change that leaves those ten
    // alone keeps the existing row widgets. m_filled lets the first call through even for an empty
    // list, which would equal the empty m_shown.
    if (m_filled && top == m_shown)
        return;
    m_filled = true;
    m_shown = top;
    clearLayout(m_rows);
    for (const DiskMapNode& node : top) {
        auto* plate = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.04, std::nullopt, 0, 8});
        plate->setObjectName(QStringLiteral("topTenRow"));
        auto* row = new QHBoxLayout(plate);
        row->setContentsMargins(10, 6, 10, 6);
        row->setSpacing(10);
        auto* symbol = new StorageSymbol(node.isDirectory ? QStringLiteral("folder.fill") : QStringLiteral("doc.fill"), 15,
                                         node.isDirectory ? StorageHue::blue : StorageHue::secondary);
        symbol->setFixedWidth(20);
        row->addWidget(symbol, 0, Qt::AlignVCenter);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* name = new StorageElidedText(node.name, CardStyle::subheadline(QFont::Medium), StorageHue::primary);
        name->setObjectName(QStringLiteral("entryName"));
        texts->addWidget(name);
        texts->addWidget(new StorageElidedText(node.url.toLocalFile(), CardStyle::caption2(), StorageHue::secondary));
        // The stretch of 1 gives spare width to the texts, which pushes the size and the button to
        // the right edge.
        row->addLayout(texts, 1);
        auto* size = new StorageText(node.sizeText(), QuorvelFont::system(12, QFont::DemiBold, QuorvelFont::Design::monospaced),
                                     StorageHue::primary);
        size->setObjectName(QStringLiteral("entrySize"));
        row->addWidget(size, 0, Qt::AlignVCenter);
        auto* button = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.08, StorageHue::veil, 0.2, 6});
        button->setObjectName(node.isDirectory ? QStringLiteral("openButton") : QStringLiteral("revealButton"));
        auto* label = new QHBoxLayout(button);
        label->setContentsMargins(10, 3, 10, 3);
        const QString text = node.isDirectory ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Open")) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Reveal"));
        label->addWidget(new StorageText(text, CardStyle::caption(QFont::Medium), StorageHue::primary), 0, Qt::AlignCenter);
        // Open and Reveal as wide as each other, so the sizes line up.
        button->setMinimumWidth(64);
        // The caption is a child widget, so the button gets a spoken name of its own: a folder
        // Music reads "Open Music".
        button->setAccessibleName(text + QLatin1Char(' ') + node.name);
        // Holds its own copy of the node, since the list that the loop's reference points into
        // ends with this call.
        connect(button, &QAbstractButton::clicked, this, [this, node] { emit opened(node); });
        row->addWidget(button, 0, Qt::AlignVCenter);
        m_rows->addWidget(plate);
    }
    m_rows->addStretch(1);
}

} // namespace quorvel
