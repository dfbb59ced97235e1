/*
 * Builds the machine's SystemInfo record from facts that were read elsewhere. gather() fills the
 * gaps in those facts, derives the model name and kernel version through modelName() and
 * osVersion(), and asks the display source for the diagonal. current() gathers nothing itself: it
 * returns the shared record, which has to be registered before the call.
 */
#include "QuorvelKit/Telemetry/SystemInfoProvider.h"

#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Telemetry/DeviceModelLookup.h"
#include "QuorvelKit/Telemetry/DisplayInfoProvider.h"

#include <QRegularExpression>

namespace quorvel {

namespace {

// modelName() takes these two names from the lookup as no match and goes on to the vendor's names.
bool isKnownForm(const QString& name)
{
    return name != QLatin1String("Apple Device") && name != QLatin1String("Unknown Device");
}

} // namespace

QString SystemInfoProvider::osVersion(const std::optional<QString>& kernelRelease)
{
    const QString release = kernelRelease.value_or(QString());
    static const QRegularExpression leading(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?"));
    const auto match = leading.match(release);
    // An optional group that did not take part captures an empty string, which becomes "0".
    const auto part = [&match](int i) { return match.captured(i).isEmpty() ? QStringLiteral("0") : match.captured(i); };
    if (!match.hasMatch())
        return QStringLiteral("0.0.0");
    // The last two parts pass through a number, which drops leading zeros: "6.08.1" gives 6.8.1.
    // The first part is kept as written.
    return part(1) + QLatin1Char('.') + QString::number(part(2).toLongLong()) + QLatin1Char('.')
           + QString::number(part(3).toLongLong());
}

QString SystemInfoProvider::modelName(const QString& rawModel, const MachineFacts& facts)
{
    // Returned before the vendor step, so that the token stays exact for code that compares
    // against it and never gains a vendor prefix.
    if (rawModel == QLatin1String(unknownModel))
        return rawModel;
    const QString known = DeviceModelLookup::marketingName(rawModel);
    if (isKnownForm(known))
        return known;
    // A PC: its vendor's names. Lenovo keeps the product line in the version
    // field and a type number in the name.
    const auto& vendor = facts.vendor;
    QString product = facts.productName.value_or(rawModel);
    if (vendor && vendor->compare(QLatin1String("LENOVO"), Qt::CaseInsensitive) == 0)
        product = facts.productVersion.value_or(product);
    // The vendor is put in front only when the product does not already start with it, ignoring
    // case, so the name is not doubled.
    if (vendor && !product.startsWith(*vendor, Qt::CaseInsensitive))
        return *vendor + QLatin1Char(' ') + product;
    return product;
}

SystemInfo SystemInfoProvider::gather(const MachineFacts& facts, MainDisplaySource* display, bool onMainThread)
{
    const QString rawModel = facts.modelIdentifier.value_or(QLatin1String(unknownModel));
    const auto diagonal =
        DisplayInfoProvider::describe(display ? display->mainScreen() : std::nullopt, rawModel, onMainThread).diagonalInches;
    // Core counts and memory that could not be read are stored as 0, so a reader of the record
    // must take 0 as not known.
    return SystemInfo(modelName(rawModel, facts), rawModel, facts.processorBrand, facts.physicalCores.value_or(0),
                      facts.logicalCores.value_or(0), facts.memoryBytes.value_or(0), facts.bootTime,
                      osVersion(facts.kernelRelease), facts.serial, diagonal);
}

SystemInfo SystemInfoProvider::current()
{
    return SharedInstance<SystemInfo>::get("SystemInfoProvider::current()");
}

} // namespace quorvel
