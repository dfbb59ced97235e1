#pragma once

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QCollator>
#include <QList>
#include <QString>

#include <algorithm>

namespace quorvel::cleaner {

// The order a file manager gives names: letters by the collator (ignoring
// case when it does), and runs of digits by their value ("Alpha 9" before
// "Alpha 10"). Negative, zero or positive, as QCollator::compare().
int naturalCompare(const QCollator& collator, const QString& a, const QString& b);

// Sorts `items` by their `name` in naturalCompare() order, with the interface
// language's collator ignoring case; items of equal names keep their order.
template <typename T>
void sortByNameNaturally(QList<T>& items)
{
    QCollator collator(kit::locale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(items.begin(), items.end(),
                     [&collator](const T& a, const T& b) { return naturalCompare(collator, a.name, b.name) < 0; });
}

} // namespace quorvel::cleaner
