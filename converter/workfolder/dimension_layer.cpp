/*
 * Goes through the objects of the current document and puts each dimension on one numbered layer,
 * which gets its name and colour from parameters prepared once in the constructor.
 */
#include "converter/workfolder/dimension_layer.h"

#include <windows.h>

#include "converter/services/folders.h"
#include "converter/services/log.h"
#include "platform/framework/code_page.h"
#include "platform/vardel/iterators.h"
#include "platform/vardel/parameters.h"

cDimensionLayer::cDimensionLayer() : m_parameters{.colour = RGB(50, 150, 255)}
{
    host::SetText(m_parameters.name, ToAnsi(kCaption));
    CreateRootFolder();
}

bool cDimensionLayer::MoveDimensions() const
{
    bool moved = false;
    for (const HostRef object : host::Objects()) {
        if (!IsDimension(host::TypeOf(object)))
            continue;
        // Asked for only when a dimension turns up, so a document without dimensions keeps its
        // current layer.
        const HostRef layer = SetCurrentLayer(kNumber);
        if (layer == 0) {
            Log(L"Не удалось создать слой для размеров");
            // This dimension stays where it was; the next one tries the layer again.
            continue;
        }
        host::SetParameters(layer, m_parameters);
        SetObjectLayer(object, kNumber);
        moved = true;
    }
    return moved;
}
