#pragma once

#include "objdialog/object/dlg_object.h"
#include "objmodel/bases/columns.h"
#include "objmodel/placed/object.h"
#include "objmodel/registry/databases.h"
#include "resources/plotix/resource_ids.h"
#include "standin/host/steering.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ui/drive.h"

using driver::Texts;
using driver::Window;
using testing::ElementsAre;
using testing::IsEmpty;

inline const Texts kDoor = {L"Двери", L"Внутренние", L"Дверь глухая", L"ДГ 21-9"};
inline const Texts kNarrowDoor = {L"Двери", L"Внутренние", L"Дверь глухая", L"ДГ 21-7"};
inline const Texts kWall = {L"Стены", L"Стена кирпичная", L"СК-380"};
inline const Texts kColumn = {L"Колонны", L"Колонна с капителью"};

/// The real dialog over the sample bases, as the stage's settings open it: on kDoor. The sheet holds one line of the
/// designer's, and every test ends by checking that the line is still there, the sheet is current and nothing was
/// left open.
class ObjectDialog : public testing::Test {
protected:
    using Script = std::function<void()>;

    void SetUp() override;
    void TearDown() override;

    /// Runs the modal dialog, or another way in, with `script` as its user. Gives the result.
    int Create(const Script& script);
    int Edit(const Script& script);
    int RunWithFlags(int disableFlags, const Script& script);
    int Play(bool editMode, const std::function<int(cDlgObject&)>& wayIn, const Script& script,
             const std::wstring& caption = L"Плотикс V12");

    /// Takes the drawing that OK left, and puts it into the sheet.
    HostRef Place();
    /// Makes `m_object` an object that was placed earlier and has just been read from the sheet.
    void PlaceAndReload();

    Window Item(int id) const { return m_window.Item(id); }
    Window Tree() const { return Item(IDC_TREE); }
    void Ok() const { Item(IDOK).Click(); }
    void Cancel() const { Item(IDCANCEL).Click(); }
    std::vector<int> EnabledAmong(const std::vector<int>& ids) const;

    /// The file of a library in the stage's folder of bases.
    static std::wstring Library(const std::wstring& name);
    /// Writes a base beside a copy of the walls' fragment library, and gives that library's file.
    static std::wstring WriteBase(const std::wstring& name, const std::wstring& text);
    /// The same, and the dialog will open with that base alone.
    static void ShowOnlyBase(const std::wstring& name, const std::wstring& text);
    /// A data row that can be drawn as a wall.
    static std::wstring Row(const std::wstring& designation, const std::wstring& document = L"", int length = 1000);

    static CString SettingsFile();
    static void WriteSettings(const std::wstring& lines);
    static std::wstring Setting(const wchar_t* key);

    std::unique_ptr<cObject> m_object = std::make_unique<cObject>();
    Window m_window;
    PlacementMode m_mode = PlacementMode::Point;
    HostRef m_sheet = 0;
    HostRef m_designersLine = 0;
};
