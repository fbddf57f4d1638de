/// The statements of a fragment or a sheet, and what running them draws.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "standin/host/model/object_data.h"

namespace standin {

struct Statement {
    int line = 0;
    std::wstring keyword;
    std::wstring arguments;
};

using Script = std::vector<Statement>;

struct Drawing {
    struct ViewData {
        double scale = 1.0;
        std::vector<ObjectData> objects{};
    };

    struct LayerData {
        int number = 0;
        LayerState state = LayerState::Visible;
        std::uint32_t colour = 0;
        std::wstring name;
    };

    /// With the values that it was drawn for.
    std::vector<Variable> variables;
    /// Never empty.
    std::vector<ViewData> views;
    std::vector<LayerData> layers;
    std::vector<SpecEntry> unboundEntries;
};

/// Blank lines and comments are left out.
Script SplitStatements(std::wstring_view text);
/// Variables that are not given take their defaults. Refuses a faulty statement, naming its line.
Drawing Run(const Script& script, const std::vector<Variable>& given);

} // namespace standin
