/*
 * Turns the outcome of a purge and two readings of available memory into the texts shown to the
 * user. describe() tests its cases in a fixed order: a purge that did not succeed, then a missing
 * reading, then a rise, and last a figure that stayed or fell. Each case returns at once, so the
 * later ones can rely on both readings being present.
 */
#include "QuorvelKit/Care/RAMPurgeReport.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

namespace quorvel {

namespace {

// Appended to the two messages that quote measured figures, so the reader does not take a changed
// number for a faster machine.
QString aboutLinuxMemory()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Linux manages memory well on its own — this mostly moves cached files "
                                                "out of memory and changes the number system monitors show, not "
                                                "real-world performance."));
}

} // namespace

RAMPurgeReport RAMPurgeReport::describe(std::optional<RAMPurgeController::Result> result, std::optional<quint64> before,
                                        std::optional<quint64> after)
{
    RAMPurgeReport report;
    // An empty optional also compares unequal to succeeded, so a purge that could not run lands
    // here, whatever the readings say.
    if (result != RAMPurgeController::Result::succeeded) {
        report.kind = Kind::failed;
        report.title = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could Not Free Memory"));
        report.message = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The system declined the memory request. Try again in a moment."));
        report.toast = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not free memory"));
        return report;
    }
    // One reading alone cannot show a change, so a single missing figure is enough to end here.
    if (!before || !after) {
        report.kind = Kind::notMeasured;
        report.title = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Memory Purge Finished"));
        report.message = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The memory available could not be read before and after "
                                                              "the purge, so what it released is not known."));
        report.toast = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Memory purge finished; what it released could not be measured"));
        return report;
    }
    const QString was = Format::bytes(*before);
    const QString now = Format::bytes(*after);
    // Strictly greater: equal readings fall through to the last case. The test also protects the
    // unsigned subtraction below, which would wrap to a huge number if the figure had fallen. From
    // 3000000000 to 3500000000 bytes the gain is 500000000.
    if (*after > *before) {
        const QString gained = Format::bytes(*after - *before);
        report.kind = Kind::released;
        report.title = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Inactive Memory Released"));
        // The arguments follow the order of the %@ marks in the English text, so changing the
        // sentence means changing the list with it.
        report.message = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Memory available: %@ before, %@ after (%@ more)."),
                                 {was, now, gained})
            + QStringLiteral("\n\n") + aboutLinuxMemory();
        report.toast = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Released %@: %@ of memory available now"), {gained, now});
        return report;
    }
    // Reached when the figure stayed or fell. Both readings are quoted but no difference is
    // computed.
    report.kind = Kind::nothingReleased;
    report.title = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No Memory Was Released"));
    report.message = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Memory available: %@ before, %@ after. The purge did not give "
                                                          "the system more room."),
                             {was, now})
        + QStringLiteral("\n\n") + aboutLinuxMemory();
    report.toast = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No memory was released: %@ available"), {now});
    return report;
}

} // namespace quorvel
