#pragma once

#include "objmodel/placed/object.h"
#include "platform/framework/guard.h"
#include "platform/vardel/records.h"
#include "shell/application/common_app.h"

#include <memory>

enum class PlacementMode : int;

/// The commands that live in folders of their own, above the application. The module hands them in.
struct cCommands {
    void (*create3DConstruction)() = nullptr;
    void (*convertOldObjects)() = nullptr;
    void (*changeLevel)() = nullptr;
};

/// The library's one application object: it dispatches the commands and places the object that the dialog filled.
class CpxApp : public ulm::cCommonApp {
public:
    static constexpr wchar_t kDisplayName[] = L"Плотикс";

    explicit CpxApp(const cCommands& commands = {}) : cCommonApp(kDisplayName), m_commands(commands) {}

    static CpxApp& Get() { return *static_cast<CpxApp*>(CWinApp::Current()); }

    bool InitInstance() override;
    int ExitInstance() override;

    // Commands (commands.cpp)

    bool RunCommand(unsigned command) override;
    /// The object command for another library, with that library's settings for the dialog. False, too, while the
    /// current object is in use.
    bool RunObjectDialog(const CString& iniFile, const CString& section, const CString& title, int disableFlags);
    void Create3DConstruction();
    /// While its dialog or its placement runs, the current object must not be replaced by another command's.
    bool IsObjectInUse() const { return m_objectInUse; }

    // Placing the current object (placement.cpp)

    bool RunPlacement(PlacementMode mode);
    void OnCursor(double x, double y, cPhantom& phantom);
    void OnPlacement(double x, double y, double angle, cPhantom& phantom);
    void OnStrain(double x, double y, cPhantom& phantom, bool moving);

private:
    bool BeginCommand(unsigned command);
    [[nodiscard]] auto UseObject();
    bool RunObjectCommand();
    bool LoadEditedObject(HostRef edited);

    cCommands m_commands;
    /// The object of the running command, or of the last one.
    std::unique_ptr<cObject> m_object;
    bool m_objectInUse = false;
    /// Where the object that is being edited stands.
    cPoint2D m_storedPoint;
    double m_storedAngle = 0.0;
};

/// The frame of an export: the start-up step, then `work`. Gives `onFailure` when the first fails or either raises.
template <class Result, class Work>
Result RunExport(Result onFailure, Work&& work) noexcept
{
    return Guarded(onFailure, [&]() -> Result { return CpxApp::Get().Startup() ? work() : onFailure; });
}

template <class Work>
void RunExport(Work&& work) noexcept
{
    Guarded([&] {
        if (CpxApp::Get().Startup())
            work();
    });
}
