#include "standin/host/fragments/script.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

#include "standin/host/fragments/arguments.h"
#include "standin/host/model/gate.h"
#include "standin/host/model/text.h"

namespace standin {

namespace {

/// A variable can be any number that a designer types, and must not make a loop run for minutes.
constexpr int kMaxRepeats = 100000;
constexpr int kMaxBlockDepth = 32;
constexpr int kMaxRecordSize = 65536;

using Statements = std::span<const Statement>;

bool OpensBlock(const Statement& statement)
{
    return statement.keyword == L"repeat" || statement.keyword == L"if" || statement.keyword == L"macro";
}

/// The statements between the first one and its `end`.
Statements BlockOf(Statements statements)
{
    int depth = 0;
    for (std::size_t i = 0; i < statements.size(); ++i) {
        depth += OpensBlock(statements[i]) - (statements[i].keyword == L"end");
        Require(depth <= kMaxBlockDepth, "blocks are nested too deeply");
        if (depth == 0)
            return statements.subspan(1, i - 1);
    }
    throw Refusal("a block has no end");
}

/// A frame of three points, as shapes hold one.
std::vector<Point> FramePoints(Point origin, double size, double angle)
{
    return {origin, origin + Direction(angle) * size, origin + Direction(angle + 90.0) * size};
}

class Interpreter {
public:
    explicit Interpreter(const std::vector<Variable>& given) : m_given(given) {}

    Drawing Draw(Statements statements)
    {
        try {
            RunAll(statements);
        } catch (const Refusal& refusal) {
            throw Refusal("line " + std::to_string(m_line) + ": " + refusal.what());
        }
        Objects();
        return std::move(m_drawing);
    }

private:
    using Handler = void (Interpreter::*)(Arguments&);

    void RunAll(Statements statements)
    {
        while (!statements.empty()) {
            const Statement& statement = statements.front();
            m_line = statement.line;
            m_block = OpensBlock(statement) ? BlockOf(statements) : Statements();
            statements = statements.subspan(OpensBlock(statement) ? m_block.size() + 2 : 1);

            Arguments arguments(statement.arguments, m_values);
            (this->*HandlerOf(statement.keyword))(arguments);
            Require(arguments.AtEnd(), "too many arguments");
        }
    }

    static Handler HandlerOf(const std::wstring& keyword)
    {
        using I = Interpreter;
        static const std::map<std::wstring_view, Handler> kHandlers = {
            {L"var", &I::OnVar},       {L"let", &I::OnLet},           {L"repeat", &I::OnRepeat},
            {L"if", &I::OnIf},         {L"layer", &I::OnLayer},       {L"style", &I::OnStyle},
            {L"line", &I::OnLine},     {L"rect", &I::OnRect},         {L"poly", &I::OnPoly},
            {L"circle", &I::OnCircle}, {L"arc", &I::OnArc},           {L"text", &I::OnText},
            {L"point", &I::OnPoint},   {L"hatch", &I::OnHatch},       {L"dimension", &I::OnDimension},
            {L"leader", &I::OnLeader}, {L"position", &I::OnPosition}, {L"fill", &I::OnFill},
            {L"object", &I::OnObject}, {L"attr", &I::OnAttr},         {L"record", &I::OnRecord},
            {L"view", &I::OnView},     {L"shape", &I::OnShape},       {L"layerinfo", &I::OnLayerInfo},
            {L"macro", &I::OnMacro},   {L"owner", &I::OnOwner},       {L"item", &I::OnItem},
            {L"bytes", &I::OnBytes},   {L"model", &I::OnModel},       {L"spec", &I::OnSpec},
            {L"column", &I::OnColumn}, {L"value", &I::OnValue},
        };
        const auto found = kHandlers.find(keyword);
        if (found == kHandlers.end())
            throw Refusal("unknown statement " + ToUtf8(keyword));
        return found->second;
    }

    // Where things go

    std::vector<ObjectData>& Objects()
    {
        if (m_macro)
            return m_macro->children;
        if (m_drawing.views.empty())
            m_drawing.views.emplace_back();
        return m_drawing.views.back().objects;
    }

    ObjectData& LastObject()
    {
        Require(!Objects().empty(), "no object stands before it");
        return Objects().back();
    }

    SpecEntry& LastEntry()
    {
        std::vector<SpecEntry>& entries = m_lastEntryBound ? LastObject().specEntries : m_drawing.unboundEntries;
        Require(!entries.empty(), "no specification entry stands before it");
        return entries.back();
    }

    void Add(Shape shape)
    {
        Require(IsWellFormed(shape), "the object lacks points or texts, or has too many");
        Objects().push_back({{.shape = std::move(shape), .layer = m_layer}});
    }

