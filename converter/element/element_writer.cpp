#include "converter/element/element_writer.h"

#include "converter/element/columns.h"
#include "converter/element/fragment_preview.h"
#include "converter/element/names.h"
#include "converter/services/catalog.h"
#include "converter/services/errors.h"
#include "converter/services/log.h"
#include "converter/workfolder/check_file.h"
#include "platform/framework/code_page.h"

using conv::db::cProjection;

namespace {

// The database's kinds of object.
constexpr int kOldModelObject = 1;
constexpr int kCurrentModelObject = 2;

int GetProjectionKind(const cProjection& projection)
{
    return projection.type == cProjection::kSimplified || projection.type == cProjection::kGost ? projection.type
                                                                                                : cProjection::kScaled;
}

bool IsScaledPlan(const cProjection& projection)
{
    return projection.type == cProjection::kScaled && projection.name == cProjection::kTop;
}

} // namespace

CElementWriter::CElementWriter(const cWriterContext& context, cFolderIndex& folder, CString key, OldNumbers oldNumbers)
    : m_context(context), m_editor(context.editor), m_index(folder), m_folder(folder.GetFolder()),
      m_table(*m_folder.owner), m_base(*m_table.owner), m_key(std::move(key)), m_records(folder.GetRecords(m_key)),
      m_oldNumbers(std::move(oldNumbers)), m_utilnet(IsUtilnetBase(m_base))
{
}

conv::db::cRecord& CElementWriter::GetFirstElementRecord() const
{
    if (m_records.empty())
        ThrowDAException(L"Ни одного типоразмера не найдено");
    return *m_records.front();
}

bool CElementWriter::RecordKeyDiffers(const conv::db::cRecord& record) const
{
    return ToLowerAllLetters(record.GetValue(column::kModel).AsText()) != ToLowerAllLetters(m_key);
}

void CElementWriter::Write()
{
    if (m_folder.records.empty())
        ThrowDAException(L"Объект <%s> не содержит типоразмеров", m_folder.name);
    PrepareProjections();
    const Model model = CopyModel();
    const CString copyName = GetModelFileName();
    const CString preview = copyName.IsEmpty() ? CString() : MakeModelThumbnail(copyName);
    WriteObject(model, preview, WritePropertiesXml());
}

void CElementWriter::WriteObject(const Model& model, const CString& previewPath, const CString& propertiesPath)
{
    int packetValue = 0;
    int folderId = 0;
    WritePacketAndFolders(packetValue, folderId);
    const CString name = CapitalizeFirstLetter(m_folder.name);
    const int kind = m_context.flags.oldModels ? kOldModelObject : kCurrentModelObject;
    CheckDb(m_editor.CreateObject(name.GetString(), model.path.GetString(), previewPath.GetString(), kind,
                                  m_base.type.GetString(), packetValue, folderId, model.checksum.GetString(),
                                  propertiesPath.GetString(), &m_objectId));
    CollectCommonColumns();
    WritePreviews();
    WriteAttributes();
    WriteStandardSizes();
    WriteSpecifications();
}

void CElementWriter::WritePacketAndFolders(int& packetValue, int& folderId) const
{
    CheckDb(
        m_editor.FindOrCreatePacket(GetBaseKey(m_base).GetString(), m_base.name.GetString(), &packetValue, &folderId));
    for (const CString& level : SplitFolderPath(m_folder.path))
        CheckDb(m_editor.FindOrCreateFolder(level.GetString(), folderId, &folderId));
}

void CElementWriter::WritePreviews()
{
    for (const cProjection& projection : m_folder.projections) {
        const CString fragment = GetFragmentPath(projection);
        const CString checksum = ReadCrcText(fragment);
        if (IsScaledPlan(projection) && m_folder.records.size() == 1)
            TakeSizesFromFragment(fragment);
        const CString preview = ExportFragmentPng(fragment, *this);
        CheckDb(m_editor.AddProjection(m_objectId, GetProjectionStyleNumber(projection.name),
                                       GetProjectionKind(projection), fragment.GetString(), preview.GetString(),
                                       checksum.GetString(), projection.name.GetString()));
    }
}

void CElementWriter::WriteStandardSizes() const
{
    for (const conv::db::cRecord* record : m_records) {
        const cSizeIdentifier identifier = m_utilnet
                                               ? cSizeIdentifier{record->GetValue(column::kTypeText).AsText()}
                                               : SplitSizeIdentifier(record->GetValue(column::kDesignation).AsText());
        int sizeId = 0;
        CheckDb(m_editor.AddStandardSize(m_objectId, identifier.first.GetString(), identifier.second.GetString(),
                                         identifier.third.GetString(), &sizeId));
        WriteSizeValues(sizeId, *record);
        if (const CString image = GetJpgFile(*record); !image.IsEmpty())
            CheckDb(m_editor.AttachSizeFile(sizeId, image.GetString()));
        if (const CString document = GetPdfFile(*record); !document.IsEmpty())
            CheckDb(m_editor.AttachSizeFile(sizeId, document.GetString()));
    }
}

void CElementWriter::WriteSpecifications() const
{
    if (!m_context.specification)
        return;
    for (const db::cSpecRecord& record : m_context.specification->records) {
        if (const db::cSpecTable* formulas = record.FindTable(m_table.number))
            WriteSpecification(record, *formulas);
    }
}

void CElementWriter::WriteSpecification(const db::cSpecRecord& record, const db::cSpecTable& formulas) const
{
    int specificationId = 0;
    CheckDb(m_editor.AddSpecification(m_objectId, ToUpperAllLetters(record.libName).GetString(), record.number,
                                      record.firstPart, record.secondPart, &specificationId));
    for (const db::cSpecFormula& formula : formulas.formulas) {
        const CString text = ConvertFormula(formula.source, *this, Log).text;
        CheckDb(m_editor.AddSpecificationColumn(specificationId, formula.column, text.GetString()));
    }
}
