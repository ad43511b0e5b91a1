// The factory through which the host makes the rows of an effect.
#pragma once

#include "DLL/Row/StreamFactory.h"
#include "DLL/Row/StreamRow.h"

/// Makes rows of the class TRow, which the host's class TBase registers. If TRow names a TStream, each gets one.
template <class TRow, class TBase>
class TObjectFactory final : public IObjectFactory<TBase>
{
public:
    /// Constructing a factory hands it over to the host.
    explicit TObjectFactory(int pFactoryCode) : IObjectFactory<TBase>(pFactoryCode)
    {
        TBase::RegisterFactory(this);
        this->fillControlInfo(TRow::theParamControlInfo, TRow::theSetupControlInfo);
    }

    ~TObjectFactory() override
    {
        this->destroyDisplayInfo(std::exchange(TRow::theDisplayInfo, nullptr));
        TRow::theTypeName.clear();
    }

    IKVStreamDisplayInfo* BuildDialogPanel(wxScrolledWindow* pWindow) override
    {
        return TRow::theDisplayInfo = IStreamFactory::BuildDialogPanel(pWindow);
    }

    const wxIcon* GetTypeIcon() const override { return TRow::GetTypeIcon(); }
    wxString GetTypeName() const override { return TRow::theTypeName; }
    bool IsTypeEnabled() const override { return TRow::theTypeEnabled; }

    TKVStreamRow* CreateRow() const override
    {
        auto row = std::make_unique<TRow>();
        if constexpr (requires { typename TRow::TStream; })
            row->SetStream(new typename TRow::TStream);
        return row.release();
    }
};

/// A static object of this type registers an effect while the module loads.
template <class TRow, class TBase>
struct TRegistration
{
    explicit TRegistration(int pFactoryCode) { new TObjectFactory<TRow, TBase>(pFactoryCode); }
};
