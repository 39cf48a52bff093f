#!/usr/bin/env python3
"""Generates the typed accessors of the "Localizable" text table from its data file.

Writes into the output folder:
  LocalizableTable.h / .cpp  the key enumeration and the table of forms and English texts;
  LumoraLocalizable.h / .cpp one accessor per key, named exactly as the key;
and, with --ts, a Qt Linguist template listing every key (context "Localizable") with its
English text, from which translators start a catalogue.
"""

import argparse
import pathlib
import re
import sys
from xml.sax.saxutils import escape

FUNCTION_FORMS = {
    'function (any)': 1,
    'function (any, any)': 2,
    'function (any, any, any)': 3,
}
PLURAL_FORM = 'function (integer)'
LINK = re.compile(r'^https://\{(website|support|feedback)\}(/[^\s{}]*)$')
LINK_HOSTS = {'website': 'Website', 'support': 'Support', 'feedback': 'Feedback'}
IDENTIFIER = re.compile(r'^[A-Za-z_][A-Za-z0-9_]*$')
CPP_KEYWORDS = set('''alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
char32_t class compl concept const consteval constexpr constinit const_cast continue co_await co_return co_yield
decltype default delete do double dynamic_cast else enum explicit export extern false float for friend goto if
inline int long mutable namespace new noexcept not not_eq nullptr operator or or_eq private protected public
register reinterpret_cast requires return short signed sizeof static static_assert static_cast struct switch
template this thread_local throw true try typedef typeid typename union unsigned using virtual void volatile
wchar_t while xor xor_eq signals slots emit'''.split())


class DataError(Exception):
    pass


class Entry:
    def __init__(self, key, form, english, arity=0, host=None, one=None, other=None):
        self.key, self.form, self.english = key, form, english
        self.arity, self.host, self.one, self.other = arity, host, one, other


def unescape(text, where):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == '\\':
            nxt = text[i + 1] if i + 1 < len(text) else ''
            if nxt not in ('n', '\\'):
                raise DataError(f'{where}: unknown escape "\\{nxt}"')
            out.append('\n' if nxt == 'n' else '\\')
            i += 2
            continue
        out.append(c)
        i += 1
    return ''.join(out)


def check_percents(text, allowed, where):
    """Every "%" is "%%" or one of the allowed placeholders."""
    i = 0
    while i < len(text):
        if text[i] == '%':
            nxt = text[i + 1] if i + 1 < len(text) else ''
            if nxt != '%' and nxt not in allowed:
                raise DataError(f'{where}: stray "%" (write "%%" for a percent sign)')
            i += 2
            continue
        i += 1


def parse(path):
    entries, seen = [], set()
    for number, line in enumerate(path.read_text(encoding='utf-8').split('\n'), start=1):
        if not line or line.startswith('#'):
            continue
        where = f'{path.name}:{number}'
        columns = line.split('\t')
        if len(columns) < 3:
            raise DataError(f'{where}: expected key, form and English text separated by tabs')
        key, form, text = columns[0], columns[1], unescape(columns[2], where)
        # The class's own name would read as its constructor.
        if not IDENTIFIER.match(key) or key in CPP_KEYWORDS or key == 'LumoraLocalizable':
            raise DataError(f'{where}: "{key}" cannot name an accessor')
        if key in seen:
            raise DataError(f'{where}: duplicate key "{key}"')
        seen.add(key)
        extra = columns[3:]
        if form == PLURAL_FORM:
            wording = dict(column.split('=', 1) for column in extra if '=' in column)
            if len(extra) != 2 or set(wording) != {'one', 'other'}:
                raise DataError(f'{where}: a plural key needs the columns one= and other=')
            one, other = (unescape(wording[name], where) for name in ('one', 'other'))
            for wording_text in (one, other):
                check_percents(wording_text, 'n', where)
            entries.append(Entry(key, 'Plural', text, arity=1, one=one, other=other))
            continue
        if extra:
            raise DataError(f'{where}: unexpected columns after the English text')
        if form == 'text':
            link = LINK.match(text)
            if link:
                entries.append(Entry(key, 'Link', link.group(2), host=LINK_HOSTS[link.group(1)]))
                continue
            check_percents(text, '', where)
            entries.append(Entry(key, 'Text', text))
        elif form in FUNCTION_FORMS:
            arity = FUNCTION_FORMS[form]
            check_percents(text, '@', where)
            if text.count('%@') != arity:
                raise DataError(f'{where}: "{key}" takes {arity} argument(s) but has {text.count("%@")} "%@"')
            entries.append(Entry(key, 'Function', text, arity=arity))
        else:
            raise DataError(f'{where}: unknown form "{form}"')
    return entries


def cpp_literal(text):
    if text is None:
        return 'nullptr'
    out = []
    for c in text:
        code = ord(c)
        if c == '\\':
            out.append('\\\\')
        elif c == '"':
            out.append('\\"')
        elif c == '\n':
            out.append('\\n')
        elif c == '?':
            out.append('\\?')
        elif 32 <= code < 127:
            out.append(c)
        elif code < 32 or code == 127:
            out.append(f'\\x{code:02x}""')  # closes the hex escape before the next character
        elif code <= 0xFFFF:
            out.append(f'\\u{code:04x}')
        else:
            out.append(f'\\U{code:08x}')
    return 'u"' + ''.join(out) + '"'


def comment(text):
    return text.replace('\n', '\\n')


HEADER_NOTE = '// Generated from LumoraResources/Texts/Localizable.tsv by cmake/generate_localizable.py; do not edit.\n'


