/*
 * Checks which files the object dialog opens for an object's description and image, and how it
 * calls up help. A test shows a base whose rows name the documents, writes files beside it,
 * selects an object in the tree and clicks a button. ShellSpy records the calls to the shell, so
 * the tests can compare file, verb and window state, or find that there was no call. The last test
 * asks MayRunCode directly about single names.
 */
#include "tests/objdialog/object/object_dialog.h"

#include "objdialog/object/document_file.h"
#include "tests/support/ui/shell_spy.h"

using namespace std::literals;
using testing::EndsWith;

namespace {

class Documents : public ObjectDialog {
protected:
    /// A base with one object for each name, which is both its description and its image.
    static void ShowBaseNaming(const Texts& names)
    {
        // The name serves as description and image alike, so one row can be used to test both
        // buttons.
        std::wstring rows;
        for (const std::wstring& name : names)
            rows += Row(name, name);
        ShowOnlyBase(L"named", L"[DATA_0]\nFOLDER=f\n" + rows + L"[END]\n");
    }

    // The name is relative to the folder of the base and includes the subfolder, which is named
    // after the file's extension.
    static void WriteBesideBase(const std::wstring& name)
    {
        WriteTextFile(MacroFolders().application + L"\\bases\\named\\" + name, L"content");
    }

