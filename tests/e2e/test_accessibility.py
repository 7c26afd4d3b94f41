"""Every control can be found by a screen reader under the text a sighted person reads, and
reached with the keyboard alone."""

import unittest

import pyatspi

from e2e_case import ProgramTestCase
from person import INTERACTIVE_ROLES, FocusWatcher, describe, walk

COMBO = pyatspi.ROLE_COMBO_BOX
SPIN = pyatspi.ROLE_SPIN_BUTTON
BUTTON = pyatspi.ROLE_PUSH_BUTTON

# Controls that show no text of their own, with the label they are named after.
LABELLED = [
    (SPIN, "Speed"),
    (COMBO, "Possession Mode"),
    (pyatspi.ROLE_TEXT, "Last Skin ID"),
    (COMBO, "Possession Key"),
    (COMBO, "Possess Dead Peds Key"),
    (COMBO, "Swap to CJ Key"),
    (COMBO, "Flight Key"),
    (COMBO, "Flight High Speed Key"),
    (COMBO, "Increase Height Key"),
    (COMBO, "Decrease Height Key"),
    (COMBO, "Exit Flight Mode Key"),
    (SPIN, "Flight Speed Multiplier"),
    (SPIN, "Flight Direction Limit"),
    (SPIN, "Flight Elevation Multiplier"),
    (SPIN, "High Speed FX Enabled At"),
    (SPIN, "Near Ground Distance Speed"),
    (COMBO, "Ped Type"),
    (pyatspi.ROLE_TABLE, "Ped Skin Selector"),
]
# The skin page's pictures are its accept and cancel buttons.
PICTURE_BUTTONS = ["Accept this skin", "Cancel skin selection"]

# Each page: the main page's button that opens it, a control only that page has, and the
# page's button that leaves it.
PAGES = [
    ("Set Keys", (COMBO, "Flight Key"), "Close"),
    ("More...", (SPIN, "Flight Speed Multiplier"), "Close"),
    ("...", (BUTTON, "Accept this skin"), "Cancel skin selection"),
]


def extents(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def labels_of(node):
    return [
        relation.getTarget(i)
        for relation in node.getRelationSet()
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
        for i in range(relation.getNTargets())
    ]


def beside_or_above(label, control):
    """The label is on the control's row to its left, or right above it."""
    lab, con = extents(label), extents(control)
    same_row = lab.y < con.y + con.height and con.y < lab.y + lab.height
    same_column = lab.x < con.x + con.width and con.x < lab.x + lab.width
    return (same_row and lab.x + lab.width <= con.x) or (
        same_column and lab.y + lab.height <= con.y
    )


class AccessibleNames(ProgramTestCase):
    def test_every_control_on_every_page_has_a_name(self):
        program = self.start()
        frame = program.main_window()
        # A page is built the first time it is opened; once back on the main page, the window
        # holds every page's controls, the hidden ones too.
        for opener, marker, leaver in PAGES:
            program.click_button(opener)
            program.find(*marker)
            program.click_button(leaver)
            program.find(pyatspi.ROLE_CHECK_BOX, "Enable mod")
        controls = [n for n in walk(frame, showing_only=False) if n.getRole() in INTERACTIVE_ROLES]
        self.assertEqual([describe(n) for n in controls if not n.name.strip()], [])

        for role, name in LABELLED:
            with self.subTest(control=name):
                named = [n for n in controls if n.getRole() == role and n.name == name]
                self.assertEqual(len(named), 1, f"{name!r} controls: {len(named)}")
                labels = [(label.getRole(), label.name) for label in labels_of(named[0])]
                self.assertEqual(labels, [(pyatspi.ROLE_LABEL, name)])
        for name in PICTURE_BUTTONS:
            buttons = [n for n in controls if (n.getRole(), n.name) == (BUTTON, name)]
            self.assertEqual(len(buttons), 1, name)


class Keyboard(ProgramTestCase):
    def setUp(self):
        self.program = self.start()
        self.program.main_window()
        self.program.focus_window()
        self.focus = FocusWatcher()
        self.addCleanup(self.focus.close)

    def wait_for_page(self, role, name):
        """Waits for the page with this control, then gives the window the keyboard focus, as
        a window manager does when a window comes back (the page change hides it a moment)."""
        self.program.find(role, name)
        self.program.focus_window()

    def tab_round(self):
        """Presses Tab until the focus comes back to where it started; returns the controls it
        went through, in order."""
        first = self.focus.after(lambda: self.program.key("Tab"))
        seen = [first]
        for _ in range(60):
            control = self.focus.after(lambda: self.program.key("Tab"))
            if self.key(control) == self.key(first):
                return seen
            seen.append(control)
        self.fail(f"Tab never came back to {describe(first)}")

    @staticmethod
    def key(control):
        return (control.getRole(), control.name)

    def check_page(self):
        """Tab reaches every control on the visible page, and each is named."""
        reached = self.tab_round()
        on_page = [
            n
            for n in walk(self.program.main_window(), showing_only=True)
            if n.getRole() in INTERACTIVE_ROLES
        ]
        missing = {self.key(n) for n in on_page} - {self.key(c) for c in reached}
        self.assertEqual(missing, set(), "not reachable with Tab")
        for control in reached:
            self.assertTrue(control.name.strip(), f"unnamed: {describe(control)}")
            for label in labels_of(control):
                self.assertTrue(beside_or_above(label, control), f"{control.name!r} label away")
        return reached

    def press(self, button):
        """Tabs to the button and presses it with the space bar."""
        for _ in range(60):
            control = self.focus.after(lambda: self.program.key("Tab"))
            if self.key(control) == (BUTTON, button):
                self.program.key("space")
                return
        self.fail(f"Tab does not reach {button!r}")

    def test_tab_reaches_every_control_on_every_page(self):
        with self.subTest(page="main"):
            self.check_page()
        for opener, marker, leaver in PAGES:
            with self.subTest(page=opener):
                self.press(opener)
                self.wait_for_page(*marker)
                self.check_page()
                self.press(leaver)
                self.wait_for_page(pyatspi.ROLE_CHECK_BOX, "Enable mod")


if __name__ == "__main__":
    unittest.main()
