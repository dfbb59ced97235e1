#pragma once

#include "Quorvel/Parts/FactsSheet.h"

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/SystemInfo.h"

namespace quorvel {

// The sheet of this computer's facts: the system, processor, cores, memory,
// the serial number when the firmware lets us read it, the uptime and the
// boot date. The uptime is taken when the sheet is made and does not tick.
class ComputerInfoSheet final : public FactsSheet {
    Q_OBJECT
public:
    static constexpr QSize minimumSheetSize{320, 280};

    // `osName`: the system's name as os-release gives it ("Debian GNU/Linux 12
    // (bookworm)"); `symbol`: the computer's symbol for the header.
    ComputerInfoSheet(const SystemInfo& info, const QString& osName, Date now, std::function<void()> onDone,
                 const QString& symbol = QStringLiteral("laptopcomputer"), QWidget* parent = nullptr);

    static QList<Row> rowsFor(const SystemInfo& info, const QString& osName, Date now);
    // "5h 7m" below a day, "3d 0h 12m" from a day on.
    static QString uptimeText(qint64 seconds);
};

} // namespace quorvel
