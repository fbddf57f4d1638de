#include "platform/vardel/scopes.h"
#include "tests/system/exports/caller.h"

using testing::ElementsAre;

namespace {

/// The px::cCreate reply for the row "b", from its selected path on. The dialog turns sizes into doubles, and the
/// specification flag into a text.
Bytes& AddReplyForB(Bytes& reply, const CString& library, bool throughDialog)
{
    const auto key = [&](int index) -> Bytes& { return reply.Text(std::to_wstring(index)); };
    const auto size = [&](int index, int value) {
        throughDialog ? key(index).Int(VT_R8).Double(value) : key(index).Int(VT_INT).Int(value);
    };
    reply.Text(L"T|P|F|b|").Int(0).Text(library + L"|bar").Int(14);
    key(0).Int(VT_BSTR).Text(L"b");
    key(1).Int(VT_INT).Int(1);
    key(2).Int(VT_BSTR).Text(L"m.vpm");
    key(3).Int(VT_INT).Int(3);
    key(4).Int(VT_INT).Int(4);
    size(5, 2000);
    key(6).Int(VT_R8).Double(2.5);
    size(7, 7);
    key(8).Int(VT_BSTR).Text(L"имя");
    key(9).Int(VT_INT).Int(9);
    key(10).Int(VT_BSTR).Text(L"м2");
    key(11).Int(VT_BSTR).Text(L"колонна");
    throughDialog ? key(12).Int(VT_BSTR).Text(L"1") : key(12).Int(VT_INT).Int(1);
    reply.Text(L"Ось").Int(VT_INT).Int(0);

    reply.Int(1).Text(L"L").Double(2000);
    reply.Int(1).Int(1).Int(10).Int(-1).Int(2).Int(3).Text(L"м2").Int(5).Text(L"2000");
    reply.Int(1).Text(L"ID").Int(2).Text(L"BASE_ID").Int(VT_BSTR).Text(L"tiny");
    return reply.Text(L"BASE_NAME").Int(VT_BSTR).Text(L"T");
}

/// What a px::cCreate3 adds: the layer's switch, and the one alias that evaluates.
Bytes& AddLayersAndAliases(Bytes& reply)
{
    return reply.Int(3).Int(1).Int(5).Int(0).Int(1).Text(L"Half").Text(L"1000.0");
}

} // namespace

TEST_F(Caller, CreatesWithoutAWindow)
{
    const auto reply = Ask(PX(pxCreate3), CreateRequest3(L"T|P|F|b|"));
    Bytes expected = Bytes().Int(3).Int(2).Text(L"no.vgl").Text(m_vgl);
    EXPECT_EQ(reply, AddLayersAndAliases(AddReplyForB(expected, PX(pxGetBasePath)(L"tiny"), false)));

    for (const wchar_t* path : {L"T|P|F|B|", L"T|P|F|b", L"T|P|F|", L"P|F|b|", L"T|F|b|"})
        EXPECT_EQ(Ask(PX(pxCreate3), CreateRequest3(path), false), std::nullopt) << CString(path);
    EXPECT_TRUE(Ask(PX(pxCreate3), CreateRequest3(L"T|G|c|")));
}

TEST_F(Caller, CreatesThroughTheDialog)
{
    const auto chooseB = [] {
        const driver::Window tree = driver::WaitForWindow(kDialog).ItemOfClass(L"SysTreeView32");
        EXPECT_THAT(tree.SelectedTreePath(), ElementsAre(L"T", L"P"));
        tree.SelectTreePath({L"T", L"P", L"F", L"b"});
        PressInDialog(IDOK);
    };
    std::optional<Bytes> plain, extended;
    Drive([&] { plain = Ask(PX(pxCreate), CreateRequest(L"T|P|")); }, chooseB);
    Drive([&] { extended = Ask(PX(pxCreate2), CreateRequest3(L"T|P|")); }, chooseB);

    const CString library = PX(pxGetBasePath)(L"tiny");
    Bytes expected = Bytes().Int(3).Int(1).Text(library);
    EXPECT_EQ(plain, AddReplyForB(expected, library, true));
    EXPECT_EQ(extended, AddLayersAndAliases(expected));
    EXPECT_EQ(Ask(PX(pxCreate3old), CreateRequest3(L"T|P|F|b|")), expected);
    EXPECT_THAT(standin::SheetObjects(), testing::IsEmpty());
}

