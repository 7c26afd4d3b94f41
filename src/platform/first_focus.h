// The keyboard focus when a page is shown in a window that was hidden.
#pragma once

class wxWindow;

// GTK gives a window shown again without a focused control the focus at its first control in
// Tab order. A page built while the window was hidden is passed over the first time: GTK looks
// before the new controls have taken their places. Call once the window is shown: where no
// control has the focus, this moves it as GTK would have. Does nothing elsewhere, where the
// toolkit finds the first control whenever the page was built.
void FocusFirstControlIfNone(wxWindow* topLevel, wxWindow* shown);
