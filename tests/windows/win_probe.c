/* Looks at the tool's window from outside, as a Windows program would, so the Wine tests find
   controls where they are now rather than at places measured once. Run under Wine:

     win_probe rects ID...   one line per id: "ID LEFT TOP WIDTH HEIGHT VISIBLE" in screen
                             pixels, or "ID missing"
     win_probe text ID       the control's text, UTF-8, as is
     win_probe field ID      the text in the edit box of a spin field, UTF-8
     win_probe items ID      a drop-down's entries, one per line, UTF-8
     win_probe at X Y        the id of the innermost shown control under the screen point,
                             0 when it is the window itself or outside it
     win_probe states ID...  one line per id: "ID STATE", whether the check box on the screen
                             shows its mark (0 or 1), or the drop-down's selection; "ID
                             missing" when there is no such control or it is not shown
     win_probe fit ID        whether the shown page with this id shows every control whole:
                             one line per fault (a control beyond its page or the page
                             beyond the window, two controls overlapping, a text wider or
                             taller than its control leaves room for), then "N faults";
                             exit status 3 when there is any
     win_probe copy TEXT     puts TEXT on the clipboard, as another program copying it
     win_probe resize W H    gives the window this outer size, as a user dragging its edge
                             would (the tests make it too small, to show that the fit check
                             sees what gets cut)
     win_probe close         asks the window to close, as its system menu's Close would
     win_probe hold FILE MS  opens FILE sharing nothing, as a virus scanner may, says "held"
                             and keeps it so for MS milliseconds (needs no window)

   The probe declares itself DPI-aware, as the tool does, so both see the same pixels.

   The window is the visible top-level window titled "Dravelink Config Tool"; a control is
   the first of its descendants with that window id. Exit status 2 when there is no window. */
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>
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

/* Whether a check box shows its check mark, from its pixels on the screen: the tool draws its
   check boxes itself (white text on black), so the box's own check state says nothing. The
   box is the white square at the control's left; a mark is dark pixels inside it. -1 when no
   box is seen (the control is not on the screen). */
static int CheckShown(HWND control) {
    RECT r;
    if (!IsWindowVisible(control) || !GetWindowRect(control, &r)) {
        return -1;
    }
    int side = r.bottom - r.top;
    HDC screen = GetDC(NULL);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, side, side);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, side, side, screen, r.left, r.top, SRCCOPY);
    SelectObject(memory, old);
    BITMAPINFO info = {0};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = side;
    info.bmiHeader.biHeight = -side;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    DWORD *pixels = calloc((size_t)side * side, sizeof(DWORD));
    GetDIBits(memory, bitmap, 0, side, pixels, &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(NULL, screen);
    int left = side, right = -1, top = side, bottom = -1;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            DWORD p = pixels[y * side + x];
            if ((p & 0xff) > 200 && ((p >> 8) & 0xff) > 200 && ((p >> 16) & 0xff) > 200) {
                left = x < left ? x : left;
                right = x > right ? x : right;
                top = y < top ? y : top;
                bottom = y > bottom ? y : bottom;
            }
        }
    }
    int dark = 0;
    for (int y = top + 2; y <= bottom - 2; ++y) {
        for (int x = left + 2; x <= right - 2; ++x) {
            DWORD p = pixels[y * side + x];
            dark += (p & 0xff) < 100 && ((p >> 8) & 0xff) < 100 && ((p >> 16) & 0xff) < 100;
        }
    }
    free(pixels);
    return right < 0 ? -1 : dark > 3;
}

/* Text the control shows, without the & marks that only underline the next letter. */
static int ShownText(HWND control, wchar_t *text, int size) {
    int length = GetWindowTextW(control, text, size);
    int out = 0;
    for (int i = 0; i < length; ++i) {
        if (text[i] == L'&' && i + 1 < length) {
            ++i;
        }
        text[out++] = text[i];
    }
    text[out] = 0;
    return out;
}

