#include "platform/vardel/automation/api5_members.h"
#include "standin/host/automation/documents.h"
#include "standin/host/automation/raster.h"
#include "standin/host/automation/received_arguments.h"
#include "standin/host/automation/user_data.h"
#include "standin/host/fragments/files.h"
#include "standin/host/model/validity.h"

namespace standin {
namespace {

class RasterParam : public LateBound {
public:
    long format = 0;
    double scale = 1.0;

private:
    IID AlsoKnownAs() const override { return api5::raster::kIid; }

    std::span<const Member> Members() const override
    {
        using namespace api5::raster;
        constexpr WORD kPut = DISPATCH_PROPERTYPUT;
        static constexpr Member kMembers[] = {
            {kFormat, kSetFormat, Bind<&RasterParam::SetFormat>, kPut},
            {kScale, kSetScale, Bind<&RasterParam::SetScale>, kPut},
            {kColorDepth, kSetColorDepth, Bind<&RasterParam::Receive<kSetColorDepth>>, kPut},
            {kColorSource, kSetColorSource, Bind<&RasterParam::Receive<kSetColorSource>>, kPut},
            {kThinLines, kSetThinLines, Bind<&RasterParam::Receive<kSetThinLines>>, kPut},
        };
        return kMembers;
    }

    static constexpr char kSetFormat[] = "Api5RasterParam::SetFormat";
    static constexpr char kSetScale[] = "Api5RasterParam::SetScale";
    static constexpr char kSetColorDepth[] = "Api5RasterParam::SetColorDepth";
    static constexpr char kSetColorSource[] = "Api5RasterParam::SetColorSource";
    static constexpr char kSetThinLines[] = "Api5RasterParam::SetThinLines";

    void SetFormat(ComVariant value)
    {
        ReceiveArgument(kSetFormat, value);
        format = value.AsLong();
    }

    void SetScale(ComVariant value)
    {
        ReceiveArgument(kSetScale, value);
        scale = value.AsDouble();
    }

    /// The painter has one way of drawing, so the other settings are only reported.
    template <const char* call>
    void Receive(ComVariant value)
    {
        ReceiveArgument(call, value);
    }
};

class Document2D : public LateBound {
public:
    explicit Document2D(HostRef document) : m_document(document) {}

private:
    IID AlsoKnownAs() const override { return api5::document2d::kIid; }

    std::span<const Member> Members() const override
    {
        using namespace api5::document2d;
        static constexpr Member kMembers[] = {
            {kSetCurrentLayer, "Api5Document2D::SetCurrentLayer", Bind<&Document2D::SetCurrentLayer>},
            {kGetLayer, "Api5Document2D::GetLayer", Bind<&Document2D::GetLayer>},
            {kExistObject, "Api5Document2D::ExistObject", Bind<&Document2D::ExistObject>},
            {kGetObjectParam, "Api5Document2D::GetObjectParam", Bind<&Document2D::GetObjectParam>},
            {kOpen, "Api5Document2D::Open", Bind<&Document2D::Open>},
            {kClose, "Api5Document2D::Close", Bind<&Document2D::Close>},
            {kExportRaster, "Api5Document2D::ExportRaster", Bind<&Document2D::ExportRaster>},
            {kCreateRasterParam, "Api5Document2D::CreateRasterParam", Bind<&Document2D::CreateRasterParam>},
        };
        return kMembers;
    }

    void OnFailure(DISPID member) override
    {
        if (Entity* document = Find(m_document); document && member == api5::document2d::kClose)
            document->closeFailed = true;
    }

    long SetCurrentLayer(ComVariant number)
    {
        ReceiveArgument("Api5Document2D::SetCurrentLayer", number);
        Document& document = Get<Document>(m_document);
        const Layer& layer = EnsureLayer(document, number.AsLong());
        document.currentLayer = number.AsLong();
        return layer.ref;
    }

    long GetLayer(long number)
    {
        const Layer* layer = FindLayer(Get<Document>(m_document), number);
        return layer ? layer->ref : 0;
    }

    bool ExistObject(long object) { return IsReportedValid(object); }

    bool GetObjectParam(long object, UserParam* data)
    {
        const auto& stored = Get<Object>(object).library;
        Require(stored.has_value(), "not a library object");
        Required(data).Receive(*stored);
        return true;
    }

    bool Open(std::wstring path, ComVariant hidden)
    {
        ReceiveArgument("Api5Document2D::Open", hidden);
        Require(!Find(m_document), "a document is open already");
        m_document = LoadDocument(path, DocumentKind::Fragment, hidden.AsBool()).ref;
        return true;
    }

    bool Close()
    {
        CloseDocument(Get<Document>(m_document));
        return true;
    }

    ComPtr<RasterParam> CreateRasterParam() { return Make<RasterParam>(); }

    bool ExportRaster(std::wstring path, RasterParam* parameters)
    {
        Require(Required(parameters).format == api5::raster::kPngFormat, "not the PNG format");
        ExportPng(Get<Document>(m_document), parameters->scale, path);
        return true;
    }

    HostRef m_document;
};

} // namespace

ComPtr<LateBound> MakeDocument2D(HostRef document)
{
    return Make<Document2D>(document);
}

} // namespace standin
