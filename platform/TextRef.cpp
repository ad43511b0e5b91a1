#include "platform/TextRef.h"

#include <limits>
#include <memory>
#include <mutex>
#include <vector>

namespace
{

struct TSlot
{
    std::unique_ptr<wxString> Text;
    std::uint32_t NextFree = 0; ///< The free slots chain through here, so that freeing never allocates.
};

struct TTable
{
    std::mutex Mutex;
    std::vector<TSlot> Slots{1}; ///< Slot 0 stays empty, for the null reference.
    std::uint32_t FirstFree = 0;
};

TTable& GetTable()
{
    // Never destroyed: static values give their texts back while the process exits.
    static auto* const TheTable = new TTable;
    return *TheTable;
}

} // namespace

TTextRef TTextRef::New(const wxString& pText)
{
    auto text = std::make_unique<wxString>(pText);
    TTable& table = GetTable();
    const std::lock_guard lock(table.Mutex);
    if (table.FirstFree == 0)
    {
        if (table.Slots.size() > std::numeric_limits<std::uint32_t>::max())
            throw std::bad_alloc();
        table.Slots.emplace_back();
        table.FirstFree = static_cast<std::uint32_t>(table.Slots.size() - 1);
    }
    const TTextRef result{table.FirstFree};
    TSlot& slot = table.Slots[result.Id];
    slot.Text = std::move(text);
    table.FirstFree = slot.NextFree;
    return result;
}

void TTextRef::Delete() const noexcept
{
    TTable& table = GetTable();
    const std::lock_guard lock(table.Mutex);
    table.Slots[Id] = {nullptr, table.FirstFree};
    table.FirstFree = Id;
}

wxString& TTextRef::operator*() const
{
    TTable& table = GetTable();
    const std::lock_guard lock(table.Mutex);
    return *table.Slots[Id].Text;
}
