#include "converter/workfolder/check_file.h"
#include "converter/workfolder/checksum.h"
#include "platform/framework/format.h"
#include "standin/host/steering.h"
#include "tests/converter/element/element_fixture.h"
#include "tests/support/converter/thumbnail_extractor.h"
#include "tests/support/temp_folder.h"

#include <filesystem>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Fragment = ElementTest;

class Model : public ElementTest {
protected:
    void SetUp() override
    {
        ElementTest::SetUp();
        WriteBytes(m_model, kContent);
    }
    CString WriteWithModel(const CString& link = L"Box.vpm") { return Write(kTable + kFolder + Row(L"a", link)); }
    Lines ObjectTexts() const { return m_editor.Calls("CreateObject").at(0).texts; }

    static constexpr char kContent[] = "box 0, 0, 0, 10, 10, 10\n";
    const CString m_model = InStage(L"libs\\Test\\Vpm\\Box.vpm");
    const CString m_copy = InWorkFolder(L"test~vpm~box.vpm.vpm");
};

TEST_F(Fragment, IsSavedWithItsDimensionsOnTheirLayerAndDescribedByItsCheckFile)
{
    ASSERT_EQ(Write(kTable + L"FOLDER=F\nPROJECTION=1|#2|Вид|a:b\nPROJECTION=5|GOST|Box\n" + Row(L"a"),
                    std::string(kBoxLibrary) +
                        "fragment \"Вид|a:b\"\nvar W, 90\nvar Ш, 5\nline 0, 0, W, Ш\ndimension 0, 0, W, 0, 30\n"),
              L"");
    const CString fragment = InWorkFolder(L"Test.edb~Вид~a_colon_b.vfg");
    const CString check = ReadTextFile(fragment + L".crc");
    EXPECT_EQ(check.Left(1) + check.Right(4), L"1,W,Ш");
    EXPECT_EQ(ReadTextFile(InWorkFolder(L"Test.edb~Box.vfg.crc"))[0], L'0');

    const auto projections = m_editor.Calls("AddProjection");
    ASSERT_EQ(projections.size(), 2u);
    EXPECT_THAT(projections[0].texts, ElementsAre(fragment, fragment + L".png", check.Mid(1), L"#2"));
    EXPECT_THAT(projections[0].numbers, ElementsAre(2, 2, 1));
    EXPECT_THAT(projections[1].numbers, ElementsAre(2, 7, 0));

    EXPECT_THAT(ReadBytes(fragment), HasSubstr("layerinfo 990, 0, 16750130, \"Размеры\""));
    const HostRef saved = standin::OpenSheet(std::wstring(fragment));
    EXPECT_THAT(standin::Figures(saved),
                ElementsAre(testing::Field(&standin::Figure::layer, 0), testing::Field(&standin::Figure::layer, 990)));
    standin::CloseSheet(saved);
}

TEST_F(Fragment, WhatCannotBeHadEndsTheBaseWithItsMessage)
{
    const auto write = [&](const CString& fragment) {
        return Write(kTable + L"FOLDER=F\nPROJECTION=0|#1|" + fragment + L'\n' + Row(L"a"));
    };
    const CString library = InStage(L"libs\\Test\\Test.vgl");
    EXPECT_EQ(Write(kTable + L"FOLDER=Пустой\n" + Row(L"a")), L"У объекта [Пустой] отсутствуют проекции!");

    const CString longest = std::wstring(249 - InWorkFolder(L"Test.edb~.vfg").GetLength(), L'x');
    EXPECT_EQ(write(longest), L"Не найден фрагмент [" + library + L'|' + longest + L']');
    EXPECT_EQ(write(longest + L'x'),
              L"Слишком длинный путь файла >250 [C:\\BC\\Element\\Test.edb~" + longest + L"x.vfg]");

    standin::FailCall("OpenHostDocument", 1);
    EXPECT_EQ(write(L"Box"), L"Ошибка создания временного документа [C:\\BC\\Element\\Baseport.vfg] в слепом режиме");
    EXPECT_THAT(ListWorkFolder(), IsEmpty());

    ASSERT_EQ(write(L"Box"), L"");
    DeleteFileW(InWorkFolder(L"Test.edb~Box.vfg.crc").GetString());
    EXPECT_EQ(write(L"Box"), L"Неизвестная ошибка!");
}

