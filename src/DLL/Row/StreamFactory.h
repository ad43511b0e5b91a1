// The factory through which the host makes the rows of one effect type, and the type's settings panel.
#pragma once

#include <wx/scrolwin.h>

#include <memory>
#include <vector>

class TKVStreamRow;

/// A row's control information: the kind of control that edits a parameter or a setup.
enum TControlKind : int
{
    controlUNKNOWN, ///< Until the first row of the type has been made.
    controlSLIDER,
    controlCHECK_BOX,
    controlCHOICE,
    controlCOLOR,
    controlFONT,
    controlTEXT,
};

/// The settings panel of an effect type: a control for each setup.
class IKVStreamDisplayInfo
{
public:
    virtual ~IKVStreamDisplayInfo() = default;

    /// Shows the setups of a row of this type, and hands the user's changes to it from now on.
    virtual void Edit(TKVStreamRow& pRow) = 0;
};

class IStreamFactory
{
public:
    explicit IStreamFactory(int pFactoryCode) : aFactoryCode(pFactoryCode) {}

    /// Pure, but with a body that builds the panel. The factory keeps it until destroyDisplayInfo, or its own end.
    virtual IKVStreamDisplayInfo* BuildDialogPanel(wxScrolledWindow* pWindow) = 0;
    virtual const wxIcon* GetTypeIcon() const = 0;
    virtual wxString GetTypeName() const = 0;

    /// A newly constructed row, for the caller to own and to build. NewRow does both.
    virtual TKVStreamRow* CreateRow() const = 0;
    virtual bool IsTypeEnabled() const = 0;
    virtual ~IStreamFactory() = default;

    int GetFactoryCode() const { return aFactoryCode; }

    /// A row that is ready for the timeline.
    std::unique_ptr<TKVStreamRow> NewRow() const;

protected:
    /// NewRow fills the arrays: only a row can give the table, and no row is made while a module is still loading.
    void fillControlInfo(int* pParamInfo, int* pSetupInfo) noexcept;
    void destroyDisplayInfo(IKVStreamDisplayInfo* pInfo);

private:
    int aFactoryCode;
    int* aParamControlInfo = nullptr;
    int* aSetupControlInfo = nullptr;
    std::vector<std::unique_ptr<IKVStreamDisplayInfo>> aPanels;
};

/// A factory of rows derived from TBase, which is the class that registers it.
template <class TBase>
class IObjectFactory : public IStreamFactory
{
public:
    using IStreamFactory::IStreamFactory;
};
