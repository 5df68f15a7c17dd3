#include "words.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <libintl.h>

// glibc's count of catalogue changes: raised, it forgets the translations it looked up before.
extern "C" int _nl_msg_cat_cntr;

namespace {
constexpr const char* kDomain = "tromsel";
bool g_translated = false;
thread_local bool t_taken = false;
}  // namespace

const char* words(const char* german)
{
    t_taken = true;
    return g_translated ? dgettext(kDomain, german) : german;
}

void words_use_language(const std::string& code, const std::string& localeDir)
{
    // gettext reads LANGUAGE only outside the C locale.
    setenv("LANGUAGE", code.c_str(), 1);
    if (!std::setlocale(LC_MESSAGES, "C.UTF-8")) std::setlocale(LC_MESSAGES, "");
    bindtextdomain(kDomain, localeDir.c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
    g_translated = true;
    ++_nl_msg_cat_cntr;
}

void words_reset() { t_taken = false; }
bool words_taken() { return t_taken; }
