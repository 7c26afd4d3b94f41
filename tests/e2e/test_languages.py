"""The tool in each language it carries, started with that system locale: every control is
found by its translated name, the boxes speak the language, and the file written holds exactly
the bytes the English run writes."""

import gettext
import os
import unittest
from pathlib import Path

import pyatspi

import test_scenarios  # by module: its test classes must not run with these
from e2e_case import ProgramTestCase
from person import WINDOW_TITLE, visible_windows, wait_for

CHECK = pyatspi.ROLE_CHECK_BOX
TEXT = pyatspi.ROLE_TEXT

# The compiled catalogues of the build (src/resources/locale/<language>/dravelinkcfg.mo).
LOCALE_DIR = Path(os.environ["DRAVELINK_LOCALE_DIR"])


class InLanguage(ProgramTestCase):
    """Runs the English scenarios with every text the person looks for translated."""

    LANGUAGE = None  # the catalogue's name
    YES = None  # the Yes button of a question box, as the toolkit words it

    @classmethod
    def setUpClass(cls):
        if cls.LANGUAGE is None:
            raise unittest.SkipTest("a base class")
        with open(LOCALE_DIR / cls.LANGUAGE / "dravelinkcfg.mo", "rb") as mo:
            catalogue = gettext.GNUTranslations(mo)

        def translated(text):
            shown = catalogue.gettext(text)
            if shown == text and text not in cls.SAME_IN_TRANSLATION:
                raise AssertionError(f"{text!r} has no translation")
            return shown

        cls._ = staticmethod(translated)

    # Texts a translation may keep as they are.
    SAME_IN_TRANSLATION = {"Normal", "Dravelink Config Tool"}

    def test_first_run_question_then_the_default_file(self):
        _ = self._
        program = self.start(settings=False)
        box = program.alert(_("Configuration file not found!\n\nDo you want to create it?"))
        self.assertTrue(visible_windows(_("Question")))
        program.click_button(self.YES, root=box)

        program.main_window()
        wait_for("the window on screen", lambda: visible_windows(WINDOW_TITLE))
        self.assertEqual(self.settings_bytes(), self.default_text())
        program.find(CHECK, _("Enable mod"))
        program.click_button(_("Close"))
        self.assertEqual(program.exit_status(), 0)
        self.assertEqual(self.settings_bytes(), self.default_text())

    def test_typical_use_writes_the_english_bytes(self):
        _ = self._
        program = self.start()
        program.main_window()
        program.click_button(_("Set Keys"))
        program.choose(_("Flight Key"), _("Jump"))
        program.click_button(_("Save and Close"))
        program.find(CHECK, _("Enable mod"))
        self.assertEqual(self.settings_bytes(), self.default_text(), "written too early")

        program.click_button(_("Save"))
        program.title_shows(_("Settings Saved!"))
        program.click_button(_("Close"))
        self.assertEqual(program.exit_status(), 0)
        self.assertSettingsAre({"FlightKey": "14"})

    def test_a_skin_of_each_ped_type_is_stored_as_in_english(self):
        _ = self._
        english = test_scenarios.AcceptSkin
        for ped_type, entry, shown, last_skin, sp_skin in english.CASES:
            with self.subTest(ped_type=ped_type, entry=entry):
                try:
                    program = self.start()
                    program.main_window()
                    program.click_button("...")
                    program.choose(_("Ped Type"), _(ped_type))
                    english.select_in_list(program, _("Ped Skin Selector"), entry)
                    program.click_button(_("Accept this skin"))
                    box = program.find(TEXT, _("Last Skin ID"))
                    wait_for(
                        f"Last Skin ID showing {shown!r}",
                        lambda: box.queryText().getText(0, -1) == shown,
                    )
                    program.click_button(_("Save"))
                    program.title_shows(_("Settings Saved!"))
                    program.click_button(_("Close"))
                    self.assertEqual(program.exit_status(), 0)
                    self.assertSettingsAre({"LastSkin": last_skin, "LastSPSkin": sp_skin})
                finally:
                    self.doCleanups()


class Spanish(InLanguage):
    LOCALE = "es_ES.UTF-8"
    LANGUAGE = "es"
    YES = "Sí"


class BrazilianPortuguese(InLanguage):
    LOCALE = "pt_BR.UTF-8"
    LANGUAGE = "pt_BR"
    YES = "Sim"


class Russian(InLanguage):
    LOCALE = "ru_RU.UTF-8"
    LANGUAGE = "ru"
    YES = "Да"


del InLanguage  # only its subclasses run

if __name__ == "__main__":
    unittest.main()
