/*
 * Locates the help file through the application folder and opens single pages of it in the
 * system's viewer.
 */
#include "objmodel/help/help_topic.h"

#include "objmodel/files/path.h"
#include "platform/framework/ui/shell_dialogs.h"
#include "platform/vardel/api2d.h"

CString GetHelpFile()
{
    return MacroFolders().application + L"\\Help\\plotix.chm";
}

void OpenHelpTopic(const CString& helpFile, const CString& topic)
{
    // The topic "walls" addresses the page /walls.html inside the help file.
    ui::ShellOpen(GetHostMainWindow(), L"hh", helpFile + L"::/" + topic + L".html");
}
