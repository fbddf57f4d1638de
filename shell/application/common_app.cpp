/*
 * Starts the library up on demand and decides whether a command may run. Startup does its work
 * once: the application folder stays empty until the connection and the library's own path are
 * both there, so a failed attempt is repeated by the next call. RunCommand needs an active,
 * unlocked 2D document, and stores the view scale for the command that follows.
 */
#include "shell/application/common_app.h"

#include "objmodel/files/file_system.h"
#include "objmodel/placed/host_document.h"
#include "objmodel/registry/databases.h"
#include "platform/framework/ui/message_box.h"
#include "platform/framework/ui/resources.h"
#include "resources/plotix/resource_ids.h"
#include "shell/application/vardel.h"

namespace {

constexpr int kPathBufferSize = 4096;
constexpr wchar_t kListOfBases[] = L"{DSPath}\\plotix.libs";

/// Empty on failure.
CString GetLibraryFolder()
{
    wchar_t buffer[kPathBufferSize] = {};
    GetModuleFileNameW(ui::ThisModule(), buffer, kPathBufferSize);
    const CString file = host::TextOf(buffer);
    // Cuts off the file name and its backslash: X:\Lib\a.dll gives X:\Lib.
    return file.Left(file.ReverseFind(L'\\'));
}

/// Empty on failure.
CString GetDataFolder()
{
    wchar_t buffer[kPathBufferSize] = {};
    GetHostFilePath(L"BLD", buffer, kPathBufferSize, HostPathKind::DataFolder);
    return host::TextOf(buffer);
}

} // namespace

namespace ulm {

cCommonApp::~cCommonApp()
{
    // The window is the host's, attached in Startup, so the wrapper gives up the handle before it
    // is destroyed.
    m_hostWindow.Detach();
}

bool cCommonApp::Startup()
{
    cMacroFolders& folders = MacroFolders();
    if (!folders.application.IsEmpty())
        return true;
    if (!cVardel::Get().Connect())
        return false;
    const CString libraryFolder = GetLibraryFolder();
    if (libraryFolder.IsEmpty())
        return false;

    m_hostWindow.Attach(GetHostMainWindow());
    // With no data folder the settings would land in whatever folder is current.
    const CString dataFolder = GetDataFolder();
    // Filling the folders also marks the start-up as done, so every step that can return false has
    // to come before this.
    folders = {libraryFolder, dataFolder.IsEmpty() ? libraryFolder : dataFolder};

    CopyFileIfMissing(kListOfBases, L"{AppPath}\\");
    db::Databases().LoadList(kListOfBases, L"Libs");
    return true;
}

bool cCommonApp::RunCommand(unsigned /*command*/)
{
    const bool hasDocument = GetActiveDocument2D() != 0;
    if (hasDocument)
        Startup();
    if (!hasDocument || api7::IsActiveDocumentLocked(cVardel::Get().GetApplication())) {
        ui::ShowMessage(ui::LoadText(IDS_NO_ACTIVE_SHEET), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    StoreViewScale();
    return true;
}

void cCommonApp::StoreViewScale()
{
    const double scale = GetViewScale();
    // A scale below the minimum becomes 1.0, not the minimum itself.
    m_scale = scale < kMinViewScale ? 1.0 : scale;
}

api7::IApplication* cCommonApp::GetHostApplication() const
{
    return cVardel::Get().GetApplication().Raw();
}

void* cCommonApp::KeepReply(std::vector<std::uint8_t> reply)
{
    // Replaces the former reply, so a pointer handed out earlier is dead from here on.
    m_reply = std::move(reply);
    return m_reply.data();
}

} // namespace ulm
