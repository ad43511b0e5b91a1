#include "tests/support/LiveTexts.h"

#include "platform/TextRef.h"

#include <algorithm>
#include <vector>

std::map<std::uint32_t, wxString> GetLiveTexts()
{
    // Far more than a test uses, so this takes every free reference. Those in between are the live ones.
    std::vector<std::uint32_t> taken(5000);
    for (std::uint32_t& id : taken)
        id = TTextRef::New(wxString()).Id;
    std::for_each(taken.rbegin(), taken.rend(), [](std::uint32_t pId) { TTextRef{pId}.Delete(); });

    std::sort(taken.begin(), taken.end());
    std::map<std::uint32_t, wxString> live;
    for (std::uint32_t id = 1; id < taken.back(); ++id)
        if (!std::binary_search(taken.begin(), taken.end(), id))
            live[id] = *TTextRef{id};
    return live;
}
