/*
 * Dispatches the library's commands and takes the object command from the dialog to the placement.
 * Each command passes the checks of the base class and then gets a fresh current object; the
 * dialog works on that object, and RunPlacement follows only when it ends with OK. Another library
 * enters through RunObjectDialog, which shares the same current object and so refuses while it is
 * in use.
 */
#include "shell/application/app.h"

#include "objdialog/object/dlg_object.h"
#include "objdialog/settings/dlg_settings.h"
#include "objmodel/placed/host_document.h"
#include "platform/framework/ui/message_box.h"
#include "platform/framework/ui/resources.h"
#include "platform/framework/ui/shell_dialogs.h"
#include "resources/plotix/resource_ids.h"
#include "shell/application/vardel.h"

namespace {

/// The object command under the number by which the host's own menus and panels run it.
constexpr unsigned kObjectCommandOfHost = 101;

void RunIfPresent(void (*command)())
{
    if (command)
        command();
}

void StartBaseEditor()
{
    ui::ShellOpen(nullptr, MacroFolders().application + L"\\EDB\\Basecraft.exe");
}

/// Runs the dialog with the title, settings file and section that the host passed to the command.
int RunWithHostSettings(cDlgObject& dialog, const Api5UserParam& parameters)
{
    const Api5DynamicArray texts = parameters.GetUserArray();
    if (!texts || texts.GetType() != api5::kTextArray)
        return IDCANCEL;
    const Api5ItemParam item = GetApi5Root().CreateItemParam();
    // One item serves all three reads, so each text is taken out before the next GetItem. An index
    // that cannot be read gives an empty text.
    const auto textAt = [&](long index) { return texts.GetItem(index, item) ? item.GetText() : CString(); };
    const CString title = textAt(0);
    const CString iniFile = textAt(1);
    const CString section = textAt(2);
    return dialog.Run(iniFile, section, title, kDisableBaseList, {});
}

} // namespace

bool CpxApp::BeginCommand(unsigned command)
{
    if (!cCommonApp::RunCommand(command))
        return false;
    // This destroys the former object, to which a running dialog holds a raw pointer.
    // RunObjectDialog therefore tests m_objectInUse before it comes here.
    m_object = std::make_unique<cObject>();
    return true;
}

// The flag falls when the returned guard dies, so callers keep it in a named variable until the
// placement is over. The return type is deduced, so the definition must stay above its callers.
auto CpxApp::UseObject()
{
    m_objectInUse = true;
    return cScopeExit([this] { m_objectInUse = false; });
}

bool CpxApp::RunCommand(unsigned command)
{
    if (!BeginCommand(command))
        return false;
    // Only the object command reports its own outcome; the others, an unknown number included,
    // give true.
    switch (command) {
    case IDM_OBJECT:
    case kObjectCommandOfHost:
        return RunObjectCommand();
    case IDM_CONSTRUCT_3D:
        Create3DConstruction();
        break;
    case IDM_BASE_EDITOR:
        StartBaseEditor();
        break;
    case IDM_CONVERT_OLD_OBJECTS:
        RunIfPresent(m_commands.convertOldObjects);
        break;
    case IDM_SETTINGS:
        cDlgSettings().DoModal();
        break;
    case IDM_CHANGE_LEVEL:
        RunIfPresent(m_commands.changeLevel);
        break;
    }
    return true;
}

void CpxApp::Create3DConstruction()
{
    RunIfPresent(m_commands.create3DConstruction);
}

bool CpxApp::RunObjectCommand()
{
    const auto inUse = UseObject();
    const HostRef edited = GetActiveLibraryObject();
    const bool editMode = edited != 0;
    if (editMode && !LoadEditedObject(edited))
        return false;

    // Read before the dialog runs, because the dialog changes the base point. An index outside the
    // hot points, such as -1, means that the object has none.
    const bool standsOnItsOrigin = !IsValidHotPointIndex(m_object->GetBaseHotPoint(), m_object->GetHotPoints());

    cDlgObject dialog(m_object.get(), editMode, GetHostWindow());
    if (!ConnectApi5())
        return false;
    const Api5UserParam parameters = GetApi5Root().GetCommandParam();
    // The host's settings apply only to a new object; an edited one gets the plain dialog even
    // when parameters were passed.
    if ((parameters && !editMode ? RunWithHostSettings(dialog, parameters) : dialog.DoModal()) != IDOK)
        return false;
    // The dialog always picks a base point, which would shift an object that was inserted without one.
    if (dialog.GetPlacementMode() == PlacementMode::Edit && standsOnItsOrigin)
        m_object->SetBaseHotPoint(-1);
    return RunPlacement(dialog.GetPlacementMode());
}

bool CpxApp::LoadEditedObject(HostRef edited)
{
    // The owner is read once, before any conversion. After a Yes it is still Other, so this gives
    // false and the command ends without opening the dialog.
    const Owner owner = GetOwner(edited);
    if (owner == Owner::Other && ui::ShowMessage(ui::LoadText(IDS_CONVERT_OLD_OBJECTS), MB_YESNO) == IDYES)
        RunIfPresent(m_commands.convertOldObjects);
    // Without its placement the object would come back where the one edited before it stood.
    return owner == Owner::ThisLibrary && m_object->LoadFromHost(edited) && !m_object->IsMirroredByHost() &&
           m_object->GetPlacement(&m_storedPoint.x, &m_storedPoint.y, &m_storedAngle);
}

bool CpxApp::RunObjectDialog(const CString& iniFile, const CString& section, const CString& title, int disableFlags)
{
    // The order matters: the use test comes first, since BeginCommand would already replace the
    // object.
    if (m_objectInUse || !Startup() || !BeginCommand(IDM_OBJECT))
        return false;
    const auto inUse = UseObject();
    cDlgObject dialog(m_object.get(), /*editMode=*/false, GetHostWindow());
    return dialog.Run(iniFile, section, title, disableFlags, {}) == IDOK && RunPlacement(dialog.GetPlacementMode());
}
