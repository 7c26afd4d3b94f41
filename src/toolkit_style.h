// Makes the toolkit's widgets as compact as the window's fixed layout expects.
#pragma once

class wxWindow;

// Call on the top-level window before its children are created (they inherit its font).
// Does nothing where the toolkit needs no help.
void ApplyCompactToolkitStyle(wxWindow* topLevel);
