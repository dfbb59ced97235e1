#pragma once

#include <QCollator>
#include <QString>

namespace quorvel::cleaner {

// The order a file manager gives names: letters by the collator (ignoring
// case when it does), and runs of digits by their value ("Alpha 9" before
// "Alpha 10"). Negative, zero or positive, as QCollator::compare().
int naturalCompare(const QCollator& collator, const QString& a, const QString& b);

} // namespace quorvel::cleaner