TEST_F(Fragment, TheConnectionPointsOfANetworkSymbolCountInItsChecksum)
{
    m_owner = L"utilnet.vlx";
    const std::string attribute =
        R"(record 161591308344, 534, "int", 0, 3, "int", 4, 4, "float", 8, 2.5, "float", 12, 5.5, "float", 16, 6.5, )"
        R"("int", 530, 1)"
        "\n";
    // The first attribute is a line's, and the second point has none.
    ASSERT_EQ(Write(kTable + L"TYPES=SSSSSFFFSSSSI\n" + kFolder + Row(L"a"),
                    kBoxLibrary + attribute + "point 7, 8, 0\n" + attribute + "point 9, 9, 0\n"),
              L"");

    const CString fragment = InWorkFolder(L"Test.edb~Box.vfg");
    const ChecksumService service = GetChecksumService(Context().host);
    for (const double value : {1.0, 2.5, 3.0, 4.0, 5.5, 6.5, 7.0, 8.0})
        service->Add(ComVariant(value));
    const HostRef saved = standin::OpenSheet(std::wstring(fragment));
    EXPECT_EQ(ReadCrcText(fragment), ComputeChecksum(service, saved));
    standin::CloseSheet(saved);

    ResetRootFolder();
    standin::FailCalls("OpenAttributeIterator");
    EXPECT_TRUE(Write(kTable + kFolder + Row(L"a")).EndsWith(L"      Не создан итератор по атрибуту POINT_ATTR"));
}

TEST_F(Model, ItsCopyIsTurnedOnceAndTheDatabaseGetsTheOriginal)
{
    ASSERT_EQ(WriteWithModel(), L"");
    const CString checksum = ReadTextFile(m_copy + L".crc");
    EXPECT_FALSE(checksum.IsEmpty());
    EXPECT_THAT(ObjectTexts(), ElementsAre(L"Ящик", m_model, L"", L"Проба", checksum, testing::_));
    EXPECT_EQ(ReadBytes(m_model), kContent);
    EXPECT_THAT(ReadBytes(m_copy), HasSubstr("view isometric"));
    EXPECT_THAT(ReadLog(), ElementsAre(m_copy + L" - не удалось создать Thumbnail"));

    standin::ResetCalls();
    ASSERT_EQ(WriteWithModel(), L"");
    EXPECT_EQ(ObjectTexts()[4], checksum);
    EXPECT_EQ(standin::CallCount("OpenFragmentFile"), 0);
}

TEST_F(Model, TheHostGetsEachFlagAsTheInteger1AndEachSettingOfThePreviewAsItsType)
{
    standin::StartReceivingArguments();
    ASSERT_EQ(WriteWithModel(), L"");
    // The fragment's look-up, the document it sets, its checksum, the model's checksum, and the preview's opening and
    // export. The box of 200 by 100 holds no text, so it is exported at 64 pixels to 200, times 0.236.
    EXPECT_THAT(ReceivedArguments(),
                ElementsAre(L"IFragmentLookup::Find VT_I4 1", L"IFragmentLookup::Find VT_BSTR name",
                            L"IFragmentDocument::SetActive VT_I4 1", L"IChecksum::Compute VT_I4 1",
                            L"IChecksum::Compute VT_I4 1", L"Api5Document2D::Open VT_I4 1",
                            L"Api5Document2D::SetCurrentLayer VT_I4 0", L"Api5RasterParam::SetFormat VT_I2 3",
                            L"Api5RasterParam::SetColorDepth VT_I2 32", L"Api5RasterParam::SetScale VT_R8 0.07552",
                            L"Api5RasterParam::SetThinLines VT_BOOL 0", L"Api5RasterParam::SetColorSource VT_I2 3"));
}

TEST_F(Model, ItsChecksumTakesItsReferenceReadOnceForEachPlace)
{
    standin::StartCallLog();
    ASSERT_EQ(WriteWithModel(), L"");
    std::vector<std::string> calls;
    std::ranges::copy_if(standin::TakeCallLog(), std::back_inserter(calls), [](const std::string& call) {
        return call == "Api5Document3D::GetReference" || call == "IChecksum::Compute";
    });
    // The fragment's checksum, then the model's.
    EXPECT_THAT(calls, ElementsAre("IChecksum::Compute", "Api5Document3D::GetReference", "Api5Document3D::GetReference",
                                   "IChecksum::Compute"));
}

