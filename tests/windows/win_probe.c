/* Looks at the tool's window from outside, as a Windows program would, so the Wine tests find
   controls where they are now rather than at places measured once. Run under Wine:

     win_probe rects ID...   one line per id: "ID LEFT TOP WIDTH HEIGHT VISIBLE" in screen
                             pixels, or "ID missing"
     win_probe text ID       the control's text, UTF-8, as is

   The window is the visible top-level window titled "Dravelink Config Tool"; a control is
   the first of its descendants with that window id. Exit status 2 when there is no window. */
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

static const wchar_t *const WindowTitle = L"Dravelink Config Tool";

struct Search {
    int id;
    HWND found;
};

static BOOL CALLBACK MatchId(HWND window, LPARAM data) {
    struct Search *search = (struct Search *)data;
    if (GetDlgCtrlID(window) == search->id) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

static HWND Control(HWND top, int id) {
    struct Search search = {id, NULL};
    EnumChildWindows(top, MatchId, (LPARAM)&search);
    return search.found;
}

static void PrintUtf8(const wchar_t *text, int length) {
    int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, NULL, 0, NULL, NULL);
    char *out = malloc(bytes + 1);
    WideCharToMultiByte(CP_UTF8, 0, text, length, out, bytes, NULL, NULL);
    fwrite(out, 1, bytes, stdout);
    free(out);
}

int main(int argc, char **argv) {
    /* Texts keep their line breaks as they are. */
    _setmode(_fileno(stdout), _O_BINARY);
    HWND top = FindWindowW(NULL, WindowTitle);
    if (top == NULL || !IsWindowVisible(top)) {
        fputs("no window\n", stderr);
        return 2;
    }
    if (argc >= 3 && strcmp(argv[1], "rects") == 0) {
        for (int i = 2; i < argc; ++i) {
            int id = atoi(argv[i]);
            HWND control = Control(top, id);
            RECT r;
            if (control == NULL || !GetWindowRect(control, &r)) {
                printf("%d missing\n", id);
                continue;
            }
            printf("%d %ld %ld %ld %ld %d\n", id, r.left, r.top, r.right - r.left,
                   r.bottom - r.top, IsWindowVisible(control) ? 1 : 0);
        }
        return 0;
    }
    if (argc == 3 && strcmp(argv[1], "text") == 0) {
        HWND control = Control(top, atoi(argv[2]));
        if (control == NULL) {
            fputs("missing\n", stderr);
            return 1;
        }
        int length = GetWindowTextLengthW(control);
        wchar_t *text = calloc(length + 1, sizeof(wchar_t));
        length = GetWindowTextW(control, text, length + 1);
        PrintUtf8(text, length);
        free(text);
        return 0;
    }
    fputs("usage: win_probe rects ID... | win_probe text ID\n", stderr);
    return 1;
}
