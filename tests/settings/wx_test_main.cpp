// Test entry for code that logs through wxWidgets: the base library is initialised (no
// display, no GUI application) and a log target collects the messages.
#include <gtest/gtest.h>
#include <wx/init.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    wxInitializer initializer;
    if (!initializer.IsOk()) {
        std::fprintf(stderr, "wxWidgets could not be initialised\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