TEST_F(Model, TheCopyOfAReadOnlyModelIsTurnedToo)
{
    ASSERT_TRUE(SetFileAttributesW(m_model.GetString(), FILE_ATTRIBUTE_READONLY));
    ASSERT_EQ(WriteWithModel(), L"");
    EXPECT_FALSE(GetFileAttributesW(m_copy.GetString()) & FILE_ATTRIBUTE_READONLY);
    EXPECT_THAT(ReadBytes(m_copy), HasSubstr("view isometric"));
    EXPECT_TRUE(GetFileAttributesW(m_model.GetString()) & FILE_ATTRIBUTE_READONLY);
}

TEST_F(Model, SlashesInALinkDoNotLeadTheCopyOutOfTheWorkFolder)
{
    ASSERT_EQ(WriteWithModel(L"x/../../Vpm/Box.vpm"), L"");
    EXPECT_THAT(ListWorkFolder(), testing::Contains(L"test~vpm~x~..~..~vpm~box.vpm.vpm"));
}

TEST_F(Model, TheElementGoesOnWithoutWhatCannotBeDone)
{
    standin::FailCall("OpenFragmentFile", 1);
    ASSERT_EQ(WriteWithModel(), L"");
    EXPECT_EQ(ObjectTexts()[1], m_model);
    EXPECT_EQ(ObjectTexts()[4], L"");
    EXPECT_EQ(ReadLog().at(0), m_copy + L" - не удалось выполнить поворот, документ не найден");

    // A folder exists, but is no file to copy.
    ResetRootFolder();
    std::filesystem::create_directory((m_model + L'2').GetString());
    ASSERT_EQ(WriteWithModel(L"Box.vpm2"), L"");
    EXPECT_EQ(ObjectTexts()[1], L"");
    EXPECT_EQ(ReadLog().at(0),
              Format(L"Ошибка копирования файла 3D: из [%s2] в [%s]", m_model, InWorkFolder(L"test~vpm~box.vpm2.vpm")));
}

TEST_F(Model, TheShellsThumbnailBecomesThePreview)
{
    const ThumbnailExtractor extractor(L".vpm");
    ASSERT_EQ(WriteWithModel(), L"");
    EXPECT_EQ(ObjectTexts()[2], m_copy + L".png");
    EXPECT_EQ(extractor.LastRequest(), m_copy + L" 64x64 16 516");
    const Picture picture(m_copy + L".png");
    EXPECT_EQ(picture.width, 64);
    EXPECT_THAT(picture.pixels, testing::Each(ThumbnailExtractor::kColour));
    EXPECT_THAT(ReadLog(), IsEmpty());
}

TEST_F(Model, ANetworkModelIsNotTurnedAndGetsALargerThumbnail)
{
    m_owner = L"utilnet_vk.vlx";
    const ThumbnailExtractor extractor(L".vpm");
    ASSERT_EQ(Write(kTable + L"TYPES=SSSSSFFFSSSSI\n" + kFolder + Row(L"a", L"Box.vpm")), L"");
    EXPECT_EQ(ReadBytes(m_copy), kContent);
    EXPECT_EQ(Picture(m_copy + L".png").width, 128);
}

TEST_F(Model, WhicheverHostCallFailsTheNextRunIsNotSpoilt)
{
    const CString base = kTable + kFolder + L"a 1 Box.vpm \"\" \"\" 0 0 70 имя ГОСТ \"\" тип 1\n";
    const std::string library = kBoxLibrary + std::string("dimension 0, 0, 200, 0, 30\ntext 0, 0, 9, 0, \"A8\"\n");
    ASSERT_EQ(Write(base, library), L"");
    const Lines files = ListWorkFolder();

    for (int call = 1, calls = standin::CallCount(); call <= calls; ++call) {
        ResetRootFolder();
        standin::FailCall(call);
        Write(base, library);
        SCOPED_TRACE(standin::LastFailedCall());
        standin::StopFailing();
        if (standin::LastFailedCall().find("Close") != std::string::npos && standin::Documents().size() > 1)
            standin::CloseSheet(standin::Documents().back());
        ASSERT_THAT(standin::LeftOpen(), IsEmpty());

        ASSERT_EQ(Write(base, library), L"");
        ASSERT_EQ(ListWorkFolder(), files);
    }
}

} // namespace
