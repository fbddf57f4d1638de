#pragma once

/// Gives the selected objects of this library a new elevation mark, or adds an increment to the mark of each, as the
/// designer asks on a page of the host's property panel.
void ChangeLevelCommand();