def table_header(entries):
    keys = ''.join(f'    {e.key},\n' for e in entries)
    return f'''{HEADER_NOTE}#pragma once

#include "LumoraResources/Symbols/LocalizableEntry.h"

#include <array>
#include <cstddef>

namespace Lumora {{

// Every key of the "Localizable" table, in the order of localizableTable.
enum class LocalizableKey : quint16 {{
{keys}}};

inline constexpr std::size_t localizableKeyCount = {len(entries)};

extern const std::array<LocalizableEntry, localizableKeyCount> localizableTable;

inline const LocalizableEntry &localizableEntry(LocalizableKey key)
{{
    return localizableTable[static_cast<std::size_t>(key)];
}}

}} // namespace Lumora
'''


def table_source(entries):
    rows = []
    for e in entries:
        host = f'LinkHost::{e.host}' if e.host else 'LinkHost::None'
        rows.append(f'    LocalizableEntry{{"{e.key}", TextForm::{e.form}, {e.arity}, {cpp_literal(e.english)}, {host}, '
                    f'{cpp_literal(e.one)}, {cpp_literal(e.other)}}},\n')
    return f'''{HEADER_NOTE}#include "LumoraResources/Symbols/LocalizableTable.h"

namespace Lumora {{

const std::array<LocalizableEntry, localizableKeyCount> localizableTable{{{{
{''.join(rows)}}}}};

}} // namespace Lumora
'''


def parameters(entry):
    if entry.form == 'Plural':
        return 'qint64 value'
    if entry.form == 'Function':
        return ', '.join(f'const TextArgument &argument{i}' for i in range(1, entry.arity + 1))
    return ''


def accessors_header(entries):
    lines = []
    for e in entries:
        shown = e.one + ' | ' + e.other if e.form == 'Plural' else e.english
        if e.form == 'Link':
            shown = f'https://<{e.host.lower()} host>{e.english}'
        lines.append(f'    // "{comment(shown)}"\n    QString {e.key}({parameters(e)}) const;\n')
    return f'''{HEADER_NOTE}#pragma once

#include "LumoraResources/Symbols/TextArgument.h"

#include <QString>

namespace Lumora {{

class LocalizedTextLookup;

// One accessor per key of the "Localizable" table, named exactly as the key, reading the lookup
// it is given. Cheap to copy; the lookup must outlive it. Texts without arguments are looked up
// once per lookup; the others on every call (see LocalizedTextLookup).
class LumoraLocalizable {{
public:
    explicit LumoraLocalizable(const LocalizedTextLookup &lookup) : m_lookup(&lookup) {{}}

{''.join(lines)}
private:
    const LocalizedTextLookup *m_lookup;
}};

}} // namespace Lumora
'''


def accessors_source(entries):
    bodies = []
    for e in entries:
        key = f'LocalizableKey::{e.key}'
        if e.form == 'Plural':
            call = f'm_lookup->plural({key}, value)'
        elif e.form == 'Function':
            arguments = ', '.join(f'argument{i}.text()' for i in range(1, e.arity + 1))
            call = f'm_lookup->format({key}, {{{arguments}}})'
        else:
            call = f'm_lookup->text({key})'
        bodies.append(f'QString LumoraLocalizable::{e.key}({parameters(e)}) const\n{{\n    return {call};\n}}\n\n')
    return f'''{HEADER_NOTE}#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include "LumoraResources/Symbols/LocalizedTextLookup.h"

namespace Lumora {{

{''.join(bodies)}}} // namespace Lumora
'''


def translation_template(entries):
    messages = []
    for e in entries:
        if e.form == 'Plural':
            note = f'Plural, "%n" is the count. English one: {e.one} / other: {e.other}'
            messages.append(f'''    <message numerus="yes">
        <source>{escape(e.key)}</source>
        <extracomment>{escape(note)}</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
''')
            continue
        if e.form == 'Link':
            note = f'A whole https address. English: https://<{e.host.lower()} host>{e.english}'
        elif e.form == 'Function':
            note = f'"%@" takes the arguments in order. English: {e.english}'
        else:
            note = e.english
        messages.append(f'''    <message>
        <source>{escape(e.key)}</source>
        <extracomment>{escape(note)}</extracomment>
        <translation type="unfinished"></translation>
    </message>
''')
    return f'''<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en">
<context>
    <name>Localizable</name>
{''.join(messages)}</context>
</TS>
'''


def write(path, content):
    # Unchanged outputs keep their time stamps, so nothing recompiles for nothing.
    if path.exists() and path.read_text(encoding='utf-8') == content:
        path.touch()
        return
    path.write_text(content, encoding='utf-8')


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--data', required=True, type=pathlib.Path)
    parser.add_argument('--out', required=True, type=pathlib.Path)
    parser.add_argument('--ts', type=pathlib.Path)
    options = parser.parse_args()
    try:
        entries = parse(options.data)
    except DataError as error:
        print(f'error: {error}', file=sys.stderr)
        return 1
    options.out.mkdir(parents=True, exist_ok=True)
    write(options.out / 'LocalizableTable.h', table_header(entries))
    write(options.out / 'LocalizableTable.cpp', table_source(entries))
    write(options.out / 'LumoraLocalizable.h', accessors_header(entries))
    write(options.out / 'LumoraLocalizable.cpp', accessors_source(entries))
    if options.ts:
        options.ts.parent.mkdir(parents=True, exist_ok=True)
        write(options.ts, translation_template(entries))
    return 0


if __name__ == '__main__':
    sys.exit(main())
