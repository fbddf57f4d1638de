/// Dressing a fragment as an element's picture, and measuring it. All of it changes the host's current document.
#pragma once

#include "platform/framework/text.h"
#include "platform/vardel/automation/api5_documents.h"
#include "platform/vardel/automation/object_texts.h"
#include "platform/vardel/records.h"

class CElementWriter;

struct cFragmentMeasure {
    /// A fragment with nothing to measure counts as 1 by 1. A drawing of no extent, or one whose rectangle the host
    /// refuses, measures 0.
    double width = 1.0;
    double height = 1.0;
    cHostRect bounds;
    int annotations = 0;
};

struct cFragmentGroup {
    HostRef group = 0;
    int objects = 0;
    int annotations = 0;
};

/// Switches the layers, removes what is no part of the picture and fills in the texts; then measures what is left.
cFragmentMeasure MeasureFragment(const CElementWriter& writer, const Api5Document2D& document);

/// Hides or shows the layer of each check box, as the folder's first record has it.
void ApplyCheckLayers(const Api5Document2D& document, const CElementWriter& writer);

/// Deletes points, dimensions and axes, and groups everything else.
cFragmentGroup GroupFragmentObjects();

/// Multiplies the step of every hatch.
void ScaleType7Objects(double factor);

void SubstituteAttributeReferencesInGroup(const CElementWriter& writer, HostRef group);
/// In each item, replaces a reference such as A5 at the item's first 'A' by the element's value. Says whether
/// anything changed.
bool SubstituteAttributeReferences(const CElementWriter& writer, const host::TextContainer& text);
