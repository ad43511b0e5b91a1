// An effect module, loaded at run time, with the factories that it registered.
#pragma once

#include "DLL/Row/StreamFactory.h"

#include <filesystem>

/// Every row of the module's effects has to be gone before this is.
class TKVModule
{
public:
    /// Throws std::runtime_error if the file cannot be loaded, or is not an effect module.
    explicit TKVModule(const std::filesystem::path& pPath);

    const wxString& GetVersion() const { return aGetVersion(); }
    const wxString& GetDate() const { return aGetDate(); }

    /// In the order of their registration.
    const std::vector<std::unique_ptr<IStreamFactory>>& GetFactories() const { return aFactories; }

    /// Throws std::runtime_error if there is no such type.
    IStreamFactory& GetFactory(const wxString& pTypeName) const;

private:
    using TGetText = const wxString& (*)();

    std::unique_ptr<void, int (*)(void*)> aLibrary;
    std::vector<std::unique_ptr<IStreamFactory>> aFactories; ///< After aLibrary, so that they go before their code.
    TGetText aGetVersion = nullptr;
    TGetText aGetDate = nullptr;
};
