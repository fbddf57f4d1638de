#pragma once

#include <functional>
#include <stdexcept>
#include <string>

/// Plays the user at real windows, modal ones included.
///
///     Play([&] { dialog.DoModal(); },
///          [&] {
///              const Window window = WaitForWindow(L"Настройка");
///              window.Item(7062).ReplaceText(L"C:\\nowhere");
///              window.Item(IDOK).Click();
///              const std::wstring complaint = AnswerMessageBox(IDOK);
///              window.Item(IDCANCEL).Click();
///          });
///
/// The script runs on the calling thread, on a fiber of its own, and only while the message queue is idle. So after
/// each action the program has done all it is going to do (or waits in another modal window), and the script may read
/// any of its state without locks.
namespace driver {

/// What a step throws when it cannot be done: no such window, a disabled button. The text is UTF-8.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::wstring& what);
};

/// Runs `call` with `script` as its user, and goes on dispatching messages until both have ended. When the script
/// fails, or leaves a window open that blocks the call, the windows are cancelled so that the call returns.
/// Gives what went wrong, or an empty text.
std::string Play(const std::function<void()>& call, const std::function<void()>& script);

/// Runs `action` as the program's own code would be run, and returns when the program is idle again, even if the
/// action is then still waiting in a modal window. Like every step, it also works outside Play, for modeless windows.
void Act(std::function<void()> action);

/// Returns when the message queue is idle.
void Settle();

/// Waits until `done` holds; fails with "gave up waiting for <what>" after some seconds of idleness.
void WaitUntil(const std::function<bool()>& done, const std::wstring& what);

} // namespace driver
