#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <utility>

namespace Platform {

enum class ReportLevel { debug, info, warning, error, fatal };

// The level's name on the wire: "debug", "info", "warning", "error", "fatal".
QString reportLevelName(ReportLevel level);

// A breadcrumb's data as key and value pairs: a breadcrumb is made on every log call, and a
// list costs one allocation where a map costs one per entry.
using BreadcrumbData = QList<std::pair<QString, QVariant>>;

struct Breadcrumb {
    ReportLevel level = ReportLevel::info;
    QString category;
    QString message;
    QDateTime timestamp;
    QString type;
    BreadcrumbData data;

    bool operator==(const Breadcrumb &) const = default;
};

// What a capture may set on its own event before it is built.
struct ReportScope {
    std::optional<ReportLevel> level;
    QMap<QString, QVariantMap> contexts;

    void setLevel(ReportLevel newLevel) { level = newLevel; }
    void setContext(const QString &name, const QVariantMap &values) { contexts.insert(name, values); }
};

// One captured message with the breadcrumbs collected before it.
struct ReportEvent {
    QString eventId;
    QDateTime timestamp;
    ReportLevel level = ReportLevel::info;
    QString message;
    QMap<QString, QVariantMap> contexts;
    QList<Breadcrumb> breadcrumbs;
};

} // namespace Platform
