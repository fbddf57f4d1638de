#pragma once

/// The command that builds the objects of the current sheet, and those of the sibling libraries, into one assembly.
/// The assembly stays open in the host.
void Create3DConstructionCommand();