    // A member of the fixture, so it is in place before the dialog is created and can still be
    // read after it has closed.
    ShellSpy m_shell;
};

TEST_F(Documents, OpenFromTheFoldersBesideTheBase)
{
    // The third name is nothing but an extension and the fourth has no dot, so neither names a
    // document that could be opened.
    ShowBaseNaming({L"Docs/stair.pdf", L"view.JPG", L".pdf", L"pdf"});
    WriteBesideBase(L"pdf\\docs\\stair.pdf");
    WriteBesideBase(L"jpg\\view.jpg");

    Create([&] {
        Tree().SelectTreePath({L"named", L"f", L"Docs/stair.pdf"});
        Item(IDC_DESCRIPTION).Click();
        ASSERT_EQ(m_shell.Calls().size(), 1u);
        // The slash has become a backslash and the path is in lower case, with the folder pdf
        // taken from the extension.
        EXPECT_THAT(m_shell.Calls()[0].file, EndsWith(L"\\bases\\named\\pdf\\docs\\stair.pdf"));
        EXPECT_EQ(m_shell.Calls()[0].verb, L"open");
        EXPECT_EQ(m_shell.Calls()[0].show, SW_SHOWMAXIMIZED);

        // From here on the shell reports failure. The attempt is still recorded, and the user gets
        // a message with the extension in capitals.
        m_shell.Fail();
        Tree().SelectTreePath({L"named", L"f", L"view.JPG"});
        Item(IDC_IMAGE).Click();
        EXPECT_EQ(driver::AnswerMessageBox(), L"Программа для просмотра файлов JPG не найдена");
        EXPECT_THAT(m_shell.Calls().back().file, EndsWith(L"\\bases\\named\\jpg\\view.jpg"));

        Tree().SelectTreePath({L"named", L"f", L".pdf"});
        Item(IDC_DESCRIPTION).Click();
        // Still the two calls from above: the bare extension did not reach the shell.
        EXPECT_EQ(m_shell.Calls().size(), 2u);
        Tree().SelectTreePath({L"named", L"f", L"pdf"});
        // Without an extension there is no folder to look in, and both buttons are disabled.
        EXPECT_THAT(EnabledAmong({IDC_DESCRIPTION, IDC_IMAGE}), IsEmpty());
        Cancel();
    });
}

TEST_F(Documents, TheHelpButtonAndF1OpenTheTopicOnceEach)
{
    Create([&] {
        Item(IDC_HELP_BUTTON).Click();
        // Opens the property grid, whose list is one of the three controls that get F1 below.
        Item(IDC_SHOW_GRID).Click();
        for (const Window& control : {Tree(), Item(IDC_LENGTH), driver::PropertyList(m_window).List()}) {
            // The key is handled some time after it is sent, so the loop waits until the number of
            // calls has grown. Without the wait the focus could move on before the request for
            // help arrives.
            const size_t before = m_shell.Calls().size();
            ::SetForegroundWindow(m_window.Handle());
            control.Focus();
            // Windows makes a request for help only of a key that comes from the keyboard, not of a posted one.
            ::keybd_event(VK_F1, 0, 0, 0);
            ::keybd_event(VK_F1, 0, KEYEVENTF_KEYUP, 0);
            driver::WaitUntil([&] { return m_shell.Calls().size() > before; }, L"help on " + control.ClassName());
        }
        Cancel();
    });

    // One call from the button and one from F1 in each of three controls; a key handled twice
    // would make more.
    EXPECT_EQ(m_shell.Calls().size(), 4u);
    for (const ShellSpy::Call& call : m_shell.Calls()) {
        EXPECT_EQ(call.file, L"hh");
        EXPECT_THAT(call.parameters, EndsWith(L"\\Help\\plotix.chm::/dialog.html"));
    }
}

TEST_F(Documents, AProgramIsNeverHandedToTheShell)
{
    // The names cover a plain program, an extension followed by dots and spaces, no extension, a
    // path that climbs out of its folder and back, and a document that exists just as
    // guide.pdf.exe. All must end in the same message as a missing viewer.
    const Texts names = {L"setup.exe", L"setup.EXE. .", L"setup", L"..\\pdf\\setup.exe", L"guide.pdf"};
    ShowBaseNaming(names);
    WriteBesideBase(L"pdf\\setup.exe");
    WriteBesideBase(L"pdf\\guide.pdf.exe");

    Create([&] {
        for (const std::wstring& name : names) {
            Tree().SelectTreePath({L"named", L"f", name});
            Item(IDC_DESCRIPTION).Click();
            EXPECT_EQ(driver::AnswerMessageBox(), L"Adobe Acrobat Reader не найден") << name;
        }
        Cancel();
    });
    EXPECT_TRUE(m_shell.Calls().empty());
}

TEST(DocumentFile, SeesThroughTheTricksOfAName)
{
    // Windows drops dots and spaces at the end of a name, and a colon starts the name of a stream,
    // so the visible ending may not be the real one. Names with no extension, a quote, a control
    // character or a class identifier as extension count as well. The sv suffix matters for the
    // name with a null inside: it keeps the full length, where a plain literal would end at the
    // null.
    for (const std::wstring_view name : {L"a.exe"sv,
                                         L"a.CoM"sv,
                                         L"a.bat."sv,
                                         L"a.cmd "sv,
                                         L"a.scr . . "sv,
                                         L"a.pdf.lnk"sv,
                                         L"a.js"sv,
                                         L"a.vbs"sv,
                                         L"a.hta"sv,
                                         L"a.url"sv,
                                         L"a.ps1"sv,
                                         L"a"sv,
                                         L"a..."sv,
                                         L"b.pdf\\a"sv,
                                         L"a.exe\\"sv,
                                         L"a.exe\\."sv,
                                         L"a.exe::$DATA"sv,
                                         L"a.exe:b.pdf"sv,
                                         L"a.exe\" b.pdf"sv,
                                         L"a.exe\0.pdf"sv,
                                         L"a.exe\t"sv,
                                         L"a.appref-ms"sv,
                                         L"a.{3050f4d8-98b5-11cf-bb82-00aa00bdce0b}"sv})
        EXPECT_TRUE(MayRunCode(L"c:\\bases\\pdf\\" + std::wstring(name))) << std::wstring(name);

    // What counts is the last extension of the last part of the path. So a.exe.pdf is a document,
    // and so is a.docx in a folder called b.exe; a single dot at the end of a.txt. does no harm.
    for (const std::wstring name :
         {L"a.pdf", L"a.JPG", L"Дверь 2.1.png", L"a.exe.pdf", L"b.exe\\a.docx", L"a.djvu", L"a.txt."})
        EXPECT_FALSE(MayRunCode(L"c:\\bases\\pdf\\" + name)) << name;
}

} // namespace
