// The language the game speaks: German, its own, where the player's system asks for German or
// names no language; English everywhere else. The German texts are the keys of the catalogues
// (po/), so German needs none.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>

enum class Language { German, English };

// Where a run's choice comes from, strongest first: --language, settings.ini's language=, then
// the environment as gettext reads it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Empty = not given.
struct LanguageSources {
    std::string option, setting;
    std::string language, lcAll, lcMessages, lang;
};

Language choose_language(const LanguageSources& sources);
// Of the environment of this process.
LanguageSources language_sources_from_environment();

// "de", "en" -> the language; false for anything else.
bool language_from_code(const std::string& code, Language& language);
const char* language_code(Language language);

// Makes the language this run's: its catalogues in localeDir (data/locale/LL/LC_MESSAGES).
void platform_set_language(Language language, const std::string& localeDir);
Language platform_language();
// The data folder's sub-folder of the pictures with this language's words ("lang/en"), empty
// for German: its pictures are the data folder's own.
std::string platform_language_folder();

// The text in this run's language: a German text as it stands, or its translation.
const char* platform_text(const char* german);

// A text of the catalogue with its blanks filled in (printf's %s and %d).
template <typename... Args>
std::string platform_sentence(const char* format, Args... args)
{
    const int size = std::snprintf(nullptr, 0, format, args...);
    std::string out(static_cast<std::size_t>(std::max(size, 0)), '\0');
    std::snprintf(out.data(), out.size() + 1, format, args...);
    return out;
}

// Marks a German text for the catalogue (xgettext --keyword=_ --keyword=N_); N_ where the
// text is only named and translated later.
#define _(german) platform_text(german)
#define N_(german) german
