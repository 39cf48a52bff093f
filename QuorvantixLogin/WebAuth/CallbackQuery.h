#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace Quorvantix {

// The query of a callback as its items, in order. An item written without "=" has no value,
// which differs from an empty one; "+" stays "+".
struct CallbackQuery {
    struct Item {
        QString name;
        std::optional<QString> value;
    };

    static QList<Item> items(const QUrl &url);
    // The value of the first item called name: none when there is no such item, an empty
    // optional inside when the item has no "=".
    static std::optional<std::optional<QString>> first(const QList<Item> &items, const QString &name);
    static qsizetype count(const QList<Item> &items, const QString &name);
};

} // namespace Quorvantix
