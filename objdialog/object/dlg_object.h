#pragma once

#include "objdialog/controls/combof.h"
#include "objdialog/controls/editf.h"
#include "objdialog/grid/grid.h"
#include "objdialog/object/disable_flags.h"
#include "objdialog/object/placement_mode.h"
#include "objdialog/object/tree.h"
#include "objmodel/settings/ini_section.h"
#include "platform/framework/ui/dialog.h"

#include <array>
#include <memory>
#include <vector>

class cObject;
class cScratchDocument;
struct cStringTree;

namespace db {
struct cDatabase;
struct cFolder;
struct cRecord;
struct cTable;
} // namespace db

namespace px {
class cCreate;
}

/// The object dialog: the user picks an object from the bases, sets its sizes and parameters, and sees it drawn.
///
/// A caller builds it on an object of its own, takes one way in (DoModal, or one of the Run... operations) and then
/// reads that object. After OK the object's drawing waits in the host's group buffer. After Cancel the object is
/// whatever the last selection made of it.
class cDlgObject : public CDialog, public cIniSection {
public:
    // The ways in, the start and the end (dlg_object.cpp)

    cDlgObject(cObject* object, bool editMode, const CWnd* parent);
    ~cDlgObject() override;

    /// Modal, with the caller's settings. A file name without a drive lies in the application folder; an empty one
    /// keeps the dialog's own settings. `preselectedKey` is a tree path to select in place of the remembered one.
    int Run(const CString& iniFile, const CString& section, const CString& title, int disableFlags,
            const CString& preselectedKey);
    /// Fills the object as if the user had pressed OK at once. False when the window cannot be created.
    bool RunHidden(const CString& iniFile, const CString& section, const CString& title, int disableFlags,
                   const CString& preselectedKey);
    /// Modal, on the bases and the selection of the request, which on OK becomes the reply. No settings are touched.
    int RunForExport(px::cCreate* request);
    bool RunForExportHidden(px::cCreate* request);

    bool IsEditMode() const { return m_editCopy != nullptr; }
    bool IsGridShown() const { return m_gridShown; }
    PlacementMode GetPlacementMode() const { return m_placementMode; }

    /// Writes the controls into the object, and then into the request or the settings.
    void Apply(bool closePreview);

    // What the dialog starts from and what it leaves behind (dlg_object_settings.cpp)

    bool Load() override;
    bool Save() override;

    // The same for a request of another library (dlg_object_export.cpp)

    bool LoadFromRequest();
    bool FillExportStruct();

    bool PreTranslateMessage(MSG& message) override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool OnPaint() override;
    void OnLButtonDown(UINT flags, POINT point) override;
    void OnShowWindow(bool show) override;
    void OnHelpInfo() override;
    void OnDestroy() override;

private:
    /// The marker of a hot point, in the pixels of the preview.
    struct Mark {
        POINT position;
        int hotPoint;
    };

    static constexpr int kIconCount = 17;

    // dlg_object.cpp
    void MapMessages();
    void UseSettings(CString iniFile, const CString& section, const CString& title, int disableFlags,
                     const CString& preselectedKey);
    bool CreateHiddenAndApply(HWND parent);
    bool IsDisabled(DisableFlag flag) const { return (m_disableFlags & flag) != 0; }
    bool SelectEditedObject();
    void SettleFirstSelection();
    void OnOkButton();
    void OnHelp();

    // dlg_object_settings.cpp
    void RestoreChoices();
    void RememberChoices();
    bool WasGridShown() const;

    // dlg_object_export.cpp
    void UseRequest(px::cCreate* request);

    // The window's look (dlg_object_layout.cpp)
    void SetUpButtons();
    void SetButtonIcon(int controlId, int slot, int iconId);
    void ApplyDisableFlags();
    void SetLabelBold(int controlId, bool bold);
    void CreateGrid();
    void ShowGrid(bool show);
    void MoveControl(int controlId, int dy);
    void OnAdditional();

    // The bases in the tree (dlg_object_bases.cpp)
    HTREEITEM AddBaseById(const CString& baseId);
    HTREEITEM AddBase(const CString& libraryPath, HTREEITEM after);
    const db::cDatabase* LoadBase(const CString& libraryPath);
    HTREEITEM InsertTree(const db::cDatabase* base, HTREEITEM parent, HTREEITEM after, const cStringTree& node);
    HTREEITEM InsertFolder(const db::cFolder& folder, HTREEITEM parent);
    /// The base of a root item; null for any other item.
    const db::cDatabase* GetRootBase(HTREEITEM item) const;
    HTREEITEM FindRoot(const db::cDatabase* base) const;
    std::vector<CString> GetBaseIds() const;
    void DeleteRoot(HTREEITEM root);
    void UnloadBase(const db::cDatabase* base);
    void MoveBase(HTREEITEM root, HTREEITEM after);
    bool AskForMissingBase(const CString& baseId);
    void KeepKeyboardAlive();
    void OnAddBase();
    void OnRemoveBase();
    void OnMoveBaseUp();
    void OnMoveBaseDown();

