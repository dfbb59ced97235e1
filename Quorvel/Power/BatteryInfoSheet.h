#pragma once

#include "Quorvel/Parts/FactsSheet.h"

#include "QuorvelKit/Foundation/BatteryDiagnostics.h"
#include "QuorvelKit/Foundation/BatterySample.h"

#include <optional>

namespace quorvel {

// The sheet of the battery's details: health, capacities, cycles, where the
// figures came from when the user supplied them, voltage, current,
// temperature and the adapter's rating. Without diagnostics it says there are
// none; without a battery at all (no reading of an installed one, no
// diagnostics) it says "No battery". Its fixed-point figures are written with
// a full stop, whatever the language.
class BatteryInfoSheet final : public FactsSheet {
    Q_OBJECT
public:
    static constexpr QSize minimumSheetSize{320, 320};

    BatteryInfoSheet(const std::optional<BatteryDiagnostics>& diagnostics, const std::optional<BatterySample>& sample,
                     std::function<void()> onDone, QWidget* parent = nullptr);

    static QList<Row> rowsFor(const BatteryDiagnostics& diagnostics);
};

} // namespace quorvel
