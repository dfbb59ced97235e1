#pragma once

#include <QLoggingCategory>

namespace quorvel {

// What the data-plan screens did ("quorvel.app.dataplan"): debug lines only,
// never the usage figures' sources or a carrier the user typed.
Q_DECLARE_LOGGING_CATEGORY(lcDataPlan)

} // namespace quorvel
