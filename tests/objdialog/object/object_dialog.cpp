/*
 * Runs the real object dialog under a scripted user and checks the sheet around each run. Create,
 * Edit and RunWithFlags all end in Play, which hands the dialog's blocking call and the script to
 * Drive and then keeps the placement mode. Place then turns the drawing left in `m_object` into a
 * sheet object, so it belongs after a script that ended with OK. The base and settings writers
 * work on files, so a test calls them before it opens the dialog.
 */
#include "tests/objdialog/object/object_dialog.h"

#include "platform/framework/format.h"

void ObjectDialog::SetUp()
{
    MacroFolders() = {standin::StageFolder() + L"\\libs\\plotix", standin::StageFolder() + L"\\data"};
    // A fatal failure here makes the test framework skip the test body, so no dialog opens without
    // its bases.
    ASSERT_TRUE(db::Databases().LoadList(L"{AppPath}\\plotix.libs", L"Libs"));
    m_sheet = standin::CurrentDocument();
    m_designersLine = standin::AddLine({0, 0}, {10, 10});
}

void ObjectDialog::TearDown()
{
    EXPECT_TRUE(standin::Exists(m_designersLine));
    EXPECT_EQ(standin::CurrentDocument(), m_sheet);
    EXPECT_THAT(standin::Documents(), ElementsAre(m_sheet));
    // The dialog runs outside any command here, so the test ends one, as the host would.
    standin::EndCommand();
    EXPECT_THAT(standin::LeftOpen(), IsEmpty());
}

int ObjectDialog::Play(bool editMode, const std::function<int(cDlgObject&)>& wayIn, const Script& script,
                       const std::wstring& caption)
{
    // The dialog gets a bare pointer to `m_object`, so a script must not replace that object while
    // the dialog lives.
    cDlgObject dialog(m_object.get(), editMode, nullptr);
    int result = 0;
    Drive([&] { result = wayIn(dialog); },
          [&] {
              if (!caption.empty())
                  m_window = driver::WaitForWindow(caption);
              script();
          });
    // The mode is read while the dialog object still exists, because tests check it after Play has
    // returned.
    m_mode = dialog.GetPlacementMode();
    return result;
}

int ObjectDialog::Create(const Script& script)
{
    m_object = std::make_unique<cObject>();
    return Play(/*editMode=*/false, &cDlgObject::DoModal, script);
}

int ObjectDialog::Edit(const Script& script)
{
    // Unlike Create, this keeps the current `m_object`, so a test can edit what it placed or
    // reloaded.
    return Play(/*editMode=*/true, &cDlgObject::DoModal, script);
}

int ObjectDialog::RunWithFlags(int disableFlags, const Script& script)
{
    m_object = std::make_unique<cObject>();
    return Play(/*editMode=*/false, [&](cDlgObject& dialog) { return dialog.Run({}, {}, {}, disableFlags, {}); },
                script);
}

HostRef ObjectDialog::Place()
{
    EXPECT_TRUE(m_object->MakeGroupFromBuffer());
    m_object->PlaceAt(0, 0, 0);
    EXPECT_TRUE(m_object->Rebuild(/*store=*/true, /*redraw=*/true, /*updateSpecification=*/true));
    return m_object->GetMacroObject();
}

void ObjectDialog::PlaceAndReload()
{
    const HostRef placed = Place();
    m_object = std::make_unique<cObject>();
    ASSERT_TRUE(m_object->LoadFromHost(placed));
}

std::vector<int> ObjectDialog::EnabledAmong(const std::vector<int>& ids) const
{
    std::vector<int> enabled;
    // The result keeps the order of `ids`, and expectations with ElementsAre depend on that.
    std::ranges::copy_if(ids, std::back_inserter(enabled), [&](int id) { return Item(id).IsEnabled(); });
    return enabled;
}

std::wstring ObjectDialog::Library(const std::wstring& name)
{
    return standin::StageFolder() + L"\\libs\\plotix\\bases\\" + name + L"\\" + name + L".vgl";
}

std::wstring ObjectDialog::WriteBase(const std::wstring& name, const std::wstring& text)
{
    const std::filesystem::path library = Library(name);
    WriteTextFile(std::filesystem::path(library).replace_extension(L"edb").wstring(), text);
    // The copy throws if the target exists, so a base name can be written only once per stage
    // folder and cannot be that of a sample base.
    std::filesystem::copy_file(Library(L"walls"), library);
    return library.wstring();
}

void ObjectDialog::ShowOnlyBase(const std::wstring& name, const std::wstring& text)
{
    db::Databases().RegisterBase(name, WriteBase(name, text));
    WriteSettings(L"DlgObjLibs=" + name + L"$\n");
}

std::wstring ObjectDialog::Row(const std::wstring& designation, const std::wstring& document, int length)
{
    // Counting columns from 0, the length is column 5, the width 250 is column 6 and the closing 0
    // is column 12, which tests name as A5 and A12.
    return Format(L"\"%s\" \"\" \"\" \"%s\" \"%s\" %i 250 3000 \"\" \"\" \"\" \"\" 0\n", designation, document,
                  document, length)
        .GetString();
}

CString ObjectDialog::SettingsFile()
{
    return MacroFolders().data + L"\\plotix.ini";
}

void ObjectDialog::WriteSettings(const std::wstring& lines)
{
    WriteTextFile(SettingsFile(), L"[ObjectDlg]\n" + lines);
    // Windows keeps ini files in a cache.
    ::WritePrivateProfileStringW(nullptr, nullptr, nullptr, SettingsFile().GetString());
}

std::wstring ObjectDialog::Setting(const wchar_t* key)
{
    // The buffer cuts a value after 255 characters, and "(none)" tells a missing key from an empty
    // value.
    wchar_t value[256];
    ::GetPrivateProfileStringW(L"ObjectDlg", key, L"(none)", value, std::size(value), SettingsFile().GetString());
    return value;
}
