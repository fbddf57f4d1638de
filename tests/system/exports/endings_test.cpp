#include "platform/vardel/api2d.h"
#include "tests/system/exports/caller.h"

namespace {

struct Path {
    const char* what;
    std::function<int()> call;
    int result;
    int endings;
};

#define PATH(call, result, endings)                                                                                    \
    Path                                                                                                               \
    {                                                                                                                  \
#call, [&] { return static_cast<int>(call); }, result, endings                                                 \
    }

void Check(
    const std::vector<Path>& paths, const std::function<void()>& script = [] {})
{
    for (const Path& path : paths) {
        const int before = standin::CallCount("EndLibraryOperation");
        Drive([&] { EXPECT_EQ(path.call(), path.result) << path.what; }, script);
        EXPECT_EQ(standin::CallCount("EndLibraryOperation") - before, path.endings) << path.what;
    }
}

} // namespace

TEST_F(Caller, EndsTheHostsOperationOnTheRightPaths)
{
    const HostRef ours = Insert(), foreign = standin::AddMacro(), unlisted = standin::AddMacro(),
                  own = standin::AddMacro();
    standin::LibraryData data = *standin::DataOf(ours);
    data.bytes[12] = 'x'; // the first letter of the base's identifier
    standin::SetData(unlisted, data);

    const wchar_t* vgl = m_vgl.GetString();
    const Bytes plain = CreateRequest(L"T|P|F|b|"), extended = CreateRequest3(L"T|P|F|b|"),
                unknown = CreateRequest3(L"?");
    const Bytes update = UpdateRequest(1);
    void* block = nullptr;
    unsigned size = 0;
    CStringA text;
    px::cMarkRecord marks;

    Check({
        PATH(PX(pxUpdateBasePath)(m_vgl), 1, 0),
        PATH(PX(pxGetEDBInfo)(plain.data(), 4, nullptr, &size), 0, 0),
        PATH(DeleteDocObject(PX(pxUpdateGroup)(update.data(), update.size())), 1, 0),
        PATH(PX(pxReadData_2010)(vgl, 0, &block, &size, nullptr, nullptr), 1, 1),
        PATH(PX(pxReadData_2010)(vgl, 9, &block, &size, nullptr, nullptr), 0, 0),
        PATH(PX(pxReadData_2010)(vgl, 0, nullptr, &size, nullptr, nullptr), 0, 0),
        PATH(PX(pxReadData_2010)(nullptr, 0, &block, &size, nullptr, nullptr), 0, 0),
        PATH(PX(pxCreate)(plain.data(), 0, &block, &size), 0, 0),
        PATH(PX(pxCreate2)(extended.data(), extended.size(), nullptr, &size), 0, 0),
        PATH(PX(pxCreate3old)(extended.data(), extended.size(), &block, &size), 1, 1),
        PATH(PX(pxCreate3)(extended.data(), extended.size(), &block, &size), 1, 1),
        PATH(PX(pxCreate3)(extended.data(), extended.size() - 1, &block, &size), 0, 0),
        PATH(PX(pxCreate3)(unknown.data(), unknown.size(), &block, &size), 0, 0),
        PATH(PX(pxSelectModel)("", "", "", nullptr, &text, nullptr, nullptr), 0, 0),
        PATH(PX(plotix_Create3)(nullptr, nullptr, nullptr, "", "", "", 0), 1, 1),
        PATH(Insert() != 0, 1, 1),
        PATH(Insert(2), 0, 0),
        PATH(Attach(own), 1, 1),
        PATH(Attach(own, "SS"), 0, 0),
        PATH(Attach(own, "S", ""), 0, 0),
        PATH(PX(plotix_SetParamValue)(0, 0, ours, 1, "2"), 1, 1),
        PATH(PX(plotix_SetPlacement)(0, 0, foreign, 1, 1, 1, 1), 0, 1),
        PATH(PX(plotix_GetParams)(0, 0, foreign, nullptr, nullptr, nullptr), 0, 1),
        PATH(PX(plotix_GetParams_2010)(ours, &block, nullptr, nullptr, nullptr), 1, 1),
        PATH(PX(plotix_GetParams_2010)(ours, nullptr, nullptr, nullptr, nullptr), 0, 1),
        PATH(PX(plotix_GetLevel_2010)(ours), 1, 0),
        PATH(PX(plotix_GetNData)(0, 0, foreign), -1, 1),
        PATH(PX(plotix_GetPath2)(0, 0, ours, nullptr, nullptr), 1, 1),
        PATH(PX(plotix_GetPath2)(0, 0, foreign, nullptr, nullptr), 0, 1),
        PATH(PX(plotix_GetPath2)(0, 0, unlisted, nullptr, nullptr), 0, 0),
        PATH(PX(pxGetObjectType)(ours), 503, 0),
        PATH(PX(pxCreateSpcObject)(foreign, L"tiny|P|F|a"), 1, 0),
        PATH(PX(pxGetMark)(L"tiny|P|F|a", nullptr, nullptr, nullptr), 1, 0),
        PATH(PX(spdsGetObjStrings)(foreign, &text, &text, false), 0, 1),
        PATH(PX(spdsGetObjStrings)(ours, &text, nullptr, false), 0, 1),
        PATH(PX(spdsGetMark)(foreign, &marks, 0), 1, 1),
        PATH(PX(spdsGetMark)(ours, &marks, 1), 0, 0),
        PATH(PX(spdsGetMark)(ours, nullptr, 0), 0, 0),
        PATH(PX(spdsSetMark)(ours, L"x", 0), 1, 1),
        PATH(PX(spdsSetMark)(foreign, L"x", 0), 0, 0),
    });

    for (const int ok : {1, 0}) {
        Check(
            {
                PATH(PX(pxCreate)(plain.data(), plain.size(), &block, &size), ok, 0),
                PATH(PX(pxCreate2)(extended.data(), extended.size(), &block, &size), ok, ok),
                PATH(PX(pxDoModalDlg)(L"own\\own.ini", L"S", L"", 0), ok, 1),
                PATH(PX(pxSelectModel)("own\\own.ini", "S", "", &text, &text, nullptr, nullptr), ok, 1),
                PATH(PX(plotix_Create2)(nullptr, nullptr, nullptr, "own\\own.ini", "S", "", 0), ok, 1),
            },
            [ok] { PressInDialog(ok ? IDOK : IDCANCEL); });
    }

    // A record that the host refuses is a failure, which ends the operation as a success does.
    standin::FailCalls("WriteLibraryObjectData");
    Check({
        PATH(Insert(), 0, 1),
        PATH(Attach(own), 0, 1),
        PATH(PX(plotix_SetParamValue)(0, 0, ours, 1, "2"), 0, 1),
        PATH(PX(plotix_SetPlacement)(0, 0, ours, 1, 1, 1, 1), 0, 1),
        PATH(PX(plotix_SetSize2)(0, 0, ours, 1, 1, 1), 0, 1),
        PATH(PX(plotix_SetRelative2)(0, 0, ours, 1), 0, 1),
        PATH(PX(spdsSetMark)(ours, L"y", 0), 0, 1),
    });
}

TEST_F(Caller, DoesNothingUntilItCanStartUp)
{
    const std::wstring automation = standin::StageFolder() + L"\\vapi7.dll", hidden = automation + L".off";
    ASSERT_TRUE(MoveFileW(automation.c_str(), hidden.c_str()));
    px::cMarkRecord marks;
    Check({
        PATH(PX(pxGetBaseID)(m_vgl).GetLength(), 0, 0),
        PATH(PX(pxDoModalDlg)(L"", L"", L"", 0), 0, 0),
        PATH(PX(plotix_Create)(nullptr, nullptr, nullptr), 0, 0),
        PATH(PX(plotix_GetNData)(0, 0, 1), -1, 0),
        PATH(PX(spdsGetMark)(1, &marks, 0), 0, 0),
        PATH(Insert(), 0, 0),
    });
    EXPECT_EQ(standin::CallCount(), 0);

    ASSERT_TRUE(MoveFileW(hidden.c_str(), automation.c_str()));
    EXPECT_NE(Insert(), 0);
}
