// Inserting fragments, and their variables.
#include "standin/host/api2d/record_array.h"
#include "standin/host/api2d/support.h"
#include "standin/host/fragments/files.h"
#include "standin/host/model/group.h"

using namespace standin;

namespace {

// A fragment loaded into one document, ready to be inserted there any number of times. The
// document lists it by reference among its belongings.
struct Definition : Entity {
    Document* document = nullptr;
    std::wstring localName;
    Fragment fragment;
};

/// A document has one definition under each local name.
Definition& DefinitionNamed(Document& document, const std::wstring& localName)
{
    // Belongings are bare references that outlive what they name, such as an array the caller has
    // deleted. The dead ones are swept out here.
    std::erase_if(document.belongings, [](HostRef belonging) { return !Find(belonging); });
    for (const HostRef belonging : document.belongings)
        if (Definition* definition = Find<Definition>(belonging); definition && definition->localName == localName)
            return *definition;

    // The fragment is still empty at this point; LoadFragmentDefinition fills it in.
    Definition& definition = Create<Definition>();
    definition.document = &document;
    definition.localName = localName;
    document.belongings.push_back(definition.ref);
    return definition;
}

Placement PlacementFrom(const cFragmentPlacement* record)
{
    const cFragmentPlacement given = Required(record);
    // An infinite scale would pass the test for a positive one, so this check is needed as well.
    RequireFinite({given.x, given.y, given.scale, given.angle});
    Require(given.scale > 0.0, "the scale is not positive");
    return {.origin = {given.x, given.y}, .angle = given.angle, .scale = given.scale};
}

std::vector<ObjectData> ObjectsToInsert(const Fragment& fragment, int currentLayer)
{
    std::vector<ObjectData> objects = fragment.build({});
    // With 0 the objects keep the layers that the fragment gives them.
    if (currentLayer)
        for (ObjectData& object : objects)
            object.layer = ActiveDocument().currentLayer;
    return objects;
}

Object& GetInsertion(HostRef reference)
{
    Object& insertion = Get<Object>(reference);
    // InsertFragment sets the builder, so it marks an object whose children can be built anew.
    Require(insertion.builder != nullptr, "not the insertion of a fragment");
    return insertion;
}

/// A name that fills its field is not terminated.
Bytes ItemOf(const Variable& variable)
{
    // Members not named here start as zeros, so a shorter name ends up terminated although copy
    // writes no terminator.
    cInsertionVariable item{.value = variable.value};
    variable.name.copy(item.name, std::size(item.name));
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&item);
    return {bytes, bytes + sizeof item};
}

} // namespace

HostRef __stdcall LoadFragmentDefinition(const wchar_t* path, const wchar_t* localName, int)
{
    return HostCall(__func__, [&] {
        // Loaded before the definition is looked up, so an unreadable file leaves an existing
        // definition as it was. Loading under a known name replaces the fragment and returns the
        // same reference; insertions made earlier keep their own children.
        Fragment fragment = LoadFragment(RequiredText(path));
        Definition& definition = DefinitionNamed(ActiveDocument(), RequiredText(localName));
        definition.fragment = std::move(fragment);
        return definition.ref;
    });
}

HostRef __stdcall InsertFragment(HostRef definition, int currentLayer, const cFragmentPlacement* placement, int)
{
    return HostCall(__func__, [&] {
        const Definition& inserted = Get<Definition>(definition);
        Require(inserted.document == &ActiveDocument(), "the definition is in another document");

        ObjectData data{{.shape = {ObjectType::FragmentInsertion}, .placement = PlacementFrom(placement)}};
        data.children = ObjectsToInsert(inserted.fragment, currentLayer);
        // The insertion gets its own copy of the variables and the builder, so a later change of
        // the definition does not reach it. SetInsertionVariables works from these two.
        Object& insertion = DrawObject(data);
        insertion.variables = inserted.fragment.variables;
        insertion.builder = inserted.fragment.build;
        return insertion.ref;
    });
}

HostRef __stdcall InsertFragmentGroup(const wchar_t* path, int currentLayer, const cFragmentPlacement* placement, int)
{
    return HostCall(__func__, [&] {
        // The placement is checked and the file loaded before the group is made, so bad input
        // leaves no empty group behind.
        const Transform frame = PlacementFrom(placement).ToTransform();
        std::vector<ObjectData> objects = ObjectsToInsert(LoadFragment(RequiredText(path)), currentLayer);

        Document& document = ActiveDocument();
        Group& group = AddGroup(document, /*temporary=*/false);
        for (ObjectData& data : objects) {
            // No insertion is created that could hold the placement, so it is worked into each
            // object.
            Apply(data, frame);
            Join(group, AddObject(*document.currentView, data));
        }
        return group.ref;
    });
}

HostRef __stdcall GetInsertionVariables(HostRef insertion)
{
    return HostCall(__func__, [&]() -> HostRef {
        Document* fragment = Find<Document>(insertion);
        // The reference may name an open document, whose own variables are meant, or an insertion.
        const std::vector<Variable>& variables = fragment ? fragment->variables : GetInsertion(insertion).variables;
        if (variables.empty())
            return 0;

        // The array is a copy: editing it changes nothing until SetInsertionVariables is called.
        // It joins the belongings of the document concerned.
        RecordArray& array = Create<RecordArray>(ArrayType::Variables);
        for (const Variable& variable : variables)
            array.items.push_back(ItemOf(variable));
        (fragment ? fragment : GetInsertion(insertion).view->document)->belongings.push_back(array.ref);
        return array.ref;
    });
}

int __stdcall SetInsertionVariables(HostRef insertion, HostRef array, int)
{
    return HostCall(__func__, [&] {
        Object& changed = GetInsertion(insertion);
        const RecordArray& given = Get<RecordArray>(array);
        Require(given.type == ArrayType::Variables, "not an array of variables");

        // The new values are collected in a copy and stored at the very end, so a failure in the
        // builder leaves the insertion unchanged.
        std::vector<Variable> variables = changed.variables;
        for (const Bytes& bytes : given.items) {
            cInsertionVariable item;
            std::memcpy(&item, bytes.data(), sizeof item);
            // ItemOf cuts long names to the field, so only that much is compared. If the field
            // held 8 characters, the variable thickness would match thicknes. Names without a
            // match are passed over, and the last of several items for one variable wins.
            for (Variable& variable : variables)
                if (variable.name.substr(0, std::size(item.name)) == host::TextOf(item.name))
                    variable.value = item.value;
        }

        // Built before the old children are erased, since the builder may throw.
        const std::vector<ObjectData> objects = changed.builder(variables);
        // The loop relies on Erase taking the child out of this list.
        while (!changed.children.empty())
            Erase(*changed.children.back());
        for (const ObjectData& data : objects)
            AddChild(changed, data);
        changed.variables = std::move(variables);
    });
}
