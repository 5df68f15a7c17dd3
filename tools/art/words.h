// The words drawn into pictures. German, the game's own language, stands as written; another
// language takes them from the game's own catalogues (data/locale), so one translation serves
// the game's code and its pictures alike.
#pragma once

#include <string>

// The words of the language being drawn for a German text.
const char* words(const char* german);
// Marks a German text for the catalogue (xgettext --keyword=_ --keyword=N_); N_ where the
// text is only named and drawn later.
#define _(german) words(german)
#define N_(german) german

// From now on the words are this language's ("en"), out of localeDir/LL/LC_MESSAGES.
// Called while no picture is being drawn.
void words_use_language(const std::string& code, const std::string& localeDir);
// Whether the calling thread's drawing took any words since words_reset.
void words_reset();
bool words_taken();