static HFONT MessageFont(void) {
    static HFONT font = NULL;
    if (font == NULL) {
        NONCLIENTMETRICSW metrics;
        ZeroMemory(&metrics, sizeof metrics);
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        font = CreateFontIndirectW(&metrics.lfMessageFont);
    }
    return font;
}

/* Width and height the text takes in the control's font; line breaks start new lines. Wine
   gives another process no font handle, so the text is then measured in the system's message
   font, the one the toolkit gives every control that sets none of its own. */
static SIZE TextSize(HWND control, const wchar_t *text, int length) {
    SIZE size = {0, 0};
    HDC dc = GetDC(control);
    HFONT font = (HFONT)SendMessageW(control, WM_GETFONT, 0, 0);
    HGDIOBJ old = SelectObject(dc, font ? font : MessageFont());
    RECT r = {0, 0, 0, 0};
    DrawTextW(dc, text, length, &r, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
    size.cx = r.right - r.left;
    size.cy = r.bottom - r.top;
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return size;
}

static int Scaled(int pixels, int dpi) { return MulDiv(pixels, dpi, 96); }

static void PrintUtf8(const wchar_t *text, int length) {
    int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, NULL, 0, NULL, NULL);
    char *out = malloc(bytes + 1);
    WideCharToMultiByte(CP_UTF8, 0, text, length, out, bytes, NULL, NULL);
    fwrite(out, 1, bytes, stdout);
    free(out);
}

static int faults = 0;

static void Describe(HWND control) {
    wchar_t name[64], text[128];
    GetClassNameW(control, name, 64);
    int length = ShownText(control, text, 128);
    printf("%d ", GetDlgCtrlID(control));
    PrintUtf8(name, (int)wcslen(name));
    if (length > 0) {
        printf(" \"");
        int line = 0;
        while (line < length && text[line] != L'\n' && text[line] != L'\r') {
            ++line;
        }
        PrintUtf8(text, line);
        printf("\"");
    }
}

static void Fault(HWND control, const char *what, const RECT *r) {
    ++faults;
    Describe(control);
    printf(" %s (%ldx%ld+%ld+%ld)\n", what, r->right - r->left, r->bottom - r->top, r->left,
           r->top);
}

/* The room a control needs for its text, as the common controls draw it: a check box's box
   and gap before the text, a button's frame around it, a drop-down's arrow after its widest
   entry. Margins are the smallest the controls draw with, so a fault is a real cut. Zero
   for controls whose text is not drawn in one piece (lines, pictures, lists, containers). */
static SIZE Needed(HWND control, int dpi) {
    SIZE none = {0, 0};
    wchar_t name[64];
    GetClassNameW(control, name, 64);
    LONG style = GetWindowLongW(control, GWL_STYLE);
    wchar_t text[1024];
    int length;
    if (_wcsicmp(name, L"Static") == 0) {
        LONG type = style & SS_TYPEMASK;
        if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT &&
            type != SS_LEFTNOWORDWRAP && type != SS_SIMPLE) {
            return none;
        }
        length = ShownText(control, text, 1024);
        return length ? TextSize(control, text, length) : none;
    }
    if (_wcsicmp(name, L"Button") == 0) {
        LONG type = style & BS_TYPEMASK;
        length = ShownText(control, text, 1024);
        if (length == 0 || (style & (BS_BITMAP | BS_ICON))) {
            return none;
        }
        SIZE need = TextSize(control, text, length);
        if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
            type == BS_AUTO3STATE || type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) {
            need.cx += GetSystemMetrics(SM_CXMENUCHECK) + Scaled(2, dpi);
        } else if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) {
            need.cx += 2 * Scaled(2, dpi);
            need.cy += 2 * Scaled(2, dpi);
        } else {
            return none;
        }
        return need;
    }
    if (_wcsicmp(name, L"ComboBox") == 0) {
        SIZE need = {0, 0};
        LRESULT count = SendMessageW(control, CB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            if (SendMessageW(control, CB_GETLBTEXTLEN, i, 0) >= 1024) {
                continue;
            }
            length = (int)SendMessageW(control, CB_GETLBTEXT, i, (LPARAM)text);
            SIZE item = TextSize(control, text, length);
            need.cx = item.cx > need.cx ? item.cx : need.cx;
            need.cy = item.cy > need.cy ? item.cy : need.cy;
        }
        need.cx += GetSystemMetrics(SM_CXVSCROLL);
        return need;
    }
    if (_wcsicmp(name, L"Edit") == 0) {
        length = GetWindowTextW(control, text, 1024);
        SIZE need = TextSize(control, length ? text : L"0", length ? length : 1);
        need.cx = length ? need.cx : 0;
        return need;
    }
    return none;
}

