#include "shell/level/change_level.h"

#include "objmodel/placed/object.h"
#include "objmodel/text/text_utils.h"
#include "platform/framework/ui/message_box.h"
#include "platform/framework/ui/resources.h"
#include "platform/vardel/iterators.h"
#include "platform/vardel/parameters.h"
#include "resources/plotix/resource_ids.h"
#include "shell/application/vardel.h"
#include "shell/exports/object_level.h"
#include "shell/level/new_level_page.h"

#include <cmath>

/// The callback of the command's point request, which goes on until the page is confirmed.
extern "C" __declspec(dllexport) int __stdcall NEWLEVEL(int, double*, double*, cCursorRequest*, cPhantom*, int)
{
    const cPropertyPanelNewLevelHz* page = cPropertyPanelNewLevelHz::Current();
    return !page || !page->IsDone();
}

namespace {

/// Marks closer than this, in metres, are the same.
constexpr double kLevelTolerance = 0.001;

struct SelectedObject {
    HostRef reference;
    double level;
};

bool IsOurs(HostRef object)
{
    wchar_t file[MAX_PATH] = {};
    wchar_t name[MAX_PATH] = {};
    return host::TypeOf(object) == ObjectType::Macro &&
           GetLibraryObjectOwner(object, file, MAX_PATH, name, MAX_PATH, nullptr) &&
           ToLowerAscii(host::TextOf(file)).Find(kOwnerFile) >= 0;
}

std::vector<SelectedObject> CollectSelection()
{
    std::vector<SelectedObject> objects;
    for (const HostRef reference : host::ObjectsWhileValid(ObjectType::Selection)) {
        // Not through plotix_GetLevel_2010: its 0.0 for a failed reading would pass for a mark, and be written back.
        cObject object;
        if (IsOurs(reference) && object.LoadFromHost(reference))
            objects.push_back({reference, object.GetLevel()});
    }
    return objects;
}

/// The first object's mark, when all the others have it too.
std::optional<double> CommonLevel(const std::vector<SelectedObject>& objects)
{
    const double first = objects.front().level;
    const auto isSame = [first](const SelectedObject& object) {
        return std::abs(object.level - first) < kLevelTolerance;
    };
    return std::ranges::all_of(objects, isSame) ? std::optional(first) : std::nullopt;
}

/// Shows the panel until its page is confirmed, the request is cancelled or a point is clicked; true for a click.
bool RunRequest(api7::IPropertyManager* manager)
{
    cCursorRequest request;
    request.pointCallback = NEWLEVEL;
    request.flag = 1;
    request.module = ui::ThisModule();
    cPhantom phantom;
    phantom.kind = PhantomKind::RubberBand;
    double x = 0.0;
    double y = 0.0;
    PrepareInteractiveInput();
    return RequestPoint(&request, &x, &y, &phantom, manager) != 0;
}

} // namespace

void ChangeLevelCommand()
{
    const std::vector<SelectedObject> objects = CollectSelection();
    if (objects.empty()) {
        ui::ShowMessage(ui::LoadText(IDS_NOTHING_SELECTED));
        return;
    }

    const auto manager = ulm::cVardel::Get().GetApplication().Get(&api7::IApplication::GetPropertyManager);
    manager.Call(&api7::IPropertyManager::SetLayout, api7::kRequestLayout);
    // The host's events change the page while the request runs.
    cPropertyPanelNewLevelHz page(manager, CommonLevel(objects));
    if (!RunRequest(manager.Raw()) && !page.IsDone())
        return;

    for (const SelectedObject& object : objects) {
        if (const auto increment = page.GetIncrement())
            SetObjectLevel(object.reference, object.level + *increment);
        else if (const auto mark = page.GetNewMark())
            SetObjectLevel(object.reference, *mark);
    }
}
