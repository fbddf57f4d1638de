/// Documents with their views and layers.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "standin/host/model/object.h"

namespace standin {

struct View : Entity {
    ObjectType Type() const override { return ObjectType::View; }

    Document* document = nullptr;
    int number = 0;
    double scale = 1.0;
    /// The objects that stay, by their place in the drawing order.
    std::map<std::int64_t, Object*> objects;
};

struct Layer : Entity {
    ObjectType Type() const override { return ObjectType::Layer; }

    int number = 0;
    LayerState state = LayerState::Visible;
    std::uint32_t colour = 0;
    std::wstring name;
};

struct SpecStyle {
    /// The full path of its library.
    std::wstring library;
    int number = 0;
    bool attached = true;
};

/// A sheet or a fragment.
struct Document : Entity {
    ObjectType Type() const override { return ObjectType::Document; }
    const char* OpenAs() const override { return hidden ? "hidden document" : nullptr; }

    DocumentKind kind = DocumentKind::Sheet;
    std::wstring path;
    bool hidden = false;
    /// A view's number is its index.
    std::vector<View*> views;
    View* currentView = nullptr;
    std::map<int, Layer*> layers;
    int currentLayer = 0;
    /// Of a fragment.
    std::vector<Variable> variables;
    std::vector<HostRef> selection;
    std::vector<SpecStyle> specStyles;
    /// The numbers of the line styles loaded from libraries.
    std::set<int> lineStyles;

    std::set<HostRef> groups;
    std::set<HostRef> specObjects;
    /// Other entities that go when the document closes: fragment definitions, arrays of variables.
    std::vector<HostRef> belongings;
    /// The open groups and macro objects, innermost last.
    std::vector<HostRef> collectors;
};

/// A 3D model's file, opened through OpenFragmentFile. The host takes it for lines of text.
struct ModelFile : Entity {
    ObjectType Type() const override { return ObjectType::Document; }
    const char* OpenAs() const override { return "model file"; }

    std::wstring path;
    /// What saving it adds at its end.
    std::string unsavedLines;
};

/// A new document with one view, made current.
Document& OpenDocument(DocumentKind kind, const std::wstring& path, bool hidden);
/// When it was current, the one that was current before it is again.
void CloseDocument(Document& document);
void Activate(Document& document);
/// Null when no document is open.
Document* FindActiveDocument();
/// Refuses when there is none.
Document& ActiveDocument();
/// The document of a reference, or for 0 the active one.
Document& DocumentOrActive(HostRef reference);
/// The model file that was opened last and is still open, or null.
ModelFile* FindActiveModelFile();

View& AddView(Document& document, double scale);
/// Refuses a number that no view has.
View& ViewByNumber(const Document& document, int number);
/// Null when the document has no such layer.
Layer* FindLayer(const Document& document, int number);
Layer& EnsureLayer(Document& document, int number);

} // namespace standin
