/*
 * Lists monitors and reads or writes their VCP features through libddcutil, which is opened at run
 * time. library() resolves the entry points once, and monitors() fills the table of display
 * references that read() and write() look their key up in, so a key works only after monitors()
 * has listed it. The display list and the references belong together and are replaced together.
 * There is no locking, so calls must not overlap.
 */
#include "QuorvelKit/Platform/Linux/Sysfs/LibddcutilBus.h"

#include <QDir>
#include <QFileInfo>

#include <ddcutil_c_api.h>
#include <ddcutil_status_codes.h>

#include <dlfcn.h>

#include <algorithm>

namespace quorvel {

// The entry points used, resolved once from the shared library.
struct LibddcutilBus::Library {
    void* handle = nullptr;
    // Calls go through these pointers unchecked by the linker, so each signature must match the
    // library's own declaration.
    DDCA_Status (*getDisplayInfoList2)(bool, DDCA_Display_Info_List**) = nullptr;
    void (*freeDisplayInfoList)(DDCA_Display_Info_List*) = nullptr;
    DDCA_Status (*openDisplay2)(DDCA_Display_Ref, bool, DDCA_Display_Handle*) = nullptr;
    DDCA_Status (*closeDisplay)(DDCA_Display_Handle) = nullptr;
    DDCA_Status (*getNonTableVcpValue)(DDCA_Display_Handle, DDCA_Vcp_Feature_Code, DDCA_Non_Table_Vcp_Value*) = nullptr;
    DDCA_Status (*setNonTableVcpValue)(DDCA_Display_Handle, DDCA_Vcp_Feature_Code, uint8_t, uint8_t) = nullptr;
};

namespace {

// Takes the pointer type from the field it fills and returns false when the symbol is missing.
template <typename F>
bool resolveDdcSymbol(void* handle, const char* name, F& out)
{
    out = reinterpret_cast<F>(dlsym(handle, name));
    return out != nullptr;
}

// The length is bounded by the field's size, so a field filled to its last byte without a
// terminator is not read past its end.
QString fieldText(const char* field, size_t size)
{
    return QString::fromLatin1(field, static_cast<qsizetype>(qstrnlen(field, size))).trimmed();
}

} // namespace

LibddcutilBus::LibddcutilBus(QString devRoot) : m_devRoot(std::move(devRoot)) {}

LibddcutilBus::~LibddcutilBus()
{
    // The list must be released before the table of entry points, which holds the function that
    // frees it.
    if (m_library && m_list)
        m_library->freeDisplayInfoList(static_cast<DDCA_Display_Info_List*>(m_list));
    // The library stays loaded: it keeps threads and state of its own.
    delete m_library;
}

LibddcutilBus::Library* LibddcutilBus::library()
{
    if (m_loadTried)
        return m_library;
    // Set before the attempt, so a failure is remembered too and later calls return null without
    // trying again.
    m_loadTried = true;
    void* handle = dlopen("libddcutil.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    auto* lib = new Library;
    lib->handle = handle;
    // One missing entry point counts as no library at all, so a non-null result has all six
    // pointers set.
    if (!resolveDdcSymbol(handle, "ddca_get_display_info_list2", lib->getDisplayInfoList2)
        || !resolveDdcSymbol(handle, "ddca_free_display_info_list", lib->freeDisplayInfoList)
        || !resolveDdcSymbol(handle, "ddca_open_display2", lib->openDisplay2)
        || !resolveDdcSymbol(handle, "ddca_close_display", lib->closeDisplay)
        || !resolveDdcSymbol(handle, "ddca_get_non_table_vcp_value", lib->getNonTableVcpValue)
        || !resolveDdcSymbol(handle, "ddca_set_non_table_vcp_value", lib->setNonTableVcpValue)) {
        delete lib;
        return nullptr;
    }
    m_library = lib;
    return m_library;
}

std::optional<QString> LibddcutilBus::unavailableReason()
{
    // Device nodes are listed only with the System filter; Files alone would leave them out.
    const QStringList buses = QDir(m_devRoot).entryList({QStringLiteral("i2c-*")}, QDir::System | QDir::Files);
    if (buses.isEmpty())
        return QStringLiteral("No I2C buses: load the i2c-dev module to reach monitors over DDC/CI.");
    // One bus open for both reading and writing is enough.
    const bool anyAccessible = std::any_of(buses.cbegin(), buses.cend(), [&](const QString& bus) {
        const QFileInfo info(QDir(m_devRoot).filePath(bus));
        return info.isReadable() && info.isWritable();
    });
    if (!anyAccessible)
        return QStringLiteral("No access to the I2C buses: add your user to the i2c group.");
    // Asked last because it loads the library, which is pointless without a reachable bus.
    if (!library())
        return QStringLiteral("libddcutil is not installed.");
    return std::nullopt;
}

QList<DdcMonitor> LibddcutilBus::monitors()
{
    QList<DdcMonitor> out;
    // Without a bus it could open, the library is not even loaded.
    if (unavailableReason())
        return out;
    Library* lib = library();
    if (!lib)
        return out;
    // The old list is freed through the library and forgotten before a new one is asked for, so a
    // failed request leaves no stale pointer for the destructor to free again.
    if (m_list) {
        lib->freeDisplayInfoList(static_cast<DDCA_Display_Info_List*>(m_list));
        m_list = nullptr;
    }
    // Keys from an earlier listing stop working here, since their references came with the list
    // just freed.
    m_refs.clear();
    DDCA_Display_Info_List* list = nullptr;
    if (lib->getDisplayInfoList2(false, &list) != 0 || !list)
        return out;
    m_list = list;
    for (int i = 0; i < list->ct; ++i) {
        const DDCA_Display_Info& info = list->info[i];
        const QByteArray edid(reinterpret_cast<const char*>(info.edid_bytes), sizeof info.edid_bytes);
        std::optional<EdidIdentity> identity = EdidIdentity::fromEdid(edid);
        if (!identity) {
            // The library's own reading of the EDID when its bytes do not parse.
            identity = EdidIdentity{fieldText(info.mfg_id, sizeof info.mfg_id), info.product_code, 0,
                                    fieldText(info.model_name, sizeof info.model_name),
                                    fieldText(info.sn, sizeof info.sn)};
        }
        // The key is the library's display number as text, valid for this listing; a later one may
        // number the monitors differently.
        const QString key = QString::number(info.dispno);
        m_refs.insert(key, info.dref);
        out.append({key, *identity});
    }
    return out;
}

std::optional<quint16> LibddcutilBus::read(const QString& key, quint8 vcpCode)
{
    Library* lib = library();
    // An unknown key yields null, which ends the call before the library sees it.
    void* ref = m_refs.value(key);
    if (!lib || !ref)
        return std::nullopt;
    DDCA_Display_Handle handle = nullptr;
    if (lib->openDisplay2(ref, true, &handle) != 0)
        return std::nullopt;
    DDCA_Non_Table_Vcp_Value value{};
    const DDCA_Status status = lib->getNonTableVcpValue(handle, vcpCode, &value);
    // Closed before the status is checked, so a failed read does not leave the display open.
    lib->closeDisplay(handle);
    if (status != 0)
        return std::nullopt;
    // Joins the high and low bytes of the current value: 0x01 and 0x2C give 300.
    return static_cast<quint16>(value.sh << 8 | value.sl);
}

bool LibddcutilBus::write(const QString& key, quint8 vcpCode, quint16 value)
{
    Library* lib = library();
    void* ref = m_refs.value(key);
    if (!lib || !ref)
        return false;
    DDCA_Display_Handle handle = nullptr;
    if (lib->openDisplay2(ref, true, &handle) != 0)
        return false;
    // The value is split into high and low bytes, the reverse of read(): 300 goes out as 0x01 and
    // 0x2C.
    const DDCA_Status status =
        lib->setNonTableVcpValue(handle, vcpCode, static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value & 0xFF));
    lib->closeDisplay(handle);
    // True means the library reported success for the set call; the value is not read back here.
    return status == 0;
}

} // namespace quorvel
