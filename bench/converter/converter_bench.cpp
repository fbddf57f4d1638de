// What the converter adds to the database's own work, and how its time grows with a folder.

#include "bench/support/bench.h"
#include "converter/bases/databases.h"
#include "converter/run/conversion.h"
#include "converter/services/folders.h"
#include "platform/framework/format.h"
#include "standin/norvan/steering.h"
#include "tests/support/converter/converter_files.h"
#include "tests/support/converter/recording_editor.h"
#include "tests/support/converter/thumbnail_extractor.h"

#include <filesystem>

namespace {

constexpr int kRuns = 2;

constexpr wchar_t kTable[] = LR"([DATA_0]
/*
1 - Типоразмер|Size
5 - Длина|Length
6 - Ширина|Width
7 - Высота|Height
8 - Наименование|Name
9 - Стандарт|Standard
10 - Позиция|Mark
11 - Тип|Type
12 - Код учёта|CodeSpec
13 - Масса|Mass
14 - Площадь|Area|A5*A7
*/
COMMENT_FIELD1={{A8}|{A10}}
)";

/// A base's files in the stage, and what it takes to convert it.
class Base {
public:
    Base(const CString& id, int folders, int recordsInFolder) : m_file(InStage(L"libs\\" + id + L'\\' + id + L".edb"))
    {
        std::wstring text = kTable;
        for (int folder = 0, n = 0; folder < folders; ++folder) {
            text +=
                Format(L"FOLDER=Группа %d|Изделие %d\nPROJECTION=0|#1|Box\nPROJECTION=0|#2|Box\n", folder / 10, folder);
            for (int record = 0; record < recordsInFolder; ++record, ++n) {
                text += Format(L"И%d %dx2100 box.vpm \"\" \"\" %d 120 2100 \"изделие %d\" ГОСТ \"\" Тип 1 %d,5 0\n", n,
                               n, 500 + n, n, n);
            }
        }
        m_library = AddBase(id, text + L"[END]\n[SPECIFICATION_1]\nCOLUMN_5=A8+\" \"+A5[0]\n[END]\n", kBoxLibrary);
        WriteBytes(InStage(L"libs\\" + id + L"\\Vpm\\box.vpm"), "box\n");
    }

    /// Everything that a press of the dialog's button does, from reading the base to closing the databases.
    void Convert(const CString& target, const CString& oldNumbers)
    {
        conv::cDlgProgress progress(L"", nullptr);
        progress.Show();
        cConversion run({{&Load(&progress), m_library}}, m_host);
        progress.Show();
        bench::Require(run.Connect(target, oldNumbers, cDatabaseAccount::FromEnvironment()), "the databases open");
        run.ConvertBases(progress);
        bench::Require(ReadLog().back().StartsWith(L"Конец успешной"), "the base is converted");
    }

    /// The converter's share alone.
    RecordingEditor Record()
    {
        RecordingEditor editor;
        const conv::db::cDatabase& base = Load(nullptr);
        const cWriterContext context{editor, m_host, kWorkFolder, m_library, conv::db::FindBaseSpec(base)};
        for (const auto& folder : base.tables.front()->folders) {
            cFolderIndex index(*folder);
            for (const CString& key : index.GetElementKeys())
                CElementWriter(context, index, key, {}).Write();
        }
        return editor;
    }

private:
    conv::db::cDatabase& Load(conv::cDlgProgress* progress) const
    {
        conv::db::Databases().DeleteAll();
        db::Specs().DeleteAll();
        return *conv::db::Databases().FindOrLoad(m_file, progress);
    }

    CString m_file;
    CString m_library;
    cHostAutomation m_host;
};

CString NewDatabase()
{
    static int count = 0;
    const CString path = InStage(Format(L"product\\%d.fdb", ++count));
    std::filesystem::copy_file(InStage(L"product\\NorvanDB\\Norvan.fdb").GetString(), path.GetString());
    return path;
}

void Replay(const RecordingEditor& calls)
{
    const cDatabaseAccount account = cDatabaseAccount::FromEnvironment();
    IDbEditor* editor = nullptr;
    bench::Require(
        nvEditDataBase(L"", NewDatabase().GetString(), account.name.GetString(), account.password.GetString(), &editor),
        "the database opens");
    bench::Require(calls.Replay(*editor) && editor->CommitBase(), "the calls are replayed");
    nvEndEditDataBase(editor);
}

double AgainstTheLibraryAlone()
{
    Base base(L"many", 200, 50);
    // The first run warms the work folder, and its result gives the later ones their old numbers.
    const CString oldNumbers = NewDatabase();
    nvStandinFailCall(0);
    base.Convert(oldNumbers, NewDatabase());
    const RecordingEditor calls = base.Record();
    bench::Require(nvStandinCallCount() == std::ssize(calls.Calls()) + 1, "the same calls are replayed");

    const double library = bench::Seconds([&] { Replay(calls); }, kRuns);
    return bench::Seconds([&] { base.Convert(NewDatabase(), oldNumbers); }, kRuns) / library;
}

} // namespace

int main()
{
    ResetRootFolder();
    const ThumbnailExtractor thumbnails(L".vpm");
    bench::Report report;
    report.Add("Converting 10,000 standard sizes, against the data-access library alone", AgainstTheLibraryAlone(), 2);

    Base small(L"small", 1, 1000);
    Base large(L"large", 1, 10000);
    const auto growth = [&](const auto& work, int runs) {
        return bench::Seconds([&] { work(large); }, runs) / bench::Seconds([&] { work(small); }, runs);
    };
    // This also warms the work folder. Without the database's time, nothing can hide a scan of the folder.
    report.Add("Ten times the records in one folder, the converter's own share",
               growth([](Base& base) { base.Record(); }, 6), 12);
    const CString oldNumbers = NewDatabase();
    report.Add("Ten times the records in one folder, into the database",
               growth([&](Base& base) { base.Convert(NewDatabase(), oldNumbers); }, kRuns), 12);
    return report.ExitCode();
}
