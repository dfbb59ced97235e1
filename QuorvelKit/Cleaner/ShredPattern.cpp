/*
 * Answers, for a chosen overwrite pattern, how many passes it has and what a pass at a given index
 * writes. The count and the kinds come from separate switches, so a change to one pattern has to
 * be made in both. The longest pattern is a list built on first use and shared by later calls, and
 * the other two are decided from the index alone.
 */
#include "QuorvelKit/Cleaner/ShredPattern.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

namespace quorvel::shredding {

qint64 passCount(ShredPattern pattern)
{
    switch (pattern) {
    case ShredPattern::quickSinglePass:
        return 1;
    case ShredPattern::dod5220:
        return 3;
    case ShredPattern::gutmann:
        return 35;
    }
    // Reached only by a value outside the enumerators, which counts as a single pass.
    return 1;
}

const QList<ShredPassKind>& gutmannSequence()
{
    static const QList<ShredPassKind> sequence = [] {
        static constexpr unsigned char fixedPatterns[27][3] = {
            {0x55, 0x55, 0x55}, {0xAA, 0xAA, 0xAA}, {0x92, 0x49, 0x24}, {0x49, 0x24, 0x92}, {0x24, 0x92, 0x49},
            {0x00, 0x00, 0x00}, {0x11, 0x11, 0x11}, {0x22, 0x22, 0x22}, {0x33, 0x33, 0x33}, {0x44, 0x44, 0x44},
            {0x55, 0x55, 0x55}, {0x66, 0x66, 0x66}, {0x77, 0x77, 0x77}, {0x88, 0x88, 0x88}, {0x99, 0x99, 0x99},
            {0xAA, 0xAA, 0xAA}, {0xBB, 0xBB, 0xBB}, {0xCC, 0xCC, 0xCC}, {0xDD, 0xDD, 0xDD}, {0xEE, 0xEE, 0xEE},
            {0xFF, 0xFF, 0xFF}, {0x92, 0x49, 0x24}, {0x49, 0x24, 0x92}, {0x24, 0x92, 0x49}, {0x6D, 0xB6, 0xDB},
            {0xB6, 0xDB, 0x6D}, {0xDB, 0x6D, 0xB6}};
        QList<ShredPassKind> passes;
        for (int i = 0; i < 4; ++i)
            passes.append(ShredPassKind::random());
        // Four random passes precede these, so row 0 is pass 4 and row 26 is pass 30; 4 + 27 + 4
        // gives the 35 that passCount reports. The explicit length 3 matters because a row may
        // hold zero bytes and has no terminator.
        for (const auto& bytes : fixedPatterns)
            passes.append(ShredPassKind::fixed(QByteArray(reinterpret_cast<const char*>(bytes), 3)));
        for (int i = 0; i < 4; ++i)
            passes.append(ShredPassKind::random());
        return passes;
    }();
    return sequence;
}

ShredPassKind passKind(ShredPattern pattern, qint64 index)
{
    switch (pattern) {
    case ShredPattern::quickSinglePass:
        return ShredPassKind::random();
    case ShredPattern::dod5220:
        if (index == 0)
            return ShredPassKind::fixed(QByteArray(1, '\x00'));
        if (index == 1)
            return ShredPassKind::fixed(QByteArray(1, '\xFF'));
        // Index 2, and any index other than 0 or 1, ends up here.
        return ShredPassKind::random();
    case ShredPattern::gutmann: {
        const QList<ShredPassKind>& sequence = gutmannSequence();
        return index >= 0 && index < sequence.size() ? sequence.at(index) : ShredPassKind::random();
    }
    }
    return ShredPassKind::random();
}

QString ssdCaveat()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "On SSDs, multiple passes provide limited additional security due to "
                                                "wear-leveling — a single random pass plus TRIM is the realistic "
                                                "security ceiling on this hardware."));
}

} // namespace quorvel::shredding
