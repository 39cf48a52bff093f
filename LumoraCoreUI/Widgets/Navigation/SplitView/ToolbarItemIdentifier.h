#pragma once

#include <QString>

namespace Lumora {

// The identifiers of the toolbar items the split views, the titled pages and the application's
// toolbars agree on. An item's identifier is its object name, and so is its widget's.
struct ToolbarItemIdentifier {
    ToolbarItemIdentifier() = delete;

    static QString trackingSplitView() { return QStringLiteral("TrackingSplitView"); }
    static QString titleLabel() { return QStringLiteral("TitleLabel"); }
    static QString goBack() { return QStringLiteral("GoBack"); }
    // Made by the toolbar itself, never by its delegate.
    static QString space() { return QStringLiteral("Space"); }
    static QString flexibleSpace() { return QStringLiteral("FlexibleSpace"); }
};

} // namespace Lumora
