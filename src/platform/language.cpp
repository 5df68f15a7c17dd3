#include "platform/language.h"

#include <clocale>
#include <cstdlib>
#include <libintl.h>

namespace {

constexpr const char* kDomain = "tromsel";
Language g_language = Language::German;

// "de_AT.UTF-8@euro" -> "de"
std::string language_part(const std::string& name) { return name.substr(0, name.find_first_of("_.@")); }

std::string env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : "";
}

}  // namespace

bool language_from_code(const std::string& code, Language& language)
{
    if (code == "de")
        language = Language::German;
    else if (code == "en")
        language = Language::English;
    else
        return false;
    return true;
}

const char* language_code(Language language) { return language == Language::German ? "de" : "en"; }

Language choose_language(const LanguageSources& s)
{
    Language chosen = Language::German;
    if (language_from_code(s.option, chosen) || language_from_code(s.setting, chosen)) return chosen;
    // LANGUAGE is a list by preference ("fr:de"); the first language the game has wins. Unlike
    // gettext it counts under the C locale too: there it is the only say a player has.
    if (!s.language.empty()) {
        for (std::size_t at = 0; at <= s.language.size();) {
            const std::size_t colon = std::min(s.language.find(':', at), s.language.size());
            if (language_from_code(language_part(s.language.substr(at, colon - at)), chosen)) return chosen;
            at = colon + 1;
        }
        return Language::English;
    }
    const std::string& locale = !s.lcAll.empty() ? s.lcAll : !s.lcMessages.empty() ? s.lcMessages : s.lang;
    const std::string part = language_part(locale);
    if (part.empty() || part == "C" || part == "POSIX" || part == "de") return Language::German;
    return Language::English;
}

LanguageSources language_sources_from_environment()
{
    LanguageSources s;
    s.language = env("LANGUAGE");
    s.lcAll = env("LC_ALL");
    s.lcMessages = env("LC_MESSAGES");
    s.lang = env("LANG");
    return s;
}

void platform_set_language(Language language, const std::string& localeDir)
{
    g_language = language;
    if (language == Language::German) return;
    // gettext reads LANGUAGE only outside the C locale; C.UTF-8 is there on every glibc system,
    // whatever locales the player generated.
    setenv("LANGUAGE", language_code(language), 1);
    if (!std::setlocale(LC_MESSAGES, "C.UTF-8")) std::setlocale(LC_MESSAGES, "");
    bindtextdomain(kDomain, localeDir.c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
}

Language platform_language() { return g_language; }

std::string platform_language_folder()
{
    return g_language == Language::German ? std::string() : std::string("lang/") + language_code(g_language);
}

const char* platform_text(const char* german)
{
    return g_language == Language::German ? german : dgettext(kDomain, german);
}
