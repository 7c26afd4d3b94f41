// Makes the toolkit's widgets as compact as the window's design expects.
#pragma once

// Call before the window's controls are created; once per process is enough. Does nothing
// where the toolkit needs no help.
void ApplyCompactToolkitStyle();
