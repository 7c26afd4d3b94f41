#include "resources/translations.h"

#include <clocale>
#include <memory>

#include <wx/buffer.h>
#include <wx/intl.h>
#include <wx/translation.h>
#include <wx/uilocale.h>

#include "resources/embedded_resources.h"
#include "settings/key_codes.h"

namespace {

// Compiled catalogues are embedded as "locale/<language>/<domain>" (see src/resources).
constexpr char CataloguePrefix[] = "locale/";

// The toolkit asks for its catalogue as "wxstd-3.2" first; it is embedded without the version.
wxString EmbeddedDomain(const wxString& domain) {
    return domain.StartsWith("wxstd") ? wxString("wxstd") : domain;
}

wxString CatalogueResourceName(const wxString& domain, const wxString& language) {
    return CataloguePrefix + language + "/" + EmbeddedDomain(domain);
}

wxArrayString EmbeddedLanguages(const wxString& domain) {
    wxArrayString languages;
    const wxString suffix = "/" + EmbeddedDomain(domain);
    for (const std::string& stored : EmbeddedResourceNames()) {
        const wxString name = wxString::FromUTF8(stored);
        wxString rest;
        if (name.StartsWith(CataloguePrefix, &rest) && rest.EndsWith(suffix)) {
            languages.Add(rest.Left(rest.length() - suffix.length()));
        }
    }
    return languages;
}

// Catalogues come from the program itself first; the toolkit's own ones may also lie where
// the system installs them (Debian's wx3.2-i18n), so the usual file look-up stays behind it.
// The languages on offer are the ones the program carries: the toolkit asks only while
// choosing the language of our own catalogue, which is never installed anywhere, and the
// file look-up would answer by listing every folder of the system's catalogues.
class EmbeddedTranslationsLoader : public wxTranslationsLoader {
public:
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& language) override {
        const EmbeddedResource mo =
            FindEmbeddedResource(CatalogueResourceName(domain, language).utf8_string());
        if (mo) {
            return wxMsgCatalog::CreateFromData(
                wxScopedCharBuffer::CreateNonOwned(reinterpret_cast<const char*>(mo.data), mo.size),
                domain);
        }
        return m_files.LoadCatalog(domain, language);
    }

    wxArrayString GetAvailableTranslations(const wxString& domain) const override {
        return EmbeddedLanguages(domain);
    }

private:
    wxFileTranslationsLoader m_files;
};

// The caption of the toolkit's error box, which the toolkit looks up itself. Its catalogue
// translates it where the system has one (Debian ships none for Brazilian Portuguese); ours
// carry it as well, so that box never mixes two languages.
[[maybe_unused]] constexpr const char* ToolkitTexts[] = {wxTRANSLATE("%s Error")};

} // namespace

wxArrayString CarriedLanguages() {
    return EmbeddedLanguages(TextDomain);
}

wxString UseSystemLanguage() {
    // Numbers in the spin fields as the user writes them; the settings file is formatted
    // apart from the locale (settings/decimal_text.h).
    wxUILocale::UseDefault();
#ifdef __WXMSW__
    // The toolkit turns a field's text into a number with the C runtime after swapping the
    // user's mark for the runtime's own, so the two must agree. Elsewhere the line above sets
    // the runtime's locale; on Windows it does not, and under a comma language "3,5" was read
    // against the point, refused, and the field went back to its old value.
    std::setlocale(LC_NUMERIC, "");
#endif

    auto translations = std::make_unique<wxTranslations>();
    translations->SetLoader(new EmbeddedTranslationsLoader);
    const wxString language = translations->GetBestTranslation(TextDomain, wxLANGUAGE_ENGLISH_US);
    // The toolkit's catalogue in exactly the language chosen for ours, and added first: the
    // catalogue added last is asked first, so where both word a text ("...") ours wins.
    translations->SetLanguage(language);
    translations->AddStdCatalog();
    if (!translations->AddCatalog(TextDomain, wxLANGUAGE_ENGLISH_US) ||
        !translations->IsLoaded(TextDomain)) {
        // English, the texts as written; the toolkit's texts stay English as well.
        wxTranslations::Set(nullptr);
        return wxString();
    }
    wxTranslations::Set(translations.release());
    // The settings library words its key-code messages itself, without the toolkit.
    SetKeyMessageTranslator([](const char* english) {
        return wxGetTranslation(wxString::FromUTF8(english)).utf8_string();
    });
    return language;
}
