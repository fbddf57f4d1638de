#pragma once

/// The application object of a library: one global instance, whose InitInstance runs when the library is loaded (after
/// all its globals are built) and whose ExitInstance runs when it is unloaded (before any is destroyed).
/// The layer supplies the library's DllMain.
class CWinApp {
public:
    /// `name` is the caption of the library's message boxes, and has to outlive the object.
    explicit CWinApp(const wchar_t* name = nullptr);
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
    virtual ~CWinApp();

    /// This module's application object; null when it has none.
    static CWinApp* Current();

    const wchar_t* GetName() const { return m_name; }

    /// False makes the loading fail.
    virtual bool InitInstance() { return true; }
    virtual int ExitInstance() { return 0; }

    /// For ExitInstance: whether the library goes because the whole process does, rather than being freed by the host.
    static bool IsProcessEnding();

private:
    const wchar_t* m_name;
};
