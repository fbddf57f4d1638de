/*
 * Runs the object dialog from start to end, either modally or in a window that is created hidden
 * and applied at once. Each way in stores its settings or request first, because OnInitDialog
 * reads them while the window is being created. The presence of a request then decides both where
 * the bases and the selection come from and where Apply puts the result. The other state shared by
 * the steps is the caller's object, which the dialog changes in place, and the copy of it kept in
 * edit mode.
 */
#include "objdialog/object/dlg_object.h"

#include "objmodel/files/path.h"
#include "objmodel/help/help_topic.h"
#include "objmodel/placed/object.h"
#include "objmodel/placed/scratch_document.h"
#include "platform/vardel/api2d.h"
#include "resources/plotix/resource_ids.h"

cDlgObject::cDlgObject(cObject* object, bool editMode, const CWnd* parent)
    : CDialog(IDD_OBJECT, parent), cIniSection(L"{DSPath}\\plotix.ini", L"ObjectDlg"), m_object(object),
      m_backup(std::make_unique<cObject>())
{
    // The copy is taken before any selection can overwrite the caller's object. Its presence is
    // also what IsEditMode tests.
    if (editMode) {
        m_editCopy = std::make_unique<cObject>();
        m_editCopy->Assign(*object);
    }
    MapMessages();
}

cDlgObject::~cDlgObject()
{
    // A hidden run leaves its window open, so it is closed here. This has to happen in this
    // destructor: in the base's, the override of OnDestroy would no longer be reached and the
    // members it releases would be gone.
    DestroyWindow();
}

void cDlgObject::MapMessages()
{
    MapCommand(IDOK, &cDlgObject::OnOkButton);
    MapCommand(IDC_HELP_BUTTON, &cDlgObject::OnHelp);
    MapCommand(IDC_SHOW_GRID, &cDlgObject::OnAdditional);
    MapCommand(IDC_DESCRIPTION, &cDlgObject::OnDescription);
    MapCommand(IDC_IMAGE, &cDlgObject::OnImage);

    MapNotify(IDC_TREE, TVN_SELCHANGEDW, &cDlgObject::OnTreeSelChanged);
    MapNotify(IDC_TREE, TVN_ITEMEXPANDEDW, &cDlgObject::OnTreeItemExpanded);
    MapNotify(IDC_TREE, NM_DBLCLK, &cDlgObject::OnTreeDblClk);
    MapCommand(IDC_FIND, &cDlgObject::OnFind);
    MapCommand(IDC_ADD_BASE, &cDlgObject::OnAddBase);
    MapCommand(IDC_REMOVE_BASE, &cDlgObject::OnRemoveBase);
    MapCommand(IDC_MOVE_BASE_UP, &cDlgObject::OnMoveBaseUp);
    MapCommand(IDC_MOVE_BASE_DOWN, &cDlgObject::OnMoveBaseDown);

    MapCommand(IDC_PROJECTION_FRONT, &cDlgObject::OnProjectionFront);
    MapCommand(IDC_PROJECTION_LEFT, &cDlgObject::OnProjectionLeft);
    MapCommand(IDC_PROJECTION_TOP, &cDlgObject::OnProjectionTop);
    MapCommand(IDC_PROJECTION_RIGHT, &cDlgObject::OnProjectionRight);
    MapCommand(IDC_PROJECTION_BACK, &cDlgObject::OnProjectionBack);
    // A combo box sends this when the user accepts a choice, not when code sets the selection.
    MapControl(IDC_OTHER_PROJECTIONS, CBN_SELENDOK, &cDlgObject::OnProjectionSelected);
    MapCommand(IDC_VIEW_SCALED, &cDlgObject::OnViewScaled);
    MapCommand(IDC_VIEW_SIMPLIFIED, &cDlgObject::OnViewSimplified);
    MapCommand(IDC_VIEW_GOST, &cDlgObject::OnViewGost);
    MapControl(IDC_PLACEMENT_MODE, CBN_SELENDOK, &cDlgObject::OnPlacementModeChanged);

    MapControl(IDC_LENGTH, CBN_EDITCHANGE, &cDlgObject::OnLengthChanged);
    MapControl(IDC_WIDTH, CBN_EDITCHANGE, &cDlgObject::OnWidthChanged);
    MapControl(IDC_HEIGHT, CBN_EDITCHANGE, &cDlgObject::OnHeightChanged);
    MapControl(IDC_LENGTH, CBN_KILLFOCUS, &cDlgObject::OnLengthKillFocus);
    MapControl(IDC_WIDTH, CBN_KILLFOCUS, &cDlgObject::OnWidthKillFocus);
    MapControl(IDC_HEIGHT, CBN_KILLFOCUS, &cDlgObject::OnHeightKillFocus);
    MapControl(IDC_RELATIVE_LEVEL, EN_KILLFOCUS, &cDlgObject::OnRelativeLevelKillFocus);
}

