// Accessible names for the controls that show no text of their own.
#pragma once

class DravCfg;

// Gives every drop-down, spin field, the skin list, the skin text box and the two picture
// buttons the name a screen reader announces, taken from the label beside the control. Call
// once, after all pages are built. Does nothing where the toolkit names controls itself.
void NameUnlabelledControls(DravCfg& window);
