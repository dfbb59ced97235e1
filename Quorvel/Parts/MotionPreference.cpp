/*
 * Keeps one flag and signals its changes, storing the new value first so slots that read it back
 * see it.
 */
#include "Quorvel/Parts/MotionPreference.h"

namespace quorvel {

MotionPreference::MotionPreference(bool reduceMotion, QObject* parent)
    : QObject(parent), m_reduceMotion(reduceMotion)
{
}

void MotionPreference::setReduceMotion(bool reduce)
{
    if (reduce == m_reduceMotion)
        return;
    m_reduceMotion = reduce;
    emit reduceMotionChanged(reduce);
}

} // namespace quorvel