static int SystemDpi(void) {
    HDC screen = GetDC(NULL);
    int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(NULL, screen);
    return dpi;
}

static void FitPage(HWND top, HWND page) {
    int dpi = SystemDpi();
    RECT client, pageRect;
    GetClientRect(top, &client);
    MapWindowPoints(top, NULL, (POINT *)&client, 2);
    GetWindowRect(page, &pageRect);
    RECT both;
    if (!IntersectRect(&both, &client, &pageRect) || !EqualRect(&both, &pageRect)) {
        Fault(page, "reaches beyond its window", &pageRect);
    }
    RECT inside;
    GetClientRect(page, &inside);
    MapWindowPoints(page, NULL, (POINT *)&inside, 2);
    HWND shown[256];
    RECT rects[256];
    int count = 0;
    for (HWND c = GetWindow(page, GW_CHILD); c && count < 256; c = GetWindow(c, GW_HWNDNEXT)) {
        if (!IsWindowVisible(c)) {
            continue;
        }
        RECT r;
        GetWindowRect(c, &r);
        shown[count] = c;
        rects[count++] = r;
        if (!IntersectRect(&both, &inside, &r) || !EqualRect(&both, &r)) {
            Fault(c, "reaches beyond its page", &r);
        }
        RECT room;
        GetClientRect(c, &room);
        SIZE need = Needed(c, dpi);
        if (need.cx > room.right || need.cy > room.bottom) {
            char what[96];
            snprintf(what, sizeof what, "cuts its text: needs %ldx%ld, has %ldx%ld", need.cx,
                     need.cy, room.right, room.bottom);
            Fault(c, what, &r);
        }
    }
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            RECT common;
            if (IntersectRect(&common, &rects[i], &rects[j])) {
                ++faults;
                Describe(shown[i]);
                printf(" overlaps ");
                Describe(shown[j]);
                printf(" (%ldx%ld+%ld+%ld)\n", common.right - common.left,
                       common.bottom - common.top, common.left, common.top);
            }
        }
    }
}

