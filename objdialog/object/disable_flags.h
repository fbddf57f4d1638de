#pragma once

/// The bits by which a caller switches controls of the object dialog off. Other libraries pass them as numbers.
enum DisableFlag : int {
    kDisableSizes = 0x01,
    kDisablePosition = 0x02,
    kDisableRelativeLevel = 0x04,
    kDisableAbsoluteLevel = 0x08,
    kDisableSpecification = 0x10,
    kDisablePlacementMode = 0x20,
    /// The list of bases is the caller's: it cannot be changed, and is shown in edit mode too.
    kDisableBaseList = 0x40,
    /// The preview has no markers, and the base point cannot be picked.
    kDisableHotPoints = 0x80,
};
