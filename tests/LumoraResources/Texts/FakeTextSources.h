/*
 * Test doubles for the two sources a text lookup reads from: translations and link hosts. The
 * catalogue returns what a test stored and counts the requests, so a test can tell a kept text
 * from a fresh lookup. One mutex guards its maps, which lets several threads read while the
 * counters change. The host configuration has no state and answers with constant names.
 */
#pragma once

#include "QStringPrinting.h"

#include "LumoraResources/Symbols/LinkHostConfiguration.h"
#include "LumoraResources/Symbols/TranslationCatalogue.h"

#include <QByteArray>
#include <QHash>

#include <map>
#include <mutex>

// A catalogue whose translations a test sets, counting every lookup per key.
class FakeTranslationCatalogue final : public Lumora::TranslationCatalogue {
public:
    struct PluralWording {
        QString one;
        QString other;
    };

    void setText(const QByteArray &key, const QString &text)
    {
        std::scoped_lock lock(m_mutex);
        m_texts.insert(key, text);
    }
    void setPlural(const QByteArray &key, PluralWording wording)
    {
        std::scoped_lock lock(m_mutex);
        m_plurals.insert(key, std::move(wording));
    }
    // Text and plural requests for a key add to one total, and a key never asked for reads as 0.
    int lookups(const QByteArray &key) const
    {
        std::scoped_lock lock(m_mutex);
        return m_lookups.value(key);
    }

    std::optional<QString> text(const char *key) const override
    {
        std::scoped_lock lock(m_mutex);
        // Counted before the search, so a key without a translation is recorded as well.
        ++m_lookups[key];
        const auto found = m_texts.constFind(key);
        return found == m_texts.cend() ? std::nullopt : std::optional(*found);
    }
    std::optional<QString> plural(const char *key, qint64 count) const override
    {
        std::scoped_lock lock(m_mutex);
        ++m_lookups[key];
        const auto found = m_plurals.constFind(key);
        if (found == m_plurals.cend())
            return std::nullopt;
        return count <= 1 ? found->one : found->other; // French-like: zero is singular
    }

private:
    // Mutable, like the counters, because the const lookups have to lock it.
    mutable std::mutex m_mutex;
    QHash<QByteArray, QString> m_texts;
    QHash<QByteArray, PluralWording> m_plurals;
    mutable QHash<QByteArray, int> m_lookups;
};

class FixedLinkHosts final : public Lumora::LinkHostConfiguration {
public:
    QString host(Lumora::LinkHost service) const override
    {
        switch (service) {
        case Lumora::LinkHost::Website:
            return QStringLiteral("www.site.test");
        case Lumora::LinkHost::Support:
            return QStringLiteral("help.site.test");
        case Lumora::LinkHost::Feedback:
            return QStringLiteral("forms.site.test");
        case Lumora::LinkHost::None:
            break;
        }
        // None leaves the switch and ends here with a null string.
        return {};
    }
};
