/*
 * Runs a program call and the script that plays its user on one thread, as two fibers that take
 * turns. Run makes the call; whichever message loop is then active dispatches the timer, and Tick
 * switches to the script. The script goes on until a step reaches Pause, which leaves an action
 * and switches back, so that Tick performs it on the program's side. An exception from either side
 * ends up in m_failure, which Play returns.
 */
#include "standin/driver/play.h"

#include "standin/driver/system_dialogs.h"
#include "standin/driver/window.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace driver {
namespace {

constexpr UINT kTickMilliseconds = 10;
/// Counted in ticks, so that time in which the program is busy does not count.
constexpr int kPatience = 600;
constexpr SIZE_T kScriptStackBytes = 2 * 1024 * 1024;

std::string ToUtf8(const std::wstring& text)
{
    // One UTF-16 unit needs at most three UTF-8 bytes; a surrogate pair takes four for its two
    // units.
    std::string bytes(text.size() * 3, '\0');
    bytes.resize(::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                                       static_cast<int>(bytes.size()), nullptr, nullptr));
    return bytes;
}

void Dispatch(const MSG& message)
{
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
}

/// The caption and the labels, which for a message box is its complaint.
std::wstring Describe(const Window& window)
{
    std::wstring description = L'"' + window.Text() + L'"';
    for (HWND label = nullptr; (label = ::FindWindowExW(window.Handle(), label, L"Static", nullptr));) {
        if (const std::wstring text = Window(label).Text(); !text.empty())
            description += L" [" + text + L"]";
    }
    return description;
}

void Cancel(const Window& window)
{
    // A yes-or-no box cannot be closed.
    const bool question = ::GetDlgItem(window.Handle(), IDNO) && !::GetDlgItem(window.Handle(), IDCANCEL);
    ::PostMessageW(window.Handle(), question ? WM_COMMAND : WM_CLOSE, question ? IDNO : 0, 0);
}

/// One run of Play. A timer is the clock: Windows delivers it only when nothing else waits in the queue, and every
/// modal loop dispatches it.
class Player {
public:
    // The timer callback carries no pointer to the player, so OnTimer finds it here.
    static inline Player* current = nullptr;

    // Switching needs the thread to be a fiber already, so m_programFiber is initialized before
    // m_scriptFiber. RunScript is handed `this` early, but does not start before the first Tick
    // switches to it.
    explicit Player(const std::function<void()>& script)
        : m_script(script), m_windowsBefore(OpenWindows()), m_programFiber(::ConvertThreadToFiber(nullptr)),
          m_scriptFiber(::CreateFiberEx(0, kScriptStackBytes, 0, RunScript, this)),
          m_timer(::SetTimer(nullptr, 0, kTickMilliseconds, OnTimer))
    {
        current = this;
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    // Has to run on the program's fiber: deleting the fiber that is running would end the thread.
    ~Player()
    {
        current = nullptr;
        ::KillTimer(nullptr, m_timer);
        ::DeleteFiber(m_scriptFiber);
        ::ConvertFiberToThread();
    }

    std::string Run(const std::function<void()>& call)
    {
        Guarded(call);
        MSG message{};
        // GetMessageW gives 0 for WM_QUIT. The loop goes on even then, since the script may have
        // steps left after the call has returned.
        while (!m_finished && ::GetMessageW(&message, nullptr, 0, 0) >= 0)
            Dispatch(message);
        return m_failure;
    }

    bool InScript() const { return m_inScript; }

    /// Leaves the script until the next tick, letting the program run `action` meanwhile.
    void Pause(std::function<void()> action)
    {
        // Tick takes the action after the switch. A failure noted before control comes back is
        // thrown below, which unwinds the script.
        m_action = std::move(action);
        ::SwitchToFiber(m_programFiber);
        if (!m_failure.empty())
            throw Failure(L"the play was given up");
    }

private:
    static void CALLBACK RunScript(void* player)
    {
        Player& self = *static_cast<Player*>(player);
        self.Guarded(self.m_script);
        self.m_finished = true;
        ::SwitchToFiber(self.m_programFiber); // returning would end the thread
    }

    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD)
    {
        if (current)
            current->Tick();
    }

    void Tick()
    {
        // m_inScript is still set when the script has entered a message loop without going through
        // Pause, and its fiber cannot be resumed from there. After a failure each such tick
        // cancels; otherwise the 601st is the first to do so.
        if (m_inScript || m_finished) {
            // Nobody is left to answer a modal window.
            if (!m_failure.empty() || ++m_stuckTicks > kPatience)
                CancelTopWindow();
            return;
        }
        m_stuckTicks = 0;
        m_inScript = true;
        ::SwitchToFiber(m_scriptFiber);
        // Cleared before the action runs: if that opens a modal window, the window's loop
        // dispatches nested ticks, which must be able to resume the script while this one is still
        // on the stack.
        m_inScript = false;
        if (const auto action = std::exchange(m_action, nullptr))
            Guarded(action);
    }

    void CancelTopWindow()
    {
        if (IsMenuOpen()) {
            Fail("a menu was left open");
            ::EndMenu();
            return;
        }
        // A window under a modal one is disabled, so its turn comes on a later tick. Windows that
        // were open before the play are left alone.
        for (const Window& window : OpenWindows()) {
            if (window.IsEnabled() && std::ranges::count(m_windowsBefore, window.Handle(), &Window::Handle) == 0) {
                Fail(ToUtf8(L"a window was left open: " + Describe(window)));
                Cancel(window);
            }
        }
    }

    void Guarded(const std::function<void()>& work)
    {
        try {
            work();
        } catch (const std::exception& error) {
            Fail(error.what());
        } catch (...) {
            Fail("an exception of an unknown kind");
        }
    }

    void Fail(const std::string& what)
    {
        // Keeps the first failure, because later ones, such as the one Pause throws, tend to be
        // its consequences.
        if (m_failure.empty())
            m_failure = what;
    }

    const std::function<void()>& m_script;
    const std::vector<Window> m_windowsBefore;
    void* const m_programFiber;
    void* const m_scriptFiber;
    const UINT_PTR m_timer;
    std::function<void()> m_action;
    std::string m_failure;
    int m_stuckTicks = 0;
    bool m_inScript = false;
    bool m_finished = false;
};

bool InScript()
{
    return Player::current && Player::current->InScript();
}

} // namespace

Failure::Failure(const std::wstring& what) : std::runtime_error(ToUtf8(what)) {}

std::string Play(const std::function<void()>& call, const std::function<void()>& script)
{
    if (Player::current)
        return "one play is already running; use Act inside its script";
    return Player(script).Run(call);
}

void Act(std::function<void()> action)
{
    // Inside the script the action's exceptions are recorded by Guarded; outside it they go
    // straight to the caller, and the queue is emptied here instead of by the program's loop.
    if (InScript()) {
        Player::current->Pause(std::move(action));
        return;
    }
    if (action)
        action();
    for (MSG message{}; ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
        Dispatch(message);
}

void Settle()
{
    Act(nullptr);
}

void WaitUntil(const std::function<bool()>& done, const std::wstring& what)
{
    // `done` is tested before the first wait, then after each of up to 600 ticks of 10 ms, so
    // giving up takes at least about six seconds.
    for (int ticks = 0; !done(); ++ticks) {
        if (ticks == kPatience) {
            std::wstring open;
            for (const Window& window : OpenWindows())
                open += L"\n  open: " + Describe(window);
            throw Failure(L"gave up waiting for " + what + open);
        }
        if (!InScript())
            ::Sleep(kTickMilliseconds);
        Settle();
    }
}

} // namespace driver
