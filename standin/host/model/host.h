/// The state of the host that belongs to no document.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "standin/host/model/object_data.h"

namespace standin {

struct Host {
    /// The open documents; the active one is last.
    std::vector<HostRef> documents;
    std::optional<std::vector<ObjectData>> buffer;
    /// Set between BeginTransformation and EndTransformation.
    std::optional<Transform> transformation;
    bool editMode = false;
    /// The one that CreateSpecObject or EditSpecObject opened.
    HostRef openSpecObject = 0;
    /// The temporary group shown at the cursor.
    HostRef phantom = 0;
    int option = 1;
    /// What was still open when the document, or the command, request or event, that held it ended. It went with
    /// what held it, but counts as left open.
    std::vector<std::string> leftBehind;

    HWND mainWindow = nullptr;
    std::function<void()> onRedraw;
    std::vector<std::wstring> messages;
    std::function<void(const std::wstring&)> onMessage;
};

/// Made on first use, with one empty sheet, and kept until the process ends.
Host& TheHost();
/// Adds to the host's leftBehind, which a long run cannot grow without bound.
void NoteLeftBehind(const char* what);
void RequestRedraw();

/// These have no closing backslash.
std::wstring ProgramFolder();
std::wstring DataFolder();
std::wstring ProductFolder();

} // namespace standin