int main(int argc, char **argv) {
    SetProcessDPIAware();
    /* Texts keep their line breaks as they are. */
    _setmode(_fileno(stdout), _O_BINARY);
    if (argc == 4 && strcmp(argv[1], "hold") == 0) {
        HANDLE file = CreateFileA(argv[2], GENERIC_READ, 0, NULL, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, NULL);
        if (file == INVALID_HANDLE_VALUE) {
            fprintf(stderr, "cannot hold %s: error %lu\n", argv[2], GetLastError());
            return 1;
        }
        puts("held");
        fflush(stdout);
        Sleep((DWORD)atoi(argv[3]));
        CloseHandle(file);
        return 0;
    }
    HWND top = FindWindowW(NULL, WindowTitle);
    if (top == NULL || !IsWindowVisible(top)) {
        fputs("no window\n", stderr);
        return 2;
    }
    if (argc == 3 && strcmp(argv[1], "copy") == 0) {
        /* ASCII is all the tests copy. */
        size_t length = strlen(argv[2]);
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (length + 1) * sizeof(wchar_t));
        wchar_t *text = GlobalLock(memory);
        for (size_t i = 0; i <= length; ++i) {
            text[i] = (unsigned char)argv[2][i];
        }
        GlobalUnlock(memory);
        if (!OpenClipboard(NULL)) {
            fputs("the clipboard is busy\n", stderr);
            return 1;
        }
        EmptyClipboard();
        int done = SetClipboardData(CF_UNICODETEXT, memory) != NULL;
        CloseClipboard();
        return done ? 0 : 1;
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
    if (argc == 3 && strcmp(argv[1], "field") == 0) {
        HWND control = Control(top, atoi(argv[2]));
        HWND edit = control == NULL ? NULL : FindWindowExW(control, NULL, L"Edit", NULL);
        if (edit == NULL) {
            fputs("missing\n", stderr);
            return 1;
        }
        /* GetWindowText answers only captions for another process's windows; an edit
           box's own text comes with the message. */
        wchar_t text[128];
        PrintUtf8(text, (int)SendMessageW(edit, WM_GETTEXT, 128, (LPARAM)text));
        return 0;
    }
    if (argc == 4 && strcmp(argv[1], "resize") == 0) {
        SetWindowPos(top, NULL, 0, 0, atoi(argv[2]), atoi(argv[3]),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    if (argc == 2 && strcmp(argv[1], "close") == 0) {
        PostMessageW(top, WM_CLOSE, 0, 0);
        return 0;
    }
    if (argc == 3 && strcmp(argv[1], "items") == 0) {
        HWND control = Control(top, atoi(argv[2]));
        LRESULT count = control ? SendMessageW(control, CB_GETCOUNT, 0, 0) : CB_ERR;
        if (count == CB_ERR) {
            fputs("no drop-down\n", stderr);
            return 1;
        }
        for (LRESULT i = 0; i < count; ++i) {
            wchar_t item[1024];
            if (SendMessageW(control, CB_GETLBTEXTLEN, i, 0) < 1024) {
                int length = (int)SendMessageW(control, CB_GETLBTEXT, i, (LPARAM)item);
                PrintUtf8(item, length);
            }
            fputs("\n", stdout);
        }
        return 0;
    }
    if (argc == 4 && strcmp(argv[1], "at") == 0) {
        POINT point = {atoi(argv[2]), atoi(argv[3])};
        HWND found = NULL;
        for (HWND parent = top;;) {
            POINT local = point;
            ScreenToClient(parent, &local);
            HWND child = ChildWindowFromPointEx(parent, local, CWP_SKIPINVISIBLE);
            if (child == NULL || child == parent) {
                break;
            }
            found = parent = child;
        }
        printf("%d\n", found ? GetDlgCtrlID(found) : 0);
        return 0;
    }
    if (argc >= 3 && strcmp(argv[1], "states") == 0) {
        for (int i = 2; i < argc; ++i) {
            int id = atoi(argv[i]);
            HWND control = Control(top, id);
            wchar_t kind[32] = L"";
            if (control != NULL) {
                GetClassNameW(control, kind, 32);
            }
            int shown = -1;
            if (_wcsicmp(kind, L"Button") == 0 && (shown = CheckShown(control)) >= 0) {
                printf("%d %d\n", id, shown);
            } else if (_wcsicmp(kind, L"ComboBox") == 0) {
                printf("%d %d\n", id, (int)SendMessageW(control, CB_GETCURSEL, 0, 0));
            } else {
                printf("%d missing\n", id);
            }
        }
        return 0;
    }
    if (argc == 3 && strcmp(argv[1], "fit") == 0) {
        HWND page = Control(top, atoi(argv[2]));
        if (page == NULL || !IsWindowVisible(page)) {
            fputs("the page is not shown\n", stderr);
            return 1;
        }
        FitPage(top, page);
        printf("%d faults at %d DPI\n", faults, SystemDpi());
        return faults ? 3 : 0;
    }
    fputs("usage: win_probe rects ID... | win_probe text ID | win_probe items ID | "
          "win_probe at X Y | win_probe states ID... | win_probe fit ID\n", stderr);
    return 1;
}
