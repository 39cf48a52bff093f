#pragma once

#include "Lumora/UI/MainWindow/Sidebar/SynchroSelector/UISynchroInfo.h"
#include "LumoraResources/Assets/DynamicColor.h"
#include "LumoraResources/Assets/ImageAsset.h"

#include <QList>
#include <QString>

#include <optional>

namespace Lumora {

// One synchronisation as the selector shows it: a badge, a title and, where the title alone
// would not tell it apart, a subtitle.
struct SynchroSelectorItem {
    UISynchro synchro;
    ImageAsset icon;
    DynamicColor iconColor;
    QString title;
    std::optional<QString> subtitle;
    // The synchronisation has at least one error.
    bool notification = false;

    qint64 id() const { return synchro.id(); }

    // An advanced synchronisation (one with a target node) or a main one; a main one is named
    // by its folder when its drive has several.
    static SynchroSelectorItem itemForSynchro(const UISynchroInfo &info, bool highPrecision);
    static SynchroSelectorItem mainSynchro(const UISynchroInfo &info, bool highPrecision);
    static SynchroSelectorItem advancedSynchro(const UISynchroInfo &info);

    // Everything but the synchronisation's running state (its progress, say), which no label shows.
    bool showsSameAs(const SynchroSelectorItem &other) const
    {
        return id() == other.id() && icon == other.icon && iconColor == other.iconColor && title == other.title &&
               subtitle == other.subtitle && notification == other.notification;
    }

    friend bool operator==(const SynchroSelectorItem &, const SynchroSelectorItem &) = default;
};

// One item per synchronisation, in the given order. Main synchronisations are counted per drive
// by its database id, so two drives of one name stay apart and advanced ones never count.
QList<SynchroSelectorItem> selectorItems(const QList<UISynchroInfo> &infos);

} // namespace Lumora