TEST_F(Caller, SelectsAModel)
{
    PX(pxUpdateBasePath)(m_vgl);
    const auto ok = [] { driver::WaitForWindow(L"Выбор").Item(IDOK).Click(); };
    CString selected = L"t|p|f|a|", model;
    double length = 0, height = 0;
    Drive(
        [&] { EXPECT_TRUE(PX(pxSelectModelW)(L"own\\own.ini", L"S", L"Выбор", &selected, &model, &length, &height)); },
        ok);
    EXPECT_THAT(std::tie(selected, model, length, height),
                testing::FieldsAre(L"T|P|F|a|", m_folder + L"\\vpm\\m.vpm", 1000, 7));

    CStringA narrowSelected = "T|P|F|b|", narrowModel;
    Drive(
        [&] {
            EXPECT_TRUE(PX(pxSelectModel)("own\\own.ini", "S", ToAnsi(L"Выбор"), &narrowSelected, &narrowModel, nullptr,
                                          nullptr));
        },
        ok);
    EXPECT_EQ(narrowSelected, "T|P|F|a|");
    EXPECT_EQ(narrowModel, ToAnsi(model));
}

TEST_F(Caller, AModelSelectionOfNothingReadsAsTheDigitZero)
{
    CString selected = L"T|P|F|a|", model = L"old";
    double length = 1;
    // The section lists no base, so the tree is empty and the button may be off: send its command.
    Drive([&] { EXPECT_TRUE(PX(pxSelectModelW)(L"own\\own.ini", L"None", L"", &selected, &model, &length, nullptr)); },
          [] { PostMessageW(driver::WaitForWindow(kDialog).Handle(), WM_COMMAND, IDOK, 0); });
    EXPECT_THAT(std::tie(selected, model, length), testing::FieldsAre(L"0", L"", 0));
}

TEST_F(Caller, GetsTheChosenParametersAsAnArray)
{
    PX(pxUpdateBasePath)(m_vgl);
    HostRef array = 0;
    double level = 0;
    CStringA path;
    const auto expectRowB = [&] {
        EXPECT_THAT(TextsOf(host::OwnedArray(std::exchange(array, 0)).Get()),
                    ElementsAre(L"b", L"1", L"m.vpm", L"3", L"4", L"2000", L"2.500", L"7", L"имя", L"9", L"м2",
                                L"колонна", L"1", L"0"));
        EXPECT_EQ(std::exchange(level, 0), 1.5);
        EXPECT_TRUE(std::exchange(path, {}).EndsWith("\\tiny.vgl|bar"));
    };
    EXPECT_EQ(PX(plotix_Create3)(&array, &level, &path, "own\\own.ini", "S", "", 0), 1);
    expectRowB();
    Drive([&] { EXPECT_EQ(PX(plotix_Create2)(&array, &level, &path, "own\\own.ini", "S", "", 0), 1); },
          [] { PressInDialog(IDOK); });
    expectRowB();

    Drive([&] { EXPECT_EQ(PX(plotix_Create)(&array, nullptr, nullptr), 0); }, [] { PressInDialog(IDCANCEL); });
    EXPECT_EQ(array, 0);
    Drive([&] { EXPECT_EQ(PX(plotix_Create)(&array, nullptr, nullptr), 1); }, [] { PressInDialog(IDOK); });
    EXPECT_EQ(TextsOf(array).at(0), L"ДГ 21-9");
}

TEST_F(Caller, RunsTheObjectCommandWithItsOwnSettings)
{
    PX(pxUpdateBasePath)(m_vgl);
    standin::QueueEvents({standin::CursorEvent::Click(100, 50)});
    Drive([&] { EXPECT_TRUE(PX(pxDoModalDlg)(L"own\\own.ini", L"S", L"", 0)); }, [] { PressInDialog(IDOK); });
    ASSERT_EQ(standin::SheetObjects().size(), 1u);
    EXPECT_EQ(standin::Bounds().high.x, 2100);
    EXPECT_EQ(PX(plotix_GetLevel_2010)(standin::SheetObjects()[0]), 1.5);
}

TEST_F(Caller, NoOtherCommandTakesTheObjectThatIsBeingPlaced)
{
    PX(pxUpdateBasePath)(m_vgl);
    const auto choose = [&] { return PX(pxDoModalDlg)(L"own\\own.ini", L"S", L"", 0); };
    const auto intrude = [&] {
        const auto calls = standin::CallCount();
        m_library->Export<void __stdcall(unsigned)>("LIBRARYENTRY")(0);
        ASSERT_EQ(standin::CallCount(), calls);
        EXPECT_FALSE(choose());
    };
    standin::QueueEvents({standin::CursorEvent::Do(intrude), standin::CursorEvent::Click(100, 50)});
    Drive([&] { EXPECT_TRUE(choose()); }, [] { PressInDialog(IDOK); });
    ASSERT_EQ(standin::SheetObjects().size(), 1u);
    EXPECT_EQ(standin::Bounds().high.x, 2100);
}