    // The selection (dlg_object_selection.cpp)
    const db::cRecord* GetItemRecord(HTREEITEM item) const;
    HTREEITEM FindEditedItem(HTREEITEM start);
    HTREEITEM FindItemByRecord(const db::cRecord* row, HTREEITEM start) const;
    void UpdateFromSelection(bool reloadValues);
    void ClearSelection(bool clearGrid, bool clearFields);
    void TakeRow(const db::cRecord& row, bool isEdited);
    void UpdateButtons();
    void OnTreeSelChanged(const NMTREEVIEWW& notice);
    void OnTreeItemExpanded(const NMTREEVIEWW& notice);
    void OnTreeDblClk(const NMHDR&);
    void OnFind();

    // Sizes, position, elevation and parameters (dlg_object_values.cpp)
    cCombof& GetSizeCombo(int column);
    void ShowValues(const db::cTable& table, bool reloadValues);
    void ShowSizes(const db::cTable& table);
    void ShowPositionAndLevel(const cObject& source);
    void ShowLevel(double level);
    void ShowSpecification(const db::cDatabase& base);
    void ClearFields();
    void EnableSizes(const db::cTable* table);
    void KeepEnteredValues();
    void RestoreEnteredValues();
    void EnableOk(bool enable);
    void ApplyProportionalSize(int comboId);
    bool UpdateObjectFromControls(bool redraw);
    void OnLengthChanged();
    void OnWidthChanged();
    void OnHeightChanged();
    void OnLengthKillFocus();
    void OnWidthKillFocus();
    void OnHeightKillFocus();
    void OnRelativeLevelKillFocus();
    void OnGridItemChanged(int index);

    // Projections and views (dlg_object_projections.cpp)
    static int GetViewType(int controlId);
    static CString GetProjectionName(int controlId);
    void UpdateProjectionControls(bool enable, const db::cFolder* folder);
    void UpdateViewButton(int controlId, bool enable, const db::cFolder* folder);
    void UpdateProjectionButton(int controlId, bool enable, const db::cFolder* folder);
    void FillProjectionCombo(bool enable, const db::cFolder* folder);
    void ChooseProjection(int type, CString name);
    void ChooseViewButton(int controlId);
    void ChooseProjectionButton(int controlId);
    void OnViewScaled();
    void OnViewSimplified();
    void OnViewGost();
    void OnProjectionFront();
    void OnProjectionLeft();
    void OnProjectionTop();
    void OnProjectionRight();
    void OnProjectionBack();
    void OnProjectionSelected();

    // Placement modes (dlg_object_placement.cpp)
    void FillPlacementModeCombo();
    void SelectPlacementMode(PlacementMode mode);
    void OnPlacementModeChanged();

    // The preview (dlg_object_preview.cpp)
    void OpenPreview();
    void ClosePreview();
    bool CanDraw() const;
    void InsertPreview(bool measure);
    void InvalidatePreview();
    void LayoutHotPoints();
    bool HasMarker(int hotPoint) const;
    /// The hot point that becomes the base point when this one is picked.
    int GetPickedHotPoint(int hotPoint) const;
    void SelectBaseHotPoint(int index);
    void DrawMarks(HDC dc) const;

    // The description and the image of an object (dlg_object_documents.cpp)
    void EnableDocumentButtons();
    void OpenDocument(int column, const wchar_t* subfolder, int failureMessage);
    void OnDescription();
    void OnImage();

    cObject* m_object;
    /// In edit mode, the object as it came in.
    std::unique_ptr<cObject> m_editCopy;
    /// Keeps the typed position and elevation while the selection moves within a table.
    std::unique_ptr<cObject> m_backup;
    px::cCreate* m_request = nullptr;

    int m_disableFlags = 0;
    CString m_title;
    CString m_preselectedKey;
    /// The window is never shown.
    bool m_hidden = false;
    /// Besides, nothing is drawn and no progress is shown.
    bool m_quiet = false;
    bool m_wasShown = false;

    cTree m_tree;
    /// The row of the edited object, while its base is in the tree.
    HTREEITEM m_editedItem = nullptr;
    cGrid m_grid;
    bool m_gridShown = false;
    CComboBox m_projectionCombo;
    CComboBox m_modeCombo;
    PlacementMode m_placementMode = PlacementMode::Point;
    cCombof m_lengthCombo{3, false, false};
    cCombof m_widthCombo{3, false, false};
    cCombof m_heightCombo{3, false, false};
    bool m_proportionalBusy = false;
    cEditf m_relativeEdit{3, true, true};
    cEditf m_absoluteEdit{3, true, true};
    CToolTipCtrl m_tooltips;
    std::array<CIcon, kIconCount> m_icons;
    CFont m_boldFont;

    /// Null when the host did not open it, and once it is closed. Nothing is drawn then.
    std::unique_ptr<cScratchDocument> m_previewDocument;
    std::vector<Mark> m_marks;
    CPen m_markPen;
    CBrush m_markBrush;
    CPen m_basePen;
    CBrush m_baseBrush;
    CBitmap m_noBaseBitmap;
    CBitmap m_noDrawingBitmap;
};
