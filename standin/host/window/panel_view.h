#pragma once

#include <vector>

#include "platform/framework/ui/wnd.h"
#include "standin/host/steering_automation.h"
#include "standin/host/window/request_tool.h"

namespace standin {

/// Shows the property panel of the running request. A field's control has the field's identifier. What the user does
/// reaches the library as events of the request.
class PanelView : public CWnd {
public:
    explicit PanelView(RequestTool& request) : m_request(request) {}

    void Create(const WindowRef& parent);

    /// Builds the controls of the panel that the host shows now; stays closed when there is none.
    void Open();
    void Close();
    bool IsOpen() const { return !m_controls.empty(); }
    /// Takes over the values that the library has changed, and leaves alone what the user is typing.
    void ShowValues();

    bool PreTranslateMessage(MSG& message) override;

    static constexpr int kWidth = 260;

protected:
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    struct Field {
        WindowRef control;
        /// As the host knows it; the control differs from it while the user types.
        PanelField known;
    };

    WindowRef Add(const wchar_t* className, DWORD style, const std::wstring& text, int id, const RECT& place);
    Field* FindField(long id);
    /// False when there was nothing new to enter.
    bool Enter(Field& field, const std::wstring& text);
    bool EnterTypedTexts();

    RequestTool& m_request;
    std::vector<WindowRef> m_controls;
    std::vector<Field> m_fields;
};

} // namespace standin
