#pragma once

#include <QtGlobal>

namespace Lumora {

// How a key of the "Localizable" table is read.
enum class TextForm : quint8 {
    Text,     // no arguments; read once per process
    Link,     // a web address, read once per process; its English host is configuration
    Function, // "%@" placeholders filled on every call
    Plural,   // one integer count chooses the wording on every call
};

// The services whose hosts the English web addresses take from configuration.
enum class LinkHost : quint8 {
    None,
    Website,  // the maker's public web site
    Support,  // the support site with its FAQ
    Feedback, // the outside feedback-form service
};

// One row of the generated table: the key, its form and its built-in English text.
struct LocalizableEntry {
    const char *key;
    TextForm form;
    quint8 arity;            // arguments of a function or plural key
    const char16_t *english; // the English text; for a link, the path on its host
    LinkHost host;           // links only
    const char16_t *one;     // plural keys: English wording for a count of one, "%n" for the count
    const char16_t *other;   // plural keys: English wording for any other count
};

} // namespace Lumora