    void AddSegments(const std::vector<Point>& points)
    {
        for (std::size_t i = 1; i < points.size(); ++i)
            Add(MakeLine(points[i - 1], points[i], m_style));
    }

    void AddLeader(ObjectType type, std::size_t textCount, Arguments& arguments)
    {
        const Point tip = arguments.Position();
        const Point shelf = arguments.Position();
        Shape shape{.type = type, .points = FramePoints(shelf, arguments.Number(), 0.0)};
        shape.points.insert(shape.points.begin(), tip);
        while (!arguments.AtEnd())
            shape.texts.push_back(arguments.Lines());
        shape.texts.resize(std::max(shape.texts.size(), textCount));
        Add(std::move(shape));
    }

    // Values and control

    void OnVar(Arguments& arguments)
    {
        Variable variable{arguments.Name(), arguments.Number()};
        if (const auto given = std::ranges::find(m_given, variable.name, &Variable::name); given != m_given.end())
            variable.value = given->value;
        m_values[variable.name] = variable.value;
        m_drawing.variables.push_back(std::move(variable));
    }

    void OnLet(Arguments& arguments)
    {
        const Variable variable{arguments.Name(), arguments.Number()};
        m_values[variable.name] = variable.value;
    }

    void OnRepeat(Arguments& arguments)
    {
        const Statements block = m_block;
        const std::wstring counter = arguments.Name();
        const int count = arguments.Integer();
        for (int i = 0; i < count; ++i) {
            Require(++m_repeats <= kMaxRepeats, "too many repeats");
            m_values[counter] = i;
            RunAll(block);
        }
    }

    void OnIf(Arguments& arguments)
    {
        if (arguments.Number() != 0.0)
            RunAll(m_block);
    }

    void OnLayer(Arguments& arguments) { m_layer = arguments.Integer(); }
    void OnStyle(Arguments& arguments) { m_style = arguments.Integer(); }

    // Drawing

    void OnLine(Arguments& arguments) { AddSegments({arguments.Position(), arguments.Position()}); }
    void OnPoly(Arguments& arguments) { AddSegments(arguments.Positions()); }
    void OnLeader(Arguments& arguments) { AddLeader(ObjectType::Leader, kLeaderTexts, arguments); }
    void OnPosition(Arguments& arguments) { AddLeader(ObjectType::PositionLeader, 1, arguments); }

    void OnRect(Arguments& arguments)
    {
        const Point corner = arguments.Position();
        const Point size = arguments.Position();
        AddSegments({corner, corner + Point{size.x, 0.0}, corner + size, corner + Point{0.0, size.y}, corner});
    }

    void OnCircle(Arguments& arguments)
    {
        const Point centre = arguments.Position();
        Add({.type = ObjectType::Circle, .style = m_style, .points = FramePoints(centre, arguments.Number(), 0.0)});
    }

    void OnArc(Arguments& arguments)
    {
        const Point centre = arguments.Position();
        const double radius = arguments.Number();
        const double from = arguments.Number();
        const double sweep = arguments.Number() - from;
        const double turns = std::ceil(sweep / 360.0) - 1.0;
        Add({ObjectType::Arc, m_style, FramePoints(centre, radius, 0.0), from, sweep - 360.0 * turns});
    }

    void OnText(Arguments& arguments)
    {
        const Point origin = arguments.Position();
        const double height = arguments.Number();
        const double angle = arguments.Number();
        Add({.type = ObjectType::Text, .points = FramePoints(origin, height, angle), .texts = {arguments.Lines()}});
    }

    void OnPoint(Arguments& arguments)
    {
        const Point at = arguments.Position();
        Add({ObjectType::Point, arguments.Integer(), {at}});
    }

    void OnHatch(Arguments& arguments)
    {
        const double step = arguments.Number();
        const double angle = arguments.Number();
        Add({ObjectType::Hatch, m_style, arguments.Positions(), angle, step});
    }

    void OnDimension(Arguments& arguments)
    {
        const Point from = arguments.Position();
        const Point to = arguments.Position();
        const Point offset = Direction(AngleOf(to - from) + 90.0) * arguments.Number();
        Add({ObjectType::LinearDimension, m_style, {from, to, from + offset, to + offset}});
    }

    void OnFill(Arguments& arguments)
    {
        int colour = 0;
        for (const int shift : {0, 8, 16})
            colour |= (arguments.Integer() & 0xFF) << shift;
        Add({ObjectType::Fill, colour, arguments.Positions()});
    }

    void OnObject(Arguments& arguments) { Add({ObjectType{arguments.Integer()}, m_style, arguments.Positions()}); }

    // Attributes

    void OnAttr(Arguments& arguments)
    {
        const double type = arguments.Number();
        LastObject().attributes.push_back(
            {type, arguments.NextIsText() ? AttributeValue(arguments.String()) : arguments.Number()});
    }

