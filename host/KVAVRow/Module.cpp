#include "host/KVAVRow/Module.h"

#include "DLL/Row/FilterRow.h"
#include "DLL/Row/SourceRow.h"

#include <dlfcn.h>

#include <stdexcept>

namespace
{

/// Where factories wait until the TKVModule that is loading their library takes them. Never destroyed: the code of one
/// that nobody took may be gone by the time that the process exits.
std::vector<std::unique_ptr<IStreamFactory>>& GetRegistry()
{
    static auto* const TheRegistry = new std::vector<std::unique_ptr<IStreamFactory>>;
    return *TheRegistry;
}

} // namespace

void TKVFilterRow::RegisterFactory(IObjectFactory<TKVFilterRow>* pFactory)
{
    GetRegistry().emplace_back(pFactory);
}

void TKVMixerRow::RegisterFactory(IObjectFactory<TKVMixerRow>* pFactory)
{
    GetRegistry().emplace_back(pFactory);
}

void TKVSimpleSourceRow::RegisterFactory(IObjectFactory<TKVSimpleSourceRow>* pFactory)
{
    GetRegistry().emplace_back(pFactory);
}

// An absolute path, so that a bare file name is not looked for along the library path.
TKVModule::TKVModule(const std::filesystem::path& pPath)
    : aLibrary(dlopen(std::filesystem::absolute(pPath).c_str(), RTLD_NOW | RTLD_LOCAL), dlclose),
      aFactories(std::exchange(GetRegistry(), {}))
{
    if (!aLibrary)
        throw std::runtime_error(std::string("cannot load the module: ") + dlerror());
    aGetVersion = reinterpret_cast<TGetText>(dlsym(aLibrary.get(), "_Z17GetLibraryVERSIONv"));
    aGetDate = reinterpret_cast<TGetText>(dlsym(aLibrary.get(), "_Z14GetLibraryDATEv"));
    if (!aGetVersion || !aGetDate)
        throw std::runtime_error(pPath.string() + " is not an effect module");
    if (aFactories.empty())
        throw std::runtime_error(pPath.string() + " has no effects, or is loaded already");
}

IStreamFactory& TKVModule::GetFactory(const wxString& pTypeName) const
{
    for (const auto& factory : aFactories)
        if (factory->GetTypeName() == pTypeName)
            return *factory;
    throw std::runtime_error("the module has no effect \"" + pTypeName.utf8_string() + "\"");
}
