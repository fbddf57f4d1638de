#include "objmodel/text/key_line.h"

cKeyLine::cKeyLine(std::wstring_view line)
{
    std::size_t split = line.find(L'=');
    if (split != line.npos) {
        kind = kKey;
    } else if (line.starts_with(L'[') && line.ends_with(L']')) {
        kind = kSection;
        line = line.substr(1, line.size() - 2);
        split = line.find(L'_');
    } else {
        return;
    }
    name = line.substr(0, split);
    if (split != line.npos)
        value = line.substr(split + 1);
}

int ParseKeyLine(CString& name, CString& value, const CString& line)
{
    // The line may be one of the two outputs.
    const CString held = line;
    const cKeyLine parts(held);
    if (parts.kind != cKeyLine::kOther) {
        name = parts.name;
        value = parts.value;
    }
    return parts.kind;
}
