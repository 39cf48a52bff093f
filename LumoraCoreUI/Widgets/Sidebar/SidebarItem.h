#pragma once

#include "LumoraCoreUI/Widgets/Sidebar/ClickableItem.h"
#include "LumoraResources/Assets/ImageAsset.h"

#include <QHash>
#include <QString>

#include <optional>

namespace Lumora {

// One row of a sidebar: a page to navigate to, or an entry that runs an action on click.
// Icons compare by asset name, so two items built from the same asset are equal.
class SidebarItem final : public ClickableItem {
public:
    enum class ItemType : quint8 { navigation, action };

    SidebarItem(ImageAsset icon, QString title, std::optional<QString> matomo, ItemType type);

    const ImageAsset &icon() const { return m_icon; }
    const QString &title() const { return m_title; }
    // The analytics action sent when the item is chosen; absent: nothing is sent.
    const std::optional<QString> &matomo() const { return m_matomo; }
    ItemType type() const { return m_type; }

    bool canBeSelected() const { return m_type == ItemType::navigation; }
    bool isClickable() const override { return m_type == ItemType::action; }

    friend bool operator==(const SidebarItem &lhs, const SidebarItem &rhs)
    {
        return lhs.m_icon == rhs.m_icon && lhs.m_title == rhs.m_title && lhs.m_matomo == rhs.m_matomo &&
               lhs.m_type == rhs.m_type;
    }

private:
    ImageAsset m_icon;
    QString m_title;
    std::optional<QString> m_matomo;
    ItemType m_type;
};

// Icon name, title, then a presence marker for the analytics name (0 absent; 1 and the name),
// then the type.
size_t qHash(const SidebarItem &item, size_t seed = 0);

} // namespace Lumora
