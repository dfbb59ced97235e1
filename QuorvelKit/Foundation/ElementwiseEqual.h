#pragma once

#include <QList>

namespace quorvel {

// Compares two lists element by element with the element type's own equality.
// QList's operator== takes shortcuts that break IEEE rules for floating values:
// it reports two lists sharing one buffer as equal without looking (a NaN then
// equals itself), and compares doubles bytewise (so -0.0 differs from 0.0).
// Records holding lists of, or lists of records with, floating fields use this.
template <typename T>
bool elementwiseEqual(const QList<T>& a, const QList<T>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!(a.at(i) == b.at(i)))
            return false;
    return true;
}

} // namespace quorvel
