#pragma once

#include "standin/driver/window.h"
#include "standin/host/steering.h"

/// The object dialog as a user handles it.
class ObjectDialog : public driver::Window {
public:
    static constexpr wchar_t kCaption[] = L"Плотикс V12";
    static constexpr wchar_t kByPoint[] = L"Создать по точке";
    static constexpr wchar_t kByPointAndAngle[] = L"Создать по точке и углу";
    static constexpr wchar_t kByTwoPoints[] = L"Создать по двум точкам";

    /// Waits for the dialog to open.
    explicit ObjectDialog(const std::wstring& caption = kCaption) : Window(driver::WaitForWindow(caption)) {}

    void Select(const driver::Texts& path) const;
    void SetMode(const std::wstring& mode) const;
    void SetLength(const std::wstring& millimetres) const;
    void SetMark(const std::wstring& mark) const;
    void SetLevel(const std::wstring& metres) const;
    void SetInSpecification(bool on) const;
    void Ok() const { Item(IDOK).Click(); }
    void Cancel() const { Item(IDCANCEL).Click(); }
};

/// Works with the built main library in the stand-in host, through its real dialog. The program must run in the stage.
/// A step that cannot be done throws.
class Designer {
public:
    /// What is done in the dialog, after the object is selected and before OK.
    using Adjust = std::function<void(const ObjectDialog&)>;

    Designer();

    const standin::Library& Library() const { return *m_library; }
    void Unload() { m_library.reset(); }
    void Reload();

    /// Runs a menu command, with `script` as the user of whatever it opens.
    void RunCommand(
        unsigned command, const std::function<void()>& script = [] {}) const;

    /// Runs the object command and answers its point request with `events`. Gives the objects that it added.
    std::vector<HostRef> Insert(const driver::Texts& path, const std::wstring& mode,
                                const std::vector<standin::CursorEvent>& events, const Adjust& adjust = {}) const;
    /// These three give the one object that they add.
    HostRef Place(const driver::Texts& path, standin::Point at, const Adjust& adjust = {}) const;
    HostRef PlaceTurned(const driver::Texts& path, standin::Point at, double angle, const Adjust& adjust = {}) const;
    HostRef PlaceBetween(const driver::Texts& path, standin::Point from, standin::Point to,
                         const Adjust& adjust = {}) const;

    /// Opens an object in the dialog and presses OK. Gives the object that now stands for it, which has to be the only
    /// change to the sheet's list of objects.
    HostRef Edit(HostRef object, const Adjust& adjust = {}) const;

    std::unique_ptr<standin::HotPointSession> Grab(HostRef object) const;
    /// Drags a hot point to a point of the sheet. Gives the object that now stands for it, as Edit does.
    HostRef Drag(HostRef object, int hotPoint, standin::Point to) const;

private:
    std::unique_ptr<standin::Library> m_library;
};
