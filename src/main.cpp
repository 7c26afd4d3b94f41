/*
 * Gives the program its entry point, which wxWidgets uses to create a DravCfgApp and run it.
 */
#include "app.h"

wxIMPLEMENT_APP(DravCfgApp);
