#include "standin/host/window/command_bar.h"

#include "platform/framework/ui/gdi.h"

namespace standin {

namespace {

constexpr int kFirstCommand = 100;
constexpr int kImageSize = 24;

} // namespace

CommandBar::~CommandBar()
{
    ImageList_Destroy(m_images);
    DestroyAcceleratorTable(m_keys);
}

void CommandBar::Create(HWND owner)
{
    m_owner = owner;
    m_menuBar = CreateMenu();
    SetMenu(owner, m_menuBar);

    m_toolbar =
        WindowRef(CreateWindowExW(0, TOOLBARCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_LIST, 0, 0,
                                  0, 0, owner, nullptr, nullptr, nullptr));
    m_images = ImageList_Create(kImageSize, kImageSize, ILC_COLOR24 | ILC_MASK, 0, 8);
    m_toolbar.Send(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    m_toolbar.Send(TB_SETIMAGELIST, 0, m_images);
    m_toolbar.Send(TB_SETPADDING, 0, MAKELPARAM(12, 8));
}

void CommandBar::BeginMenu(const std::wstring& title)
{
    m_menu = CreatePopupMenu();
    AppendMenuW(m_menuBar, MF_POPUP, reinterpret_cast<UINT_PTR>(m_menu), title.c_str());
    DrawMenuBar(m_owner);
}

int CommandBar::AddItem(Command command)
{
    const int number = kFirstCommand + static_cast<int>(m_commands.size());
    AppendMenuW(m_menu, MF_STRING, number, command.text.c_str());
    command.key.cmd = static_cast<WORD>(number);
    m_commands.push_back(std::move(command));
    return number;
}

void CommandBar::AddMenuSeparator()
{
    AppendMenuW(m_menu, MF_SEPARATOR, 0, nullptr);
}

void CommandBar::AddButton(int command, const std::wstring& text, HMODULE module, unsigned bitmap)
{
    TBBUTTON button{};
    button.iBitmap = module ? AddImage(module, bitmap) : I_IMAGENONE;
    button.idCommand = command;
    button.fsState = TBSTATE_ENABLED;
    button.fsStyle = BTNS_AUTOSIZE;
    button.iString = reinterpret_cast<INT_PTR>(text.c_str());
    m_toolbar.Send(TB_ADDBUTTONSW, 1, &button);
}

void CommandBar::AddButtonSeparator()
{
    TBBUTTON separator{};
    separator.fsStyle = BTNS_SEP;
    m_toolbar.Send(TB_ADDBUTTONSW, 1, &separator);
}

int CommandBar::AddImage(HMODULE module, unsigned bitmap) const
{
    const CBitmap picture(LoadBitmapW(module, MAKEINTRESOURCEW(bitmap)));
    if (!picture)
        return I_IMAGENONE;
    // The colour of the corner is the background.
    const COLORREF background = GetPixel(CMemoryDC(nullptr, picture.get()), 0, 0);
    return ImageList_AddMasked(m_images, picture.get(), background);
}

int CommandBar::Layout() const
{
    m_toolbar.Send(TB_AUTOSIZE);
    return Height(m_toolbar.GetWindowRect());
}

void CommandBar::Update() const
{
    for (const Command& command : m_commands) {
        const bool enabled = command.isEnabled();
        EnableMenuItem(m_menuBar, command.key.cmd, enabled ? MF_ENABLED : MF_GRAYED);
        m_toolbar.Send(TB_ENABLEBUTTON, command.key.cmd, enabled);
    }
}

bool CommandBar::Run(int command) const
{
    const size_t index = command - kFirstCommand;
    if (index >= m_commands.size())
        return false;
    if (m_commands[index].isEnabled())
        m_commands[index].run();
    return true;
}

bool CommandBar::TranslateKey(MSG& message)
{
    if (!m_keys) {
        std::vector<ACCEL> keys;
        for (const Command& command : m_commands) {
            if (command.key.key != 0)
                keys.push_back(command.key);
        }
        m_keys = CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
    }
    return TranslateAcceleratorW(m_owner, m_keys, &message) != 0;
}

} // namespace standin