void cDlgObject::DoDataExchange(CDataExchange& exchange)
{
    exchange.Control(IDC_OTHER_PROJECTIONS, m_projectionCombo);
    exchange.Control(IDC_PLACEMENT_MODE, m_modeCombo);
    exchange.Control(IDC_LENGTH, m_lengthCombo);
    exchange.Control(IDC_WIDTH, m_widthCombo);
    exchange.Control(IDC_HEIGHT, m_heightCombo);
    exchange.Control(IDC_RELATIVE_LEVEL, m_relativeEdit);
    exchange.Control(IDC_ABSOLUTE_LEVEL, m_absoluteEdit);
}

int cDlgObject::Run(const CString& iniFile, const CString& section, const CString& title, int disableFlags,
                    const CString& preselectedKey)
{
    UseSettings(iniFile, section, title, disableFlags, preselectedKey);
    return DoModal();
}

bool cDlgObject::RunHidden(const CString& iniFile, const CString& section, const CString& title, int disableFlags,
                           const CString& preselectedKey)
{
    UseSettings(iniFile, section, title, disableFlags, preselectedKey);
    return CreateHiddenAndApply(nullptr);
}

int cDlgObject::RunForExport(px::cCreate* request)
{
    UseRequest(request);
    return DoModal();
}

bool cDlgObject::RunForExportHidden(px::cCreate* request)
{
    UseRequest(request);
    // Must be set before the window is created, since OnInitDialog opens the preview unless this
    // flag is on.
    m_quiet = true;
    return CreateHiddenAndApply(GetHostMainWindow());
}

void cDlgObject::UseSettings(CString iniFile, const CString& section, const CString& title, int disableFlags,
                             const CString& preselectedKey)
{
    // These are taken before the early return below, so they count even when no settings file is
    // named.
    m_title = title;
    m_disableFlags = disableFlags;
    m_preselectedKey = preselectedKey;
    if (iniFile.IsEmpty())
        return;
    // A colon anywhere marks a full path: D:\a.ini stays as it is, while a.ini is put in the
    // application folder.
    if (iniFile.Find(L':') < 0)
        iniFile = MacroFolders().application + L"\\" + iniFile;
    Open(iniFile, section);
}

bool cDlgObject::CreateHiddenAndApply(HWND parent)
{
    // OnInitDialog runs inside Create and reads this flag, so it cannot be set afterwards.
    m_hidden = true;
    if (!Create(parent))
        return false;
    // The window lives on until the destructor, so the preview is closed here and not left to
    // OnDestroy.
    Apply(/*closePreview=*/true);
    return true;
}

bool cDlgObject::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetSmallIcon(IDI_OBJECT_DIALOG);
    if (!m_title.IsEmpty())
        SetText(m_title);
    SetUpButtons();
    ApplyDisableFlags();
    // The tree has to be attached before the edited object's base is added to it further down.
    m_tree.Attach(GetDlgItem(IDC_TREE).GetSafeHwnd());
    m_tree.CreateImageList();
    CreateGrid();
    if (!m_quiet)
        OpenPreview();

    if (m_request)
        LoadFromRequest();
    else
        Load();
    // The list of modes is filled before SelectEditedObject, which picks the edit mode in it.
    FillPlacementModeCombo();
    if (IsEditMode() && !SelectEditedObject()) {
        EndDialog(IDCANCEL);
        return false;
    }

    // A window that nobody sees must not take the keyboard from the host.
    if (m_hidden)
        return false;
    SettleFirstSelection();
    return true;
}