    void OnRecord(Arguments& arguments)
    {
        const double type = arguments.Number();
        const int size = arguments.Integer();
        Require(size >= 0 && size <= kMaxRecordSize, "a record's size is out of range");
        Bytes record(size);
        const auto put = [&](int offset, auto field) {
            Require(offset >= 0 && offset <= size - static_cast<int>(sizeof field), "a field lies outside its record");
            std::memcpy(&record[offset], &field, sizeof field);
        };
        while (!arguments.AtEnd()) {
            const std::wstring kind = arguments.String();
            const int offset = arguments.Integer();
            Require(kind == L"int" || kind == L"float", "unknown kind of field");
            if (kind == L"int")
                put(offset, arguments.Integer());
            else
                put(offset, static_cast<float>(arguments.Number()));
        }
        LastObject().attributes.push_back({type, std::move(record)});
    }

    // What only saved documents hold

    void OnView(Arguments& arguments)
    {
        Require(!m_macro, "a view inside a macro object");
        m_drawing.views.push_back({arguments.Number()});
    }

    void OnLayerInfo(Arguments& arguments)
    {
        m_drawing.layers.push_back({arguments.Integer(), LayerState{arguments.Integer()},
                                    static_cast<std::uint32_t>(arguments.Integer()), arguments.String()});
    }

    void OnShape(Arguments& arguments)
    {
        Shape shape{.type = ObjectType{arguments.Integer()},
                    .style = arguments.Integer(),
                    .angle = arguments.Number(),
                    .span = arguments.Number()};
        while (arguments.NextIsText())
            shape.texts.push_back(arguments.Lines());
        shape.points = arguments.Positions();
        Add(std::move(shape));
    }

    void OnMacro(Arguments& arguments)
    {
        Add({ObjectType{arguments.Integer()}});
        ObjectData& macro = LastObject();
        macro.placement = {arguments.Position(), arguments.Number(), arguments.Integer() != 0, arguments.Number()};
        ObjectData* const outer = std::exchange(m_macro, &macro);
        RunAll(m_block);
        m_macro = outer;
    }

    void OnOwner(Arguments& arguments)
    {
        LastObject().library = {arguments.String(), arguments.String(), arguments.Integer(), arguments.HexBytes()};
    }

    void OnItem(Arguments& arguments)
    {
        std::optional<LibraryData>& library = LastObject().library;
        Require(library.has_value(), "the object has no owner");
        const std::wstring kind = arguments.String();
        if (kind == L"int")
            library->items.emplace_back(arguments.Integer());
        else if (kind == L"real")
            library->items.emplace_back(arguments.Number());
        else
            library->items.emplace_back(arguments.String());
    }

    void OnBytes(Arguments& arguments)
    {
        LastObject().attributes.push_back({arguments.Number(), arguments.HexBytes()});
    }
    void OnModel(Arguments& arguments) { LastObject().modelFile = arguments.String(); }

    void OnSpec(Arguments& arguments)
    {
        m_lastEntryBound = arguments.Integer() != 0;
        (m_lastEntryBound ? LastObject().specEntries : m_drawing.unboundEntries)
            .push_back({arguments.String(), arguments.Integer(), arguments.Integer(), arguments.Integer()});
    }

    void OnColumn(Arguments& arguments) { LastEntry().columns.insert({arguments.Integer(), arguments.String()}); }
    void OnValue(Arguments& arguments) { LastEntry().values.insert({arguments.Integer(), arguments.String()}); }

    const std::vector<Variable>& m_given;
    Drawing m_drawing;
    Values m_values;
    /// The body of the block that the running statement opens.
    Statements m_block;
    ObjectData* m_macro = nullptr;
    int m_line = 0;
    int m_layer = 0;
    int m_style = static_cast<int>(LineStyle::Main);
    int m_repeats = 0;
    bool m_lastEntryBound = false;
};

} // namespace

Script SplitStatements(std::wstring_view text)
{
    Script script;
    for (int number = 1; !text.empty(); ++number) {
        std::wstring_view line = text.substr(0, text.find(L'\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));

        const std::size_t start = line.find_first_not_of(L" \t\r\uFEFF");
        if (start == line.npos || line[start] == L'#')
            continue;
        line = line.substr(start, line.find_last_not_of(L'\r') + 1 - start);
        const std::wstring_view keyword = line.substr(0, line.find_first_of(L" \t#"));
        script.push_back({number, std::wstring(keyword), std::wstring(line.substr(keyword.size()))});
    }
    return script;
}

Drawing Run(const Script& script, const std::vector<Variable>& given)
{
    return Interpreter(given).Draw(script);
}

} // namespace standin
