#include "converter/element/columns.h"
#include "converter/element/element_writer.h"
#include "converter/element/fragment_preview.h"
#include "converter/element/links.h"
#include "converter/element/presentation_xml.h"
#include "converter/services/errors.h"
#include "converter/services/folders.h"
#include "converter/services/log.h"
#include "converter/workfolder/check_file.h"
#include "converter/workfolder/file_names.h"
#include "converter/workfolder/fragment_extractor.h"
#include "converter/workfolder/model_copy.h"
#include "converter/workfolder/thumbnail.h"

namespace {

/// Leaves room for the endings of the check file and the preview.
constexpr int kFragmentPathLimit = 250;

constexpr int kThumbnailSize = 64;
constexpr int kUtilnetThumbnailSize = 128;

} // namespace

void CElementWriter::PrepareProjections() const
{
    if (m_folder.projections.empty())
        ThrowDAException(L"У объекта [%s] отсутствуют проекции!", m_folder.name);

    std::optional<cFragmentExtractor> extractor;
    for (const conv::db::cProjection& projection : m_folder.projections) {
        const CString path = GetFragmentPath(projection);
        if (path.GetLength() >= kFragmentPathLimit)
            ThrowDAException(L"Слишком длинный путь файла >250 [%s]", path);
        if (PathExists(path))
            continue;
        if (!extractor)
            extractor.emplace(m_context.host, m_context.workFolder, m_dimensionLayer, m_utilnet);
        extractor->Extract(m_context.libraryPath + L'|' + projection.fragment, path);
    }
}

CString CElementWriter::GetFragmentFileName(const conv::db::cProjection& projection) const
{
    return EscapeFileName(m_base.path.GetFileName() + L'~' + projection.fragment) + L".vfg";
}

CString CElementWriter::GetFragmentPath(const conv::db::cProjection& projection) const
{
    return m_context.workFolder + GetFragmentFileName(projection);
}

bool CElementWriter::HasFlaggedProjection() const
{
    return std::ranges::any_of(m_folder.projections, [this](const conv::db::cProjection& projection) {
        return ReadCrcFile(GetFragmentPath(projection)).flagged;
    });
}

bool CElementWriter::HasDimensionsCheck() const
{
    return std::ranges::any_of(m_table.properties, conv::db::IsDimensionsCheck);
}

bool CElementWriter::NeedsDimensionsSwitch() const
{
    return HasFlaggedProjection() && !m_context.flags.withoutDimensions && !HasDimensionsCheck();
}

CElementWriter::Model CElementWriter::CopyModel() const
{
    const CString path = FindLinkedFile(GetFirstElementRecord(), LinkKind::Model);
    if (path.IsEmpty())
        return {};
    const auto checksum = ProvideModelCopy(m_context.host, path, m_context.workFolder + GetModelFileName(), m_utilnet);
    // The database gets the model itself: the copy has been turned for its picture.
    return checksum ? Model{path, *checksum} : Model{};
}

CString CElementWriter::GetModelFileName() const
{
    return MakeModelCopyName(ResolveLinkPath(GetFirstElementRecord(), LinkKind::Model));
}

CString CElementWriter::MakeModelThumbnail(const CString& copyName) const
{
    if (copyName.IsEmpty())
        throw CString(L"Не найден фрагмент при создании preview");
    const CString& folder = m_context.workFolder;
    const CString pngName = copyName + L".png";
    const int size = m_utilnet ? kUtilnetThumbnailSize : kThumbnailSize;
    if (PathExists(folder + pngName) || MakeImageThumbnail(folder, copyName, pngName, size))
        return folder + pngName;
    Log(folder + copyName + L" - не удалось создать Thumbnail");
    return {};
}

CString CElementWriter::WritePropertiesXml() const
{
    const CString path = m_context.workFolder + L"Presentation.xml";
    const bool withDimensions = NeedsDimensionsSwitch();
    cPresentationXml xml;
    xml.Create();
    xml.AddDimensionsGroup(m_folder);
    xml.AddProperties(m_table, withDimensions);
    xml.Save(path);
    return path;
}

CString CElementWriter::GetJpgFile(const conv::db::cRecord& record) const
{
    return FindLinkedFile(record, LinkKind::Image);
}

CString CElementWriter::GetPdfFile(const conv::db::cRecord& record) const
{
    return FindLinkedFile(record, LinkKind::Document);
}

void CElementWriter::TakeSizesFromFragment(const CString& fragmentPath)
{
    conv::db::cRecord& record = GetFirstElementRecord();
    variant& length = record.values.at(column::kLength);
    variant& width = record.values.at(column::kWidth);
    if (length.AsDouble() != 0.0 && width.AsDouble() != 0.0)
        return;

    const auto measure = MeasureFragmentFile(fragmentPath, *this);
    if (!measure)
        return;
    if (length.AsDouble() == 0.0)
        length.SetDouble(measure->width);
    if (width.AsDouble() == 0.0)
        width.SetDouble(measure->height);
    m_index.FindTextColumns();
}
