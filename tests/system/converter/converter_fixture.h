#pragma once

#include "resources/converter/resource.h"
#include "standin/host/steering.h"
#include "tests/support/converter/converter_files.h"
#include "tests/support/firebird/database_file.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ui/drive.h"

/// The built converter in the stand-in host, with an empty C:\BC.
class ConverterTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetRootFolder();
        m_library = standin::Library::Load(L"libs\\Baseport.vlx");
        ASSERT_TRUE(m_library);
    }
    void TearDown() override { EXPECT_THAT(standin::LeftOpen(), testing::IsEmpty()); }

    /// Opens the dialog, runs the script on it and closes it.
    void InDialog(const std::function<void(const driver::Window&)>& script) const
    {
        Drive([&] { m_library->Run(7); },
              [&] {
                  const driver::Window dialog = driver::WaitForWindow(L"EDB-2-FDB");
                  script(dialog);
                  dialog.Item(IDCANCEL).Click();
              });
    }

    /// Fills the dialog's list from a text file with these lines.
    static void ListLibraries(const driver::Window& dialog, const Lines& libraries)
    {
        CString text;
        for (const CString& library : libraries)
            text += library + L"\r\n";
        const CString path = InStage(L"product\\list.txt");
        WriteTextFile(path, text);
        dialog.Item(IDC_BY_LIST).Click();
        driver::ChooseFiles({std::wstring(path)});
    }

    void Convert(const Lines& libraries) const
    {
        InDialog([&](const driver::Window& dialog) {
            ListLibraries(dialog, libraries);
            dialog.Item(IDC_CONVERT).Click();
        });
    }

    static CString Sample(const CString& id) { return InStage(L"libs\\plotix\\bases\\" + id + L'\\' + id + L".vgl"); }

    const CString m_target = InStage(L"product\\NorvanDB\\Norvan.fdb");
    const CString m_oldNumbers = InStage(L"product\\NorvanDB\\Norvan_oldnumber.fdb");
    std::unique_ptr<standin::Library> m_library;
};
