/*
 * Turns a part or assembly text file into a Model3D and back, one keyword to a line. When reading,
 * the first keyword creates the model, and later lines go to its own part until a component line
 * opens a new target. A line that cannot be read rejects the whole file. Writing keeps to the same
 * order, with each component's name ahead of its details, so that the reader assigns them to the
 * right component.
 */
#include "standin/host/api3d/model_file.h"

#include "standin/host/model/text.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace standin {
namespace {

// Clearing the stream lets an empty value pass: at the end of the line getline sets the fail bit,
// which ReadPartLine would report as damage.
std::wstring RestOfLine(std::istream& line)
{
    std::string rest;
    std::getline(line >> std::ws, rest);
    line.clear();
    return FromUtf8(rest);
}

std::istream& operator>>(std::istream& in, Point3D& point)
{
    return in >> point.x >> point.y >> point.z;
}

std::ostream& operator<<(std::ostream& out, const Point3D& point)
{
    return out << point.x << ' ' << point.y << ' ' << point.z;
}

bool ReadPartLine(const std::string& keyword, std::istream& line, ModelPart& part)
{
    if (keyword == "colour") {
        // Read as unsigned so that a value above 7FFFFFFF still fits; 3C78B4 becomes 3963060,
        // which is blue 60, green 120 and red 180.
        unsigned colour = 0;
        double opacity = 0;
        line >> std::hex >> colour >> std::dec >> opacity;
        part.colour = {static_cast<int>(colour), opacity};
    } else if (keyword == "variable") {
        std::string name;
        double value = 0;
        // The name must be free of blanks, since >> stops at the first one.
        line >> name >> value;
        part.variables.push_back({FromUtf8(name), value});
    } else if (keyword == "mirror-of") {
        part.mirrorOf = RestOfLine(line);
    } else if (keyword == "file") {
        part.file = RestOfLine(line);
    } else if (keyword == "flag") {
        line >> part.flag;
    } else if (keyword == "colour-mode") {
        line >> part.colourMode;
    } else if (keyword == "placement") {
        line >> part.placement.origin >> part.placement.firstAxis >> part.placement.secondAxis;
    } else if (keyword != "view") {
        return false;
    }
    // Too few values or a malformed number fail here; text left over after the values is ignored.
    return !line.fail();
}

void WritePart(std::ostream& out, const ModelPart& part)
{
    if (!part.mirrorOf.empty())
        out << "mirror-of " << ToUtf8(part.mirrorOf) << '\n';
    if (part.colour)
        out << "colour " << std::hex << part.colour->colour << std::dec << ' ' << part.colour->opacity << '\n';
    for (const PartVariable& variable : part.variables)
        out << "variable " << ToUtf8(variable.name) << ' ' << variable.value << '\n';
}

void WriteComponent(std::ostream& out, const ModelPart& component)
{
    const PartPlacement& placement = component.placement;
    out << "\ncomponent " << ToUtf8(component.name) << "\nfile " << ToUtf8(component.file) << "\nflag "
        << component.flag << "\nplacement " << placement.origin << "  " << placement.firstAxis << "  "
        << placement.secondAxis << "\ncolour-mode " << component.colourMode << '\n';
    WritePart(out, component);
}

} // namespace

std::optional<Model3D> ReadModelFile(const std::wstring& path)
try {
    std::optional<Model3D> model;
    std::ifstream file{std::filesystem::path(path)};
    for (std::string text; std::getline(file, text);) {
        std::istringstream line(text);
        std::string keyword;
        if (!(line >> keyword) || keyword.starts_with('#'))
            continue;
        if (!model) {
            if (keyword != "part" && keyword != "assembly")
                return std::nullopt;
            model.emplace().assembly = keyword == "assembly";
        } else if (keyword == "component") {
            model->components.emplace_back().name = RestOfLine(line);
        } else if (!ReadPartLine(keyword, line, model->components.empty() ? model->part : model->components.back())) {
            return std::nullopt;
        }
    }
    return model;
} catch (const std::exception&) {
    return std::nullopt;
}

bool WriteModelFile(const std::wstring& path, const Model3D& model)
{
    std::ofstream file{std::filesystem::path(path)};
    // With 17 significant digits a double reads back as exactly the same value.
    file.precision(std::numeric_limits<double>::max_digits10);
    file << (model.assembly ? "assembly\n" : "part\n");
    WritePart(file, model.part);
    for (const ModelPart& component : model.components)
        WriteComponent(file, component);
    // Flushing first brings errors of buffered output into the result.
    return file.flush().good();
}

} // namespace standin
