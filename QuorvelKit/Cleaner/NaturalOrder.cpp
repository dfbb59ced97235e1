/*
 * Compares two names run by run, where a run is a stretch of only digits or only other characters.
 * The first pair of runs that differs decides.
 */
#include "QuorvelKit/Cleaner/NaturalOrder.h"

namespace quorvel::cleaner {

int naturalCompare(const QCollator& collator, const QString& a, const QString& b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        const bool digitA = a[i].isDigit();
        const bool digitB = b[j].isDigit();
        qsizetype endA = i;
        while (endA < a.size() && a[endA].isDigit() == digitA)
            ++endA;
        qsizetype endB = j;
        while (endB < b.size() && b[endB].isDigit() == digitB)
            ++endB;
        const QStringView partA = QStringView(a).sliced(i, endA - i);
        const QStringView partB = QStringView(b).sliced(j, endB - j);
        int order = 0;
        if (digitA && digitB) {
            // Leading zeros go, but one digit stays, so "000" equals "0". Then the longer number
            // is the larger: "007" against "12" becomes "7" against "12", and 1 digit against 2
            // gives -1. No conversion to an integer means no overflow.
            QStringView trimmedA = partA;
            QStringView trimmedB = partB;
            while (trimmedA.size() > 1 && trimmedA.front() == QLatin1Char('0'))
                trimmedA = trimmedA.sliced(1);
            while (trimmedB.size() > 1 && trimmedB.front() == QLatin1Char('0'))
                trimmedB = trimmedB.sliced(1);
            order = trimmedA.size() != trimmedB.size() ? (trimmedA.size() < trimmedB.size() ? -1 : 1)
                                                       : trimmedA.compare(trimmedB);
        } else {
            order = collator.compare(partA, partB);
        }
        if (order != 0)
            return order;
        i = endA;
        j = endB;
    }
    // At least one name is used up here, so "a" comes before "a1".
    return (a.size() - i) == (b.size() - j) ? 0 : ((a.size() - i) < (b.size() - j) ? -1 : 1);
}

} // namespace quorvel::cleaner