/// False when the object's base is missing and the user does not point it out.
bool cDlgObject::SelectEditedObject()
{
    const CString& baseId = m_editCopy->GetBaseId();
    // The user is asked both when the base is not registered and when its library gives nothing to
    // show.
    if (!AddBaseById(baseId) && !AskForMissingBase(baseId))
        return false;

    // The row is still null when the library that the user pointed out holds some other base. The
    // dialog then opens all the same, without the edited object selected.
    if (m_editedItem) {
        // Had the tree got the focus meanwhile, it would have selected a base, which empties the object.
        m_object->Assign(*m_editCopy);
        SelectPlacementMode(PlacementMode::Edit);
        m_tree.SelectItem(m_editedItem);
        m_tree.EnsureVisible(m_editedItem);
    }
    return true;
}

/// With no row to start from, the dialog starts on the first base.
void cDlgObject::SettleFirstSelection()
{
    const HTREEITEM selection = m_tree.GetSelectedItem();
    // An empty tree only needs its buttons set. A selected folder has no record, so the dialog is
    // refreshed for it explicitly, and a selected object is left as it is.
    if (!m_tree.GetRootItem())
        UpdateButtons();
    else if (!selection)
        m_tree.SelectItem(m_tree.GetRootItem());
    else if (!GetItemRecord(selection))
        UpdateFromSelection(/*reloadValues=*/true);
}

void cDlgObject::OnShowWindow(bool show)
{
    // The message comes again whenever the host's window is restored, and by then the panel is the user's affair.
    if (!show || std::exchange(m_wasShown, true) || !WasGridShown())
        return;
    // Setting the check from code sends no click, so the handler of the click is called by hand.
    GetDlgItem(IDC_SHOW_GRID).SetCheck(true);
    OnAdditional();
}

void cDlgObject::Apply(bool closePreview)
{
    // The controls go into the object first, because the reply or the settings are written after
    // it and would otherwise miss the last edits.
    UpdateObjectFromControls(/*redraw=*/false);
    if (m_request)
        FillExportStruct();
    else
        Save();
    if (closePreview)
        ClosePreview();
}

void cDlgObject::OnOkButton()
{
    // The controls must be read before OnOK ends the dialog. The preview is left for OnDestroy to
    // close.
    Apply(/*closePreview=*/false);
    OnOK();
}

void cDlgObject::OnDestroy()
{
    m_tree.Detach();
    // After a hidden run Apply has closed the preview already, so ClosePreview must stand being
    // called twice.
    ClosePreview();
    m_icons = {};
    m_markPen.reset();
    m_markBrush.reset();
    m_basePen.reset();
    m_baseBrush.reset();
    m_noBaseBitmap.reset();
    m_noDrawingBitmap.reset();
}

bool cDlgObject::PreTranslateMessage(MSG& message)
{
    // The tooltip control sees no mouse messages meant for other controls, so they are passed on
    // to it. They still take their usual way afterwards.
    if (message.message == WM_LBUTTONDOWN || message.message == WM_LBUTTONUP || message.message == WM_MOUSEMOVE)
        m_tooltips.RelayEvent(message);

    // Otherwise Enter in the search field would press the dialog's default button. Returning true
    // stops the message here.
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN && GetDlgItem(IDC_FIND_TEXT).HasFocus()) {
        OnFind();
        return true;
    }
    return m_tree.PreTranslateMessage(message) || CDialog::PreTranslateMessage(message);
}

bool cDlgObject::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    // The grid posts its message, so it may arrive after OK, when the object is no longer the dialog's to change.
    if (message == cGrid::kItemChanged && !HasEnded())
        OnGridItemChanged(static_cast<int>(wParam));
    return CDialog::OnWndMsg(message, wParam, lParam, result);
}

void cDlgObject::OnHelp()
{
    OpenHelpTopic(GetHelpFile(), L"dialog");
}

void cDlgObject::OnHelpInfo()
{
    OnHelp();
}
