/// What the two tables under the sheet show.
#pragma once

#include "standin/host/window/table.h"

namespace standin {

std::vector<Table::Column> SpecificationColumns();
/// The entries of the current sheet that are bound to its objects, section by section.
void ListSpecification(Table& table);

std::vector<Table::Column> AssemblyColumns();
/// The components of the active 3D document.
void ListAssembly(Table& table);

} // namespace standin
