/// How tests and the host's window see the 3D documents; the rest is as in standin/host/steering.h.
/// A 3D call is counted and failed under a name such as "Document3D.Open" or "NewDocument3D".
#pragma once

#include "platform/vardel/constants.h"
#include "standin/host/api3d/model_file.h"

namespace standin {

struct OpenModel {
    std::wstring file;
    Model3D model;
    /// Whether the document has been rebuilt, and saved, since its last component was added.
    bool rebuilt = false;
    bool saved = false;
    /// The calls that update, finish, commit, rebuild or save the document or a part of it, in order, with their
    /// arguments: "Document3D.UpdateDocument", "Part3D.SetComponentOption(0)", "Part3D.Update",
    /// "Part3D.ApplyPlacement", "Part3D.FinishComponent", "Part3D.CommitComponent(1)",
    /// "Document3D.SetDocumentOption(2)", "Document3D.RebuildDocument", "Document3D.Save", "Document3D.SaveAs". Those
    /// of a new component go to its assembly.
    std::vector<std::string> calls{};
};

/// An empty assembly, which becomes the active 3D document.
STANDIN_API HostRef NewAssembly();
/// The newest open 3D document that is not hidden; 0 for none.
STANDIN_API HostRef ActiveDocument3D();
/// An open 3D document (0: the active one) as it stands.
STANDIN_API std::optional<OpenModel> ModelOf(HostRef document = 0);
STANDIN_API bool CloseDocument3D(HostRef document);

} // namespace standin
